// The saved-game record: its fixed text fields, its check text and the reading and writing
// of one record in place.
#include "basic/classic_numbers.h"
#include "parser/save_game.h"
#include "platform/platform.h"
#include "world/world.h"

namespace qv {

namespace {

// Field layout: offset and width of each part of a record.
constexpr size_t kValueWidth = 6;
constexpr size_t kLocationsAt = 300, kLocationWidth = 3;
constexpr size_t kRoomAt = 375, kRoomWidth = 2;
constexpr size_t kReserved4At = 377, kReserved4Width = 4;
constexpr size_t kReserved8At = 381, kReserved8Width = 8;
constexpr size_t kDescriptionAt = 389, kDescriptionWidth = 80;
constexpr size_t kCheckAt = 469, kCheckWidth = 20;

// The check text's constants: the addends of the two sums, the two digit groups set between
// its numbers and the factor applied to the room.
constexpr double kValueAddend = 3;
constexpr double kLocationAddend = 5;
constexpr char kGroup1[] = "417";
constexpr char kGroup2[] = "29";
constexpr int kRoomFactor = 7;

// One step of a single-precision sum: computed exactly, then rounded to single precision.
float Add(float sum, double term) { return static_cast<float>(static_cast<double>(sum) + term); }

std::string CheckText(const SaveRecord& r) {
  float s1 = 0;
  for (int i = 1; i <= kStateValueCount; ++i)
    s1 = Add(Add(s1, r.stateValue[static_cast<size_t>(i)]), kValueAddend);
  float s2 = 0;
  for (int i = 1; i <= kObjectCount; ++i)
    s2 = Add(Add(s2, r.objectLocation[static_cast<size_t>(i)]), kLocationAddend);
  s2 = Add(s2, r.reserved8);
  const auto roomProduct = static_cast<int16_t>(r.room * kRoomFactor);
  std::string text = NumberTextTrimmed(s1) + kGroup1 + NumberTextTrimmed(r.reserved4) +
                     NumberTextTrimmed(s2) + kGroup2 + NumberTextTrimmed(roomProduct);
  // Stored cut to its field, so the comparison on reading is made on the same cut text.
  text.resize(std::min(text.size(), kCheckWidth));
  return text;
}

// Puts text left-aligned into its field; false when it does not fit.
bool Put(std::string& bytes, size_t at, size_t width, const std::string& text) {
  if (text.size() > width) return false;
  bytes.replace(at, text.size(), text);
  return true;
}

double Number(std::string_view bytes, size_t at, size_t width) { return ReadNumber(bytes.substr(at, width)); }

bool IsLocationCode(int code) {
  return (code >= loc::kCarried && code <= kRoomCount) ||
         (code >= loc::kNotInPlay && code <= loc::kWithSandy);
}

uint64_t RecordOffset(int n) { return static_cast<uint64_t>(n - 1) * kSaveRecordSize; }

}  // namespace

std::string EncodeSaveRecord(const SaveRecord& r) {
  std::string bytes(kSaveRecordSize, ' ');
  bool fits = true;
  for (int i = 1; i <= kStateValueCount; ++i)
    fits &= Put(bytes, kValueWidth * static_cast<size_t>(i - 1), kValueWidth,
                NumberTextTrimmed(r.stateValue[static_cast<size_t>(i)]));
  for (int i = 1; i <= kObjectCount; ++i)
    fits &= Put(bytes, kLocationsAt + kLocationWidth * static_cast<size_t>(i - 1), kLocationWidth,
                NumberTextTrimmed(r.objectLocation[static_cast<size_t>(i)]));
  fits &= Put(bytes, kRoomAt, kRoomWidth, NumberTextTrimmed(r.room));
  fits &= Put(bytes, kReserved4At, kReserved4Width, NumberTextTrimmed(r.reserved4));
  fits &= Put(bytes, kReserved8At, kReserved8Width, NumberTextTrimmed(r.reserved8));
  fits &= Put(bytes, kDescriptionAt, kDescriptionWidth, r.description.substr(0, kDescriptionWidth));
  fits &= Put(bytes, kCheckAt, kCheckWidth, CheckText(r));
  return fits ? bytes : std::string();
}

bool DecodeSaveRecord(std::string_view stored, SaveRecord& out) {
  std::string bytes(stored.substr(0, kSaveRecordSize));
  bytes.resize(kSaveRecordSize, '\0');
  SaveRecord r;
  for (int i = 1; i <= kStateValueCount; ++i)
    r.stateValue[static_cast<size_t>(i)] =
        RoundHalfEven(Number(bytes, kValueWidth * static_cast<size_t>(i - 1), kValueWidth));
  for (int i = 1; i <= kObjectCount; ++i)
    r.objectLocation[static_cast<size_t>(i)] = static_cast<int16_t>(RoundHalfEven(
        Number(bytes, kLocationsAt + kLocationWidth * static_cast<size_t>(i - 1), kLocationWidth)));
  r.room = static_cast<int16_t>(RoundHalfEven(Number(bytes, kRoomAt, kRoomWidth)));
  r.reserved4 = static_cast<int16_t>(RoundHalfEven(Number(bytes, kReserved4At, kReserved4Width)));
  r.reserved8 = static_cast<float>(Number(bytes, kReserved8At, kReserved8Width));
  r.description = TrimBlanks(std::string_view(bytes).substr(kDescriptionAt, kDescriptionWidth));
  if (TrimBlanks(std::string_view(bytes).substr(kCheckAt, kCheckWidth)) != CheckText(r)) return false;
  if (r.room < 1 || r.room > kRoomCount) return false;
  for (int i = 1; i <= kObjectCount; ++i)
    if (!IsLocationCode(r.objectLocation[static_cast<size_t>(i)])) return false;
  out = r;
  return true;
}

bool WriteSaveRecord(Platform& pc, const std::string& path, int n, const std::string& bytes) {
  if (n < 1 || bytes.size() != kSaveRecordSize) return false;
  return pc.WriteRecord(path, RecordOffset(n), bytes) == FileStatus::kOk;
}

bool ReadSaveRecord(Platform& pc, const std::string& path, int n, std::string& bytes) {
  return ReadSaveRecords(pc, path, n, 1, bytes);
}

bool ReadSaveRecords(Platform& pc, const std::string& path, int n, int count, std::string& bytes) {
  if (n < 1 || count < 1) return false;
  return pc.ReadRecord(path, RecordOffset(n), kSaveRecordSize * static_cast<size_t>(count), bytes) ==
         FileStatus::kOk;
}

}  // namespace qv
