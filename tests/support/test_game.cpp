/*
 * Each TestGame creates its own temporary folder from a mkdtemp pattern, points the platform's
 * data and save folders at it, and deletes the whole folder when it is destroyed. UseRealData
 * afterwards repoints only the data folder.
 */
#include "support/test_game.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "database_writer.h"

namespace qv::test {

namespace fs = std::filesystem;

TestGame::TestGame() {
  std::string pattern = (fs::temp_directory_path() / "quorvex-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place. On failure the process aborts rather than run with no
  // folder.
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  dir = pattern;
  pc.SetDataDir(dir);
  pc.SetSaveDir(dir);
}

TestGame::~TestGame() {
  std::error_code ec;
  fs::remove_all(dir, ec);
}

void TestGame::UseMessages(const std::map<int, std::vector<std::string>>& sections) {
  std::ofstream out(dir + "/QUORVEX1.DAT", std::ios::binary);
  out << pack::BuildMessageDatabase(sections);
}

void TestGame::UseRealData() {
  const char* build = std::getenv("QUORVEX_BUILD_DIR");
  // Falls back to the working directory when QUORVEX_BUILD_DIR is unset.
  pc.SetDataDir(build != nullptr ? build : ".");
}

}  // namespace qv::test
