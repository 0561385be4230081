// The file services of every native front end, on POSIX calls.
//
// A file is looked at with stat before it is opened, so a FIFO or a device in a file's place is
// refused without ever being opened (opening one could block for good or disturb a device), and
// checked again with fstat after opening, in case the name was replaced in between. Record
// writes hold an exclusive advisory lock (flock) and record reads a shared one, so two copies of
// the game writing the same file never interleave and a reader never sees half a record.
//
// The saved-game file is written after every command, so WriteRecord keeps its descriptor open
// from one write to the next: a write then costs the lock, one look at the file, the read of
// what the record replaces and the write itself. Space is reserved once, by the first write that
// reaches past the end of the file.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/platform.h"

namespace qv {

namespace {

FileStatus StatusOfOpenError(int error) {
  return error == ENOENT || error == ENOTDIR ? FileStatus::kMissing : FileStatus::kUnusable;
}

// An open descriptor, closed when it goes out of scope unless it is only borrowed.
class File {
 public:
  File() = default;
  // A descriptor held elsewhere: used, never closed.
  explicit File(int borrowed) : fd_(borrowed), owned_(false) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (fd_ >= 0 && owned_) ::close(fd_);
  }

  // Opens an existing regular file. O_NONBLOCK is only a guard for the moment between the stat
  // and the fstat; it changes nothing for a regular file.
  FileStatus Open(const std::string& path, int flags) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return StatusOfOpenError(errno);
    if (!S_ISREG(info.st_mode)) return FileStatus::kUnusable;
    fd_ = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return StatusOfOpenError(errno);
    return Regular() ? FileStatus::kOk : FileStatus::kUnusable;
  }

  // Creates a file that does not exist yet.
  bool Create(const std::string& path, int flags) {
    fd_ = ::open(path.c_str(), flags | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0644);
    return fd_ >= 0;
  }

  bool Regular() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode);
  }

  uint64_t Size() const {
    struct stat info {};
    return ::fstat(fd_, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
  }

  // The lock is advisory and released when the descriptor closes. A file system without locks
  // still lets the game read and write.
  void Lock(int operation) const {
    while (::flock(fd_, operation) != 0 && errno == EINTR) {
    }
  }

  // Reads up to size bytes from offset into data; the number read (short at the end of the
  // file), or -1 on an error.
  ssize_t ReadAt(uint64_t offset, char* data, size_t size) const {
    size_t done = 0;
    while (done < size) {
      const ssize_t got = ::pread(fd_, data + done, size - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return -1;
      if (got == 0) break;
      done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
  }

  bool WriteAt(uint64_t offset, std::string_view bytes) const {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote =
          ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return false;
      done += static_cast<size_t>(wrote);
    }
    return true;
  }

  // Reserves the disk space up to `end`, so that the write that follows cannot run out of it
  // half-way. File systems that cannot reserve space are written without.
  bool Reserve(uint64_t from, uint64_t end) const {
    if (end <= from) return true;
    const int error = ::posix_fallocate(fd_, static_cast<off_t>(from), static_cast<off_t>(end - from));
    return error == 0 || error == EINVAL || error == EOPNOTSUPP;
  }

  void Truncate(uint64_t size) const { (void)::ftruncate(fd_, static_cast<off_t>(size)); }

  bool Close() { return ::close(Release()) == 0; }

  // Hands the descriptor over to the caller, who closes it.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
  bool owned_ = true;
};

}  // namespace

FileStatus Platform::ReadWholeFile(const std::string& path, std::string& bytes, size_t limit) {
  bytes.clear();
  File file;
  if (const FileStatus status = file.Open(path, O_RDONLY); status != FileStatus::kOk) return status;
  // One read of the size the file has, into memory taken once: the database is read at every
  // start, and growing a buffer chunk by chunk cost more in fresh pages than the read itself.
  // The byte asked for past that size shows whether the file grew meanwhile; then the reading
  // goes on, in steps that double.
  uint64_t wanted = file.Size() + 1;
  for (;;) {
    const size_t at = bytes.size();
    bytes.resize(at + static_cast<size_t>(std::min<uint64_t>(wanted, limit + 1 - at)));
    const ssize_t got = file.ReadAt(at, bytes.data() + at, bytes.size() - at);
    if (got < 0) return FileStatus::kFailed;
    const bool atEnd = at + static_cast<size_t>(got) < bytes.size();
    bytes.resize(at + static_cast<size_t>(got));
    if (bytes.size() > limit) return FileStatus::kFailed;
    if (atEnd) return FileStatus::kOk;
    wanted = bytes.size();
  }
}

