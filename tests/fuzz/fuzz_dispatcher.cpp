// The whole command dispatcher with the real game texts: each line of the input is one command
// line. Questions (the death menu, save and restore positions) are answered from a fixed round
// of keys, so a death is undone, quit, restored or started over. The game may end; it must not
// crash, and it must always be in a world it can save.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_game.h"
#include "getdata/getdata.h"
#include "getdata/message_db.h"
#include "parser/parser.h"
#include "parser/save_game.h"
#include "shell/shell.h"

namespace {

constexpr int kMostCommands = 400;

// The real database, read and indexed once per process and copied into every game.
const qv::MessageDbState& RealDatabase() {
  static const qv::MessageDbState db = [] {
    qv::MessageDbState state;
    const std::string bytes = qv::fuzz::ReadFile(qv::fuzz::GameDataDir() + "/" + qv::kMessageDatabaseFile);
    if (bytes.empty()) std::abort();  // the game data must be built first
    qv::LoadMessageDatabase(state, bytes);
    state.opened = state.present = true;
    return state;
  }();
  return db;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  qv::fuzz::FuzzGame f;
  qv::Game& g = f.g;
  g.data.db = RealDatabase();
  g.rng.Seed(static_cast<uint32_t>(size));
  qv::StartNewGame(g);
  qv::CopyStateForUndo(g);
  qv::SetRoomExits(g, qv::CurrentRoom(g));

  static constexpr const char* kAnswers[] = {"u\r", "y\r", "1\r", "s\r", "n\r", "r\r", "q\r", "\x1b"};
  try {
    for (int n = 0; n < kMostCommands && !input.empty(); ++n) {
      const std::string command(qv::fuzz::FirstLine(input));
      if (f.pc.KeysPending() == 0) f.pc.Type(kAnswers[n % 8]);
      qv::RunCommand(g, command);
      qv::SaveRecord record;
      record.stateValue = g.state.stateValue;
      record.objectLocation = g.state.objectLocation;
      record.room = static_cast<int16_t>(g.state.currentRoom);
      if (qv::EncodeSaveRecord(record).empty()) __builtin_trap();
    }
  } catch (const qv::ProgramEnded&) {
    // Quitting from the death menu, the ending, or waiting for input that never came.
  }
  return 0;
}
