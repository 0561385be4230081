// The row machinery shared by the puzzle handlers. A handler is a table of rows; each row holds
// the conditions under which it applies, the reply it shows and the changes it makes before and
// after the reply. The first row whose conditions all hold answers the command, so a table reads
// top to bottom exactly as the puzzle is laid out.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game.h"
#include "getdata/required_messages.h"
#include "world/world.h"
#include "world/world_state.h"

namespace qv::rows {

// A location meaning "the room the player is in", and a section meaning "the current room's".
inline constexpr int kHere = -1;
inline constexpr int kRoomSection = -1;

// What a row is judged against: one command, upper-cased once, and the direction it names.
struct Ctx {
  Game& g;
  std::string command;  // as the handler received it (passed on to the death menu)
  std::string upper;    // upper-cased copy that every test reads
  int direction = direction::kNone;
};

Ctx MakeCtx(Game& g, const std::string& command);

enum class CondKind {
  kRoom,         // the current room is one of a set
  kObjectAt,     // object a lies at location b (kHere: the current room)
  kState,        // state value a compared with b
  kStateBit,     // state value a, taken as a whole number, shares a bit with the mask b
  kFixture,      // the command names a fixture (scenery or person) key
  kObject,       // the command names object a
  kContains,     // the upper-cased command contains one of the words
  kStartsWith,   // ... begins with one of the words
  kWhole,        // ... is exactly one of the words
  kVerb,         // the command counts as a verb key
  kDirection,    // the command's direction is one of a set (direction::kNone included)
  kPreposition,  // the command holds a preposition key
  kAnyOf,        // one of the inner conditions holds
  kAllOf,        // all of the inner conditions hold
  kTest,         // a small function decides
};

enum class Cmp { kEq, kNe, kLt, kGt, kGe };

struct Cond {
  CondKind kind = CondKind::kTest;
  bool negate = false;
  uint64_t set = 0;  // rooms or directions, one bit each
  int a = 0;
  int b = 0;
  Cmp cmp = Cmp::kEq;
  std::vector<std::string_view> words{};
  std::vector<Cond> inner{};
  bool (*test)(Ctx&) = nullptr;
};

// ---- conditions ----
Cond InRoom(std::initializer_list<int> rooms);
Cond ObjectAt(int object, int location);
Cond Carried(int object);
Cond StateIs(int n, int value);
Cond StateNot(int n, int value);
Cond StateBelow(int n, int value);
Cond StateAbove(int n, int value);
Cond StateAtLeast(int n, int value);
Cond StateHasBit(int n, int bit);
Cond Names(std::string_view fixtureKey);
Cond NamesObject(int object);
Cond Contains(std::initializer_list<std::string_view> words);
Cond Contains(std::string_view word);
Cond StartsWith(std::initializer_list<std::string_view> words);
Cond IsWhole(std::initializer_list<std::string_view> words);
Cond Verb(std::string_view verbKey);
Cond Toward(std::initializer_list<int> directions);
Cond NoDirection();
Cond Prep(std::string_view prepositionKey);
Cond AnyOf(std::vector<Cond> inner);
Cond AllOf(std::vector<Cond> inner);
Cond Not(Cond c);
Cond Test(bool (*test)(Ctx&));

// Where an open umbrella brings no bad luck: outside the institution, and in The Frenzy Ring
// while the goats are there.
Cond UmbrellaSheltered();

// A group's shared conditions with more of a row's own, for rows that read "as above".
std::vector<Cond> With(std::vector<Cond> shared, const std::vector<Cond>& more);

enum class ActKind {
  kSetState,     // state value a to b
  kAddState,     // add b to state value a
  kMove,         // object a to location b (kHere: the current room)
  kMoveIfAt,     // object a to the current room when it lies at b
  kSetExits,     // rebuild the current room's exits
  kRoomPicture,  // redo the current room's picture choice
  kShowRoomVga,  // re-show the whole room, in the graphic display mode only
  kReport,       // the command ends here, leaving the outcome to the command loop
  kRun,          // a small function does it
};

struct Act {
  ActKind kind = ActKind::kRun;
  int a = 0;
  int b = 0;
  void (*run)(Ctx&) = nullptr;
  CommandOutcome outcome = CommandOutcome::kNone;
};

// ---- changes ----
Act SetState(int n, int value);
Act AddState(int n, int value);
Act Move(int object, int location);
Act MoveIfAt(int object, int location);
Act SetExits();
Act RoomPicture();
Act ShowRoomVga();
// The player dies: the command loop runs the death menu.
Act Death();
// The game is won: the command loop shows the ending.
Act Ending();
// RESTART: the command loop asks whether to start over.
Act RestartAsked();
Act Run(void (*run)(Ctx&));

// A reply built in code; it gets the row's key and section to start from.
using Compose = std::string (*)(Ctx&, std::string_view key, int section);

struct Row {
  Row(std::vector<Cond> conditions, std::string_view replyKey, int replySection = kRoomSection,
      std::vector<Act> changesBefore = {}, std::vector<Act> changesAfter = {}, Compose composer = nullptr)
      : when(std::move(conditions)),
        key(replyKey),
        section(replySection),
        before(std::move(changesBefore)),
        after(std::move(changesAfter)),
        compose(composer) {}

  std::vector<Cond> when;   // all must hold
  std::string_view key;     // reply key; empty: the row shows no reply of its own
  int section;              // where the key is fetched from
  std::vector<Act> before;  // made before the reply
  std::vector<Act> after;   // made after the reply
  Compose compose;          // replaces the plain fetched reply
};

using Table = std::vector<Row>;

// A handler's table, built the first time it is consulted rather than when the program starts:
// the tables are made of many small vectors, and building all of them before the title was a
// good part of the start-up. The game runs on one thread, which is all the building allows.
class LazyTable {
 public:
  explicit constexpr LazyTable(Table (*build)()) : build_(build) {}
  operator const Table&() const {
    if (!table_) table_ = build_();
    return *table_;
  }

 private:
  Table (*build_)();
  mutable std::optional<Table> table_;
};

bool Holds(Ctx& c, const Cond& cond);
bool AllHold(Ctx& c, const std::vector<Cond>& conds);

// Applies the first row of the table whose conditions hold: changes before, reply, changes
// after. Returns 1 when a row applied, 0 when none did (nothing shown, nothing changed).
int RunRows(Ctx& c, const Table& table);

// The usual handler: when the command counts as the verb, the first applying row answers.
int RunVerb(Game& g, const std::string& command, std::string_view verbKey, const Table& table);

// Adds the (section, key) of every plain reply of a table: a fixed section as it stands, the
// current room's section once for each room the row is confined to.
void ListReplies(const Table& table, std::vector<MessageRef>& list);

// The message of a key from a section (kRoomSection: the current room's).
std::string Message(Ctx& c, std::string_view key, int section);

// The digits of a state value, written without blanks (a puzzle code or a typed number).
std::string StateDigits(Game& g, int n);
// Digit p (1-based) of a digit text as a number 1 to 6, or 0 when the position is missing or
// holds anything else (a code may come from an edited saved game).
int CodeDigit(std::string_view digits, int p);

}  // namespace qv::rows
