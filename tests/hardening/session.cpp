#include "session.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "parser/save_game.h"
#include "shell/shell.h"

namespace qv::test {

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

Session::Session() {
  for (const char* name : {"QUORVEX1.DAT", "QUORVEX2.DAT"}) Put(name, RealFile(name));
  // Keys go in as soon as the game waits for them, and a game left waiting gives up soon.
  t.pc.SetTypistPatience(0.2);
  t.pc.SetGiveUpAfter(30);
  t.pc.SetDisplayAvailable(true);
}

std::string Session::RealFile(std::string_view name) {
  // Never a copy lying about in the working folder: that may be stale, or missing in a fresh checkout.
  const char* build = std::getenv("QUORVEX_BUILD_DIR");
  if (build == nullptr) {
    ADD_FAILURE() << "QUORVEX_BUILD_DIR is not set: run the tests through ctest";
    return {};
  }
  const fs::path path = fs::path(build) / name;
  if (!fs::is_regular_file(path)) ADD_FAILURE() << path << " is missing: build the gamedata target";
  return ReadBytes(path);
}

void Session::Put(std::string_view name, const std::optional<std::string>& bytes) {
  std::error_code ec;
  fs::remove_all(Path(name), ec);
  if (!bytes) return;
  std::ofstream out(Path(name), std::ios::binary);
  out << *bytes;
}

Folder WithoutAutosave(Folder files) {
  const auto saves = files.find(kSaveFileName);
  if (saves == files.end()) return files;
  std::string& bytes = saves->second;
  constexpr size_t kBeforeAutosave = (kAutosaveRecord - 1) * kSaveRecordSize;
  bytes.resize(std::min(bytes.size(), kBeforeAutosave));
  bytes.erase(std::min(bytes.find_last_not_of('\0') + 1, bytes.size()));
  if (bytes.empty()) files.erase(saves);
  return files;
}

Folder Session::Files() const {
  Folder files;
  for (const auto& entry : fs::directory_iterator(t.dir))
    if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadBytes(entry.path());
  return files;
}

int Session::Run(std::string_view switches, std::string_view typed, const std::vector<ScriptStep>& then) {
  // Any key for the title; then the typist waits out the introduction's pauses, and a few
  // empty lines go first, for the keys that the start-up discards as typed ahead.
  t.pc.Type(" ");
  t.pc.RunScript({ScriptStep{.kind = ScriptStep::Kind::kWait, .seconds = 60}});
  t.pc.Type(std::string(16, '\r'));
  t.pc.Type(typed);
  t.pc.RunScript(then);
  try {
    RunGame(g, switches);
  } catch (const ProgramEnded& ended) {
    return ended.status;
  }
}

}  // namespace qv::test
