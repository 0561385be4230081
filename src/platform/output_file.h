// Files written for the player or for a script: screenshots, screen captures, spoken text. A
// name the player gives may lead to a FIFO or a device: the file is opened without waiting, so
// a FIFO that nobody reads fails at once instead of holding the game, and every write is
// checked, so a full disk (or /dev/full) is reported instead of lost.
#pragma once

#include <string>
#include <string_view>

namespace qv {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates the file, or empties it; false, with the reason in Error(), when it cannot.
  bool Open(const std::string& path);
  // Writes all the bytes; false, with the reason in Error(), when they could not all be
  // written (a reader on a FIFO that takes nothing for a while counts as a failure).
  bool Write(std::string_view bytes);
  // Closes the file; false when that failed (some file systems report a lost write only then).
  bool Close();
  // Why the last call failed: the file's name and the system's reason.
  const std::string& Error() const { return error_; }

 private:
  bool Failed(const char* what);

  std::string path_;
  int fd_ = -1;
  std::string error_;
};

// Writes a whole file; false with the reason in why when that failed.
bool WriteOutputFile(const std::string& path, std::string_view bytes, std::string& why);

}  // namespace qv
