#include "getdata/message_db.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "getdata/scramble.h"

namespace qv {

namespace {

// Each field of the index line is 8 characters wide; positions need at most 8 digits, so a
// larger file cannot be addressed and is refused.
constexpr size_t kIndexFieldWidth = 8;
constexpr size_t kLargestDatabase = 99'999'999;

std::string FolderOf(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(path, ec).parent_path();
  return ec ? std::filesystem::path(path).parent_path().string() : folder.string();
}

// Field `section` of the index line as a byte offset from 0. Blanks inside the field are
// ignored; what remains must be digits, and the position must lie in the file (one past its
// last byte is an empty section at the end).
std::optional<size_t> IndexField(std::string_view index, int section, size_t fileSize) {
  const size_t from = static_cast<size_t>(section) * kIndexFieldWidth;
  if (from >= index.size()) return std::nullopt;
  const std::string_view field = index.substr(from, kIndexFieldWidth);
  size_t position = 0;
  bool digits = false;
  for (char c : field) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return std::nullopt;
    position = position * 10 + static_cast<size_t>(c - '0');
    digits = true;
  }
  if (!digits || position < 1 || position > fileSize + 1) return std::nullopt;
  return position - 1;
}

// The key that a key or label line (stored first character ":" or "/") names: its text less
// that first character, in upper case.
std::string KeyOfLine(std::string_view stored) { return UpperCase(LineText(stored).substr(1)); }

bool CanBeKeyLine(std::string_view stored) {
  return !stored.empty() && (stored[0] == ':' || stored[0] == '/');
}

size_t KeyHash(std::string_view key) { return std::hash<std::string_view>{}(key); }

}  // namespace

void LoadMessageDatabase(MessageDbState& db, std::string bytes) {
  db.bytes = std::move(bytes);
  db.sectionStart.fill(std::nullopt);
  db.keyLines.clear();
  size_t pos = 0;
  std::string_view index;
  ReadDatabaseLine(db, pos, index);
  for (int s = 0; s < kMessageSections; ++s) db.sectionStart[s] = IndexField(index, s, db.bytes.size());

  // Every line start, the index line's included, so that a lookup from any section start
  // finds exactly the line the sequential reading of the file would find.
  pos = 0;
  size_t lineStart = 0;
  std::string_view stored;
  while (ReadDatabaseLine(db, pos, stored)) {
    if (CanBeKeyLine(stored)) db.keyLines.push_back({KeyHash(KeyOfLine(stored)), lineStart});
    lineStart = pos;
  }
  std::sort(db.keyLines.begin(), db.keyLines.end());
}

bool OpenMessageDatabase(Game& g) {
  MessageDbState& db = g.data.db;
  if (db.opened) return db.present;
  db.opened = true;
  const std::string path = g.platform->DataPath(kMessageDatabaseFile);
  std::string bytes;
  const FileStatus status = g.platform->ReadWholeFile(path, bytes, kLargestDatabase);
  if (status != FileStatus::kOk) {
    const std::string file = std::string("The message database ") + kMessageDatabaseFile;
    db.problem = status == FileStatus::kMissing
                     ? file + " was not found in the folder " + FolderOf(path) + "."
                     : file + " in the folder " + FolderOf(path) + " could not be read.";
    return false;
  }
  LoadMessageDatabase(db, std::move(bytes));
  db.present = true;
  return true;
}

bool MessageDatabasePresent(Game& g) { return OpenMessageDatabase(g); }

std::string MessageDatabaseProblem(Game& g) {
  OpenMessageDatabase(g);
  return g.data.db.problem;
}

std::optional<size_t> SectionStart(const MessageDbState& db, int section) {
  if (section < 0 || section >= kMessageSections) return std::nullopt;
  return db.sectionStart[static_cast<size_t>(section)];
}

std::optional<size_t> SectionStart(Game& g, int section) {
  if (!OpenMessageDatabase(g)) return std::nullopt;
  return SectionStart(g.data.db, section);
}

bool ReadDatabaseLine(const MessageDbState& db, size_t& pos, std::string_view& stored) {
  const std::string_view bytes = db.bytes;
  if (pos >= bytes.size()) return false;
  size_t end = bytes.find('\n', pos);
  const size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
  if (end == std::string_view::npos)
    end = bytes.size();
  else if (end > pos && bytes[end - 1] == '\r')
    --end;
  stored = bytes.substr(pos, end - pos);
  pos = next;
  return true;
}

std::string LineText(std::string_view stored) { return TrimBlanks(scramble::DescrambleLine(stored)); }

std::optional<size_t> FindKeyLine(const MessageDbState& db, size_t pos, std::string_view key) {
  const std::string wanted = UpperCase(key);
  std::string_view stored;
  // A section may begin inside a line: that part of a line reads as a line of its own.
  if (pos > 0 && pos < db.bytes.size() && db.bytes[pos - 1] != '\n') {
    if (ReadDatabaseLine(db, pos, stored) && CanBeKeyLine(stored) && KeyOfLine(stored) == wanted) return pos;
  }
  const size_t hash = KeyHash(wanted);
  // The key lines of that hash from pos on, in file order; the first whose text is the key.
  for (auto line =
           std::lower_bound(db.keyLines.begin(), db.keyLines.end(), MessageDbState::KeyLine{hash, pos});
       line != db.keyLines.end() && line->hash == hash; ++line) {
    size_t after = line->start;
    ReadDatabaseLine(db, after, stored);
    if (KeyOfLine(stored) == wanted) return after;
  }
  return std::nullopt;
}

}  // namespace qv
