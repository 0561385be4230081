// The native file services: only regular files are used, a failed write leaves the file as it
// was, and a record write waits for another program's lock.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/file_size_limit.h"
#include "support/test_game.h"

namespace qv::test {
namespace {

// Reads the file as raw bytes. A file that cannot be opened yields an empty string, so it reads
// the same as an empty file.
std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the file's contents directly, so a case can lay down its starting bytes without going
// through Platform.
void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A FIFO, a folder and a link to /dev/null must give kUnusable from every call. A path that does
// not exist, even under a missing folder, gives kMissing.
TEST(FileServices, OnlyRegularFilesAreUsed) {
  TestGame t;
  Platform& pc = t.pc;
  const std::string fifo = t.dir + "/fifo";
  const std::string folder = t.dir + "/folder";
  const std::string device = t.dir + "/device";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  // A symbolic link to a character device must be refused like the device itself.
  std::filesystem::create_symlink("/dev/null", device);
  std::string bytes;
  for (const std::string& path : {fifo, folder, device}) {
    SCOPED_TRACE(path);
    // Each returns at once: a FIFO is never opened, so nothing waits for a writer.
    EXPECT_EQ(pc.ReadWholeFile(path, bytes, 1000), FileStatus::kUnusable);
    EXPECT_EQ(pc.ReadRecord(path, 0, 10, bytes), FileStatus::kUnusable);
    EXPECT_EQ(pc.WriteRecord(path, 0, "record"), FileStatus::kUnusable);
    EXPECT_EQ(pc.ProbeFile(path), FileStatus::kUnusable);
    EXPECT_EQ(pc.CreateNewFile(path, "text"), FileStatus::kUnusable);
  }
  const std::string missing = t.dir + "/missing";
  EXPECT_EQ(pc.ReadWholeFile(missing, bytes, 1000), FileStatus::kMissing);
  EXPECT_EQ(pc.ReadRecord(missing, 0, 10, bytes), FileStatus::kMissing);
  EXPECT_EQ(pc.ProbeFile(missing), FileStatus::kMissing);
  EXPECT_EQ(pc.ProbeFile(t.dir + "/no-folder/file"), FileStatus::kMissing);
  EXPECT_EQ(pc.RemoveFile(missing), FileStatus::kMissing);
}

// Writing "ab" at offset 12 of a ten-byte file leaves bytes 10 and 11 as zeros, giving 14 bytes.
// ReadWholeFile fails on a file larger than its limit. ReadRecord pads past the end with zeros: 8
// bytes at offset 8 read "89", two zeros, "ab" and two more zeros.
TEST(FileServices, WholeFilesRecordsAndNewFiles) {
  TestGame t;
  Platform& pc = t.pc;
  const std::string path = t.dir + "/file";
  EXPECT_EQ(pc.CreateNewFile(path, "0123456789"), FileStatus::kOk);
  // CreateNewFile refuses a path that already exists rather than overwriting it.
  EXPECT_EQ(pc.CreateNewFile(path, "other"), FileStatus::kUnusable);
  EXPECT_EQ(pc.WriteRecord(path, 12, "ab"), FileStatus::kOk);
  std::string bytes;
  EXPECT_EQ(pc.ReadWholeFile(path, bytes, 14), FileStatus::kOk);
  EXPECT_EQ(bytes, std::string("0123456789\0\0ab", 14));
  EXPECT_EQ(pc.ReadWholeFile(path, bytes, 13), FileStatus::kFailed);  // larger than the limit
  EXPECT_EQ(pc.ReadRecord(path, 8, 8, bytes), FileStatus::kOk);
  EXPECT_EQ(bytes, std::string("89\0\0ab\0\0", 8));
  uint64_t size = 0;
  EXPECT_EQ(pc.ProbeFile(path, &size), FileStatus::kOk);
  EXPECT_EQ(size, 14u);
  EXPECT_EQ(pc.RemoveFile(path), FileStatus::kOk);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// A disk that fills up in the middle of a write: what was there stays, and nothing half-written
// is left behind.
TEST(FileServices, AWriteThatRunsOutOfSpaceLeavesTheFileAsItWas) {
  TestGame t;
  Platform& pc = t.pc;
  const std::string record(489, 'r');
  struct Case {
    const char* name;
    std::optional<std::string> before;  // nullopt: no file
    std::function<FileStatus(const std::string&)> write;
  };
  // Each write would reach byte 978 or beyond, past the 600-byte cap set below, so each must fail.
  // The first two would grow a 489-byte file, and the last two would create one.
  const Case cases[] = {
      {"a record past the end", record, [&](const std::string& p) { return pc.WriteRecord(p, 489, record); }},
      {"a record far past the end", record,
       [&](const std::string& p) { return pc.WriteRecord(p, 4890, record); }},
      {"the first record of a new file", std::nullopt,
       [&](const std::string& p) { return pc.WriteRecord(p, 0, record + record); }},
      {"a new file", std::nullopt,
       [&](const std::string& p) { return pc.CreateNewFile(p, record + record); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = t.dir + "/saves";
    std::filesystem::remove(path);
    if (c.before) Put(path, *c.before);
    FileStatus status;
    {
      // The cap holds only inside this block, so the removal, Put and checks for each case run
      // without it.
      FileSizeLimit limit(600);
      status = c.write(path);
    }
    EXPECT_EQ(status, FileStatus::kFailed);
    // No file may appear where there was none, and an existing file must keep its exact bytes.
    EXPECT_EQ(std::filesystem::exists(path), c.before.has_value());
    if (c.before) {
      EXPECT_EQ(Contents(path), *c.before);
    }
  }
}

// Another program holds the lock: the record is written only once it lets go.
TEST(FileServices, ARecordWriteWaitsForAnotherWritersLock) {
  TestGame t;
  const std::string path = t.dir + "/saves";
  Put(path, std::string(20, '-'));
  // The parent takes an exclusive flock before forking. The child's WriteRecord then meets a lock
  // held through a different open file.
  const int fd = open(path.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child exits 0 only if its write reports kOk. _exit keeps the child from running the test
  // framework's teardown.
  if (child == 0) _exit(t.pc.WriteRecord(path, 5, "written") == FileStatus::kOk ? 0 : 1);
  // After a fifth of a second the file must still be untouched, showing that the child waits
  // instead of writing.
  usleep(200'000);
  EXPECT_EQ(Contents(path), std::string(20, '-')) << "written while another program held the lock";
  flock(fd, LOCK_UN);
  close(fd);
  // status starts at 1 so that a waitpid that fills nothing in cannot read as a clean exit.
  int status = 1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The seven bytes land at offset 5 and the remaining dashes stay.
  EXPECT_EQ(Contents(path), "-----written--------");
}

}  // namespace
}  // namespace qv::test
