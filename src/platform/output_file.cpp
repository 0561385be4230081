/*
 * Wraps a descriptor opened without blocking. Open creates or truncates the file. Write loops over
 * partial writes and polls while a pipe is full. Close reports any error recorded earlier or
 * raised by close. Failed turns errno into the text kept in error_. WriteOutputFile chains Open,
 * Write and Close and stops at the first failure.
 */
#include "platform/output_file.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qv {

namespace {
// How long a reader may take nothing before a write gives up.
constexpr int kStalledReaderMs = 2000;
}  // namespace

OutputFile::~OutputFile() { Close(); }

bool OutputFile::Failed(const char* what) {
  // Reads errno, so it must be called right after the failed call.
  error_ = "cannot " + std::string(what) + " " + path_ + ": " + std::strerror(errno);
  return false;
}

bool OutputFile::Open(const std::string& path) {
  // Reopening closes any earlier descriptor first.
  Close();
  path_ = path;
  error_.clear();
  // A FIFO with no reader fails with ENXIO instead of waiting for one.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd_ < 0 && errno == ENXIO) {
    error_ = "cannot write " + path + ": it is a FIFO that nobody reads";
    return false;
  }
  return fd_ >= 0 || Failed("create");
}

bool OutputFile::Write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
    if (put >= 0) {
      bytes.remove_prefix(static_cast<size_t>(put));
      continue;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return Failed("write");
    // A full pipe gives EAGAIN: wait up to kStalledReaderMs for room; a timeout or poll error
    // gives up.
    pollfd ready{fd_, POLLOUT, 0};
    if (::poll(&ready, 1, kStalledReaderMs) <= 0) {
      error_ = "cannot write " + path_ + ": its reader takes nothing";
      return false;
    }
  }
  return true;
}

bool OutputFile::Close() {
  if (fd_ < 0) return error_.empty();
  const int fd = fd_;
  // fd_ is cleared before close, so the descriptor is never closed twice, even when close fails.
  fd_ = -1;
  return ::close(fd) == 0 ? error_.empty() : Failed("write");
}

bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& why) {
  OutputFile file;
  // If Open or Write fails, Close is skipped here, but the destructor still closes the file.
  const bool ok = file.Open(path) && file.Write(bytes) && file.Close();
  if (!ok) why = file.Error();
  return ok;
}

}  // namespace qv
