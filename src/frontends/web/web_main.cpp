// quorvex in the browser: the page passes its address's switches (T, Q, Y, --seed N) as the
// command line; the data files are in /data and the saved games in /saves, both laid out by
// the page before the game starts.
#include <emscripten.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frontends/frontend.h"
#include "frontends/web/web_platform.h"
#include "game.h"
#include "parser/save_game.h"
#include "shell/shell.h"

namespace {

// What is wrong with a saved-game file the player wants to load, or "" when the game can use
// it: whole 489-byte records, no more than the file holds (the positions, the undo ring and the
// autosave record, as the desktop game writes them), each either never written (all zero bytes)
// or one the game itself would load, and at least one of them.
std::string SaveFileProblem(std::string_view bytes) {
  constexpr size_t kRecords = qv::kAutosaveRecord;
  if (bytes.empty()) return "the file is empty.";
  if (bytes.size() % qv::kSaveRecordSize != 0)
    return "it is not a saved-game file (its size is not a whole number of records).";
  if (bytes.size() > kRecords * qv::kSaveRecordSize)
    return "it is not a saved-game file (it holds " + std::to_string(bytes.size() / qv::kSaveRecordSize) +
           " records, more than the " + std::to_string(kRecords) + " of one).";
  int usable = 0;
  for (size_t at = 0; at < bytes.size(); at += qv::kSaveRecordSize) {
    const std::string_view record = bytes.substr(at, qv::kSaveRecordSize);
    if (record.find_first_not_of('\0') == std::string_view::npos) continue;
    qv::SaveRecord decoded;
    if (!qv::DecodeSaveRecord(record, decoded))
      return "record " + std::to_string(at / qv::kSaveRecordSize + 1) + " is damaged.";
    ++usable;
  }
  return usable > 0 ? "" : "it holds no saved game.";
}

}  // namespace

// Called by the page's "Load saves from a file" before it replaces the saved games.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qv_check_save_file(const char* bytes, int size) {
  static std::string problem;
  problem = SaveFileProblem(std::string_view(bytes, static_cast<size_t>(size)));
  return problem.c_str();
}

int main(int argc, char** argv) {
  const qv::EngineOptions options = qv::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  qv::WebPlatform pc;
  pc.SetDataDir("/data");
  pc.SetSaveDir("/saves");
  auto g = std::make_unique<qv::Game>(pc);
  g->settings.FixedSeed = options.seed;
  qv::RunGame(*g, options.commandTail);
  pc.EndProgram(0);
}
