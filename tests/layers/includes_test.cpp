// The source folders form layers: a file may include headers of its own folder and of the
// folders below it, never of a folder above. The order and the few calls against it live
// here, in one place; docs/ARCHITECTURE.md explains them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// From the bottom up. The front ends sit above the whole game: game code never includes them.
constexpr std::array<std::string_view, 13> kLayers = {"basic",    "platform", "world",    "textlib", "mouse",
                                                      "graphics", "getdata",  "sound",    "prompt",  "parser",
                                                      "verbs",    "shell",    "frontends"};

// Includes against the order, each with the reason it stays.
struct Exception {
  std::string_view folder;    // the including file's folder
  std::string_view included;  // the header, as written in the include line
  std::string_view reason;
};
constexpr Exception kExceptions[] = {
    {"parser", "verbs/verbs.h", "the dispatcher ends in the chain of verb handlers"},
};

int Rank(std::string_view folder) {
  const auto* at = std::find(kLayers.begin(), kLayers.end(), folder);
  return at == kLayers.end() ? -1 : static_cast<int>(at - kLayers.begin());
}

std::string SourceDir() {
  const char* dir = std::getenv("QUORVEX_SOURCE_DIR");
  return dir != nullptr ? dir : ".";
}

struct Include {
  std::string file;      // relative to src/
  std::string folder;    // its top folder under src/
  std::string included;  // as written between the quotes
};

std::vector<Include> ProjectIncludes() {
  const fs::path src = fs::path(SourceDir()) / "src";
  const std::regex line(R"re(^\s*#\s*include\s+"([^"]+)")re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    const size_t slash = file.find('/');
    const std::string folder = slash == std::string::npos ? "" : file.substr(0, slash);
    std::ifstream in(entry.path());
    std::smatch match;
    for (std::string text; std::getline(in, text);)
      if (std::regex_search(text, match, line)) found.push_back({file, folder, match[1]});
  }
  return found;
}

TEST(Layers, NoFileIncludesAHeaderOfAHigherFolder) {
  const std::vector<Include> includes = ProjectIncludes();
  ASSERT_FALSE(includes.empty()) << "no sources under " << SourceDir();
  std::vector<Exception> used;
  for (const Include& inc : includes) {
    // main.cpp and game.h sit above every layer: the program, and the record of all state.
    if (inc.folder.empty() || inc.included == "game.h") continue;
    const int from = Rank(inc.folder);
    ASSERT_GE(from, 0) << inc.file << ": the folder " << inc.folder << " has no place in the layer order";
    const size_t slash = inc.included.find('/');
    const int to = Rank(slash == std::string::npos ? "" : std::string_view(inc.included).substr(0, slash));
    if (to < 0 || to <= from) continue;
    const auto* allowed = std::find_if(
        std::begin(kExceptions), std::end(kExceptions),
        [&](const Exception& e) { return e.folder == inc.folder && e.included == inc.included; });
    if (allowed == std::end(kExceptions)) {
      ADD_FAILURE() << inc.file << " includes " << inc.included << ", which lies above " << inc.folder;
    } else {
      used.push_back(*allowed);
    }
  }
  // An exception nobody needs any more goes, so the list stays the truth.
  for (const Exception& e : kExceptions) {
    const bool needed = std::any_of(used.begin(), used.end(), [&](const Exception& u) {
      return u.folder == e.folder && u.included == e.included;
    });
    EXPECT_TRUE(needed) << "no file of " << e.folder << " includes " << e.included
                        << " any more: drop the exception";
  }
}

TEST(Layers, OnlyTheFrontEndsIncludeDeviceLibraries) {
  const fs::path src = fs::path(SourceDir()) / "src";
  const std::regex device(R"(^\s*#\s*include\s+<(SDL|ncurses|curses|adplug)[^>]*>)");
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const std::string file = fs::relative(entry.path(), src).generic_string();
    if (file.rfind("frontends/", 0) == 0) continue;
    std::ifstream in(entry.path());
    for (std::string text; std::getline(in, text);)
      EXPECT_FALSE(std::regex_search(text, device)) << file << ": " << text;
  }
}

}  // namespace
}  // namespace qv::test
