// A fresh game on the headless PC for one fuzz input, with a temporary folder of its own for
// the data files and the saved-game file. Everything is made anew for every input, so a crash
// replays from its input alone.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "frontends/headless/headless_platform.h"
#include "game.h"
#include "support/quiet_text_mode.h"

namespace qv::fuzz {

// The folder of the build's packed game data (QUORVEX_DATA overrides it).
inline std::string GameDataDir() {
  const char* dir = std::getenv("QUORVEX_DATA");
  return dir != nullptr ? dir : QUORVEX_FUZZ_DATA_DIR;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// One temporary folder per fuzzer process, emptied before every input.
// (Never destroyed, so that the clean-up at exit can still name it.)
inline const std::string& ScratchDir() {
  static const std::string* dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvex-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchDir(), ec);
    });
    return new std::string(pattern);
  }();
  return *dir;
}

struct FuzzGame {
  FuzzGame() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchDir(), ec))
      std::filesystem::remove_all(entry.path(), ec);
    pc.SetDataDir(ScratchDir());
    pc.SetSaveDir(ScratchDir());
    // A game that waits for input nobody will give ends soon, in virtual time.
    pc.SetGiveUpAfter(30);
    pc.SetTypistPatience(0.5);
    test::UseQuietTextMode(g.settings);
  }
  std::string Path(std::string_view name) const { return ScratchDir() + "/" + std::string(name); }

  HeadlessPlatform pc;
  Game g{pc};
};

// Splits off the first line of a fuzz input (without its line end); the rest follows it.
inline std::string_view FirstLine(std::string_view& input) {
  const size_t end = input.find('\n');
  const std::string_view line = input.substr(0, end);
  input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  return line;
}

}  // namespace qv::fuzz
