/*
 * Converts between section numbers and the section file names, in both directions. SectionFileName
 * pads the number to two digits and adds the room name from kSectionNames. SectionOfFileName reads
 * only the two leading digits and the shape of the rest, so any name after the hyphen is accepted.
 */
#include "section_files.h"

#include <array>

#include "getdata/message_db_state.h"

namespace qv::pack {

namespace {

// What each section holds: the rooms by name (lower case, words joined by hyphens).
constexpr std::array<std::string_view, kMessageSections> kSectionNames = {
    "shared",                   // 0
    "central-heating-room",     // 1
    "patient-cell-156",         // 2
    "patient-cell-157",         // 3
    "patient-cell-158",         // 4
    "cell-158s-closet",         // 5
    "central-cooling-room",     // 6
    "cell-156s-closet",         // 7
    "the-odd-ward",             // 8
    "socrates-weapons-dealer",  // 9
    "napoleon-defense-dealer",  // 10
    "unfinished-staff-lounge",  // 11
    "staff-conference-room",    // 12
    "employees-hallway-3",      // 13
    "the-asylum-cafeteria",     // 14
    "the-kitchen",              // 15
    "outside-the-institution",  // 16
    "research-laboratory",      // 17
    "employees-hallway-2",      // 18
    "patient-access-hallway",   // 19
    "inside-the-elevator",      // 20
    "the-asylum-entrance",      // 21
    "your-office",              // 22
    "employees-hallway-1",      // 23
    "shock-therapy-room-door",  // 24
    "shock-therapy-room",       // 25
    "the-frenzy-ring",          // 26
    "your-private-bathroom",    // 27
    "guarded-cell-doors",       // 28
    "patient-cell-126",         // 29
    "cell-126s-closet",         // 30
    "cell-129s-closet",         // 31
    "patient-cell-129",         // 32
    "patient-cell-128",         // 33
    "patient-cell-127",         // 34
    "cell-127s-closet",         // 35
    "nurse-todds-hot-tub",      // 36
    "music",                    // 37
    "refusals",                 // 38
    "notes",                    // 39
    "ending",                   // 40
    "walkthrough",              // 41
    "rules",                    // 42
    "phrases",                  // 43
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string SectionFileName(int section) {
  // Pads to two digits: 7 gives "07" and 22 gives "22".
  const std::string number = (section < 10 ? "0" : "") + std::to_string(section);
  // A number outside the table has no room name, so the file is just the number and ".txt".
  if (section < 0 || section >= kMessageSections) return number + ".txt";
  // For example, 22 becomes "22-your-office.txt".
  return number + "-" + std::string(kSectionNames[static_cast<size_t>(section)]) + ".txt";
}

std::optional<int> SectionOfFileName(std::string_view name) {
  constexpr std::string_view kSuffix = ".txt";
  // The shortest accepted name is six characters: two digits and ".txt".
  if (name.size() < 2 + kSuffix.size() || !IsDigit(name[0]) || !IsDigit(name[1])) return std::nullopt;
  if (name.substr(name.size() - kSuffix.size()) != kSuffix) return std::nullopt;
  const std::string_view rest = name.substr(2, name.size() - 2 - kSuffix.size());
  // What lies between the digits and ".txt" is either nothing or a hyphen followed by at least one
  // character; "07-.txt" is rejected. The words after the hyphen are never compared with
  // kSectionNames, so "07-anything.txt" still gives 7.
  if (!rest.empty() && (rest[0] != '-' || rest.size() == 1)) return std::nullopt;
  // Two digits give 0..99, and 99 lies beyond the last section.
  const int section = (name[0] - '0') * 10 + (name[1] - '0');
  if (section >= kMessageSections) return std::nullopt;
  return section;
}

}  // namespace qv::pack