FileStatus Platform::ReadRecord(const std::string& path, uint64_t offset, size_t size, std::string& bytes) {
  bytes.assign(size, '\0');
  File file;
  if (const FileStatus status = file.Open(path, O_RDONLY); status != FileStatus::kOk) return status;
  file.Lock(LOCK_SH);
  if (file.ReadAt(offset, bytes.data(), bytes.size()) < 0) return FileStatus::kFailed;
  return FileStatus::kOk;
}

FileStatus Platform::WriteRecord(const std::string& path, uint64_t offset, std::string_view bytes) {
  for (int attempt = 0;; ++attempt) {
    bool created = false;
    if (const FileStatus status = HoldRecordFile(path, created); status != FileStatus::kOk) return status;
    const File file(recordFd_);
    file.Lock(LOCK_EX);
    struct stat info {};
    if (::fstat(recordFd_, &info) != 0 || (info.st_nlink == 0 && attempt > 0)) {
      file.Lock(LOCK_UN);
      DropRecordFile();
      return FileStatus::kFailed;
    }
    if (info.st_nlink == 0) {
      // Removed since the last write: the name is looked up again, to a new file or another one.
      file.Lock(LOCK_UN);
      DropRecordFile();
      continue;
    }
    const auto oldSize = static_cast<uint64_t>(info.st_size);
    const uint64_t end = offset + bytes.size();
    // What the record replaces, to put back should the write fail part way.
    std::string old(offset < oldSize ? std::min(end, oldSize) - offset : 0, '\0');
    bool ok = file.ReadAt(offset, old.data(), old.size()) == static_cast<ssize_t>(old.size());
    if (ok) {
      ok = file.Reserve(oldSize, end) && file.WriteAt(offset, bytes);
      if (!ok) {
        file.WriteAt(offset, old);
        file.Truncate(oldSize);
        if (created) ::unlink(path.c_str());
      }
    }
    file.Lock(LOCK_UN);
    if (!ok) DropRecordFile();  // the next write starts afresh from the name
    return ok ? FileStatus::kOk : FileStatus::kFailed;
  }
}

FileStatus Platform::HoldRecordFile(const std::string& path, bool& created) {
  created = false;
  if (recordFd_ >= 0 && recordPath_ == path && recordPid_ == ::getpid()) return FileStatus::kOk;
  DropRecordFile();
  File file;
  FileStatus status = file.Open(path, O_RDWR);
  if (status == FileStatus::kMissing) {
    created = file.Create(path, O_RDWR);
    // Another copy of the game may have created it just now.
    status = created ? FileStatus::kOk : file.Open(path, O_RDWR);
  }
  if (status != FileStatus::kOk) return status;
  recordFd_ = file.Release();
  recordPath_ = path;
  recordPid_ = ::getpid();
  return FileStatus::kOk;
}

void Platform::DropRecordFile() {
  // A descriptor inherited from the process that forked this one is that process's to close.
  if (recordFd_ >= 0 && recordPid_ == ::getpid()) ::close(recordFd_);
  recordFd_ = -1;
  recordPath_.clear();
}

Platform::~Platform() { DropRecordFile(); }

FileStatus Platform::ProbeFile(const std::string& path, uint64_t* size) {
  File file;
  const FileStatus status = file.Open(path, O_RDONLY);
  if (status == FileStatus::kOk && size != nullptr) *size = file.Size();
  return status;
}

FileStatus Platform::CreateNewFile(const std::string& path, std::string_view bytes) {
  File file;
  if (!file.Create(path, O_WRONLY)) return errno == EEXIST ? FileStatus::kUnusable : FileStatus::kFailed;
  const bool ok = file.WriteAt(0, bytes) && file.Close();
  if (ok) return FileStatus::kOk;
  ::unlink(path.c_str());
  return FileStatus::kFailed;
}

FileStatus Platform::RemoveFile(const std::string& path) {
  if (path == recordPath_) DropRecordFile();
  if (::unlink(path.c_str()) == 0) return FileStatus::kOk;
  return errno == ENOENT ? FileStatus::kMissing : FileStatus::kFailed;
}

}  // namespace qv
