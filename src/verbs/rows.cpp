/*
 * Builds rows' conditions and changes as small plain values and judges them against one command.
 * Each condition is one `Cond` whose kind says which of its fields (`set`, `a`, `b`, `cmp`,
 * `words`, `inner`, `test`) matter. `RunRows` walks a table in order: for the first row whose
 * conditions all hold through `Holds`, it runs the before changes, shows the reply, then runs the
 * after changes. A `kReport` change sets the game's outcome and stops that row's remaining
 * changes. `ListReplies` walks the same tables without running them, to name every fixed reply
 * key.
 */
#include "verbs/rows.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "verbs/handler_support.h"

namespace qv::rows {

namespace {

// Numbers outside 0 to 63 are dropped without notice, so {2, 70} gives only bit 2 and a condition
// built from 70 alone can never hold.
uint64_t BitsOf(std::initializer_list<int> numbers) {
  uint64_t bits = 0;
  for (int n : numbers) {
    if (n >= 0 && n < 64) bits |= uint64_t{1} << n;
  }
  return bits;
}

// Out-of-range numbers read as unset, which keeps a shift of 64 or more from happening.
bool HasBit(uint64_t bits, int n) { return n >= 0 && n < 64 && (bits & (uint64_t{1} << n)) != 0; }

Cond StateCompare(int n, Cmp cmp, int value) {
  Cond c{CondKind::kState};
  c.a = n;
  c.b = value;
  c.cmp = cmp;
  return c;
}

Cond WithWords(CondKind kind, std::initializer_list<std::string_view> words) {
  Cond c{kind};
  c.words = words;
  return c;
}

// A comparison kind not listed here answers false.
bool Compare(int value, Cmp cmp, int t) {
  switch (cmp) {
    case Cmp::kEq:
      return value == t;
    case Cmp::kNe:
      return value != t;
    case Cmp::kLt:
      return value < t;
    case Cmp::kGt:
      return value > t;
    case Cmp::kGe:
      return value >= t;
  }
  return false;
}

// Only `kHere` (-1) is translated; every other location, the carried one included, passes through
// unchanged.
int Location(Ctx& c, int location) { return location == kHere ? CurrentRoom(c.g) : location; }

// Ignores `negate`; `Holds` applies it, so nested `AnyOf` and `AllOf` conditions get their own
// negation through the recursive `Holds` calls.
bool HoldsPlain(Ctx& c, const Cond& cond) {
  Game& g = c.g;
  switch (cond.kind) {
    case CondKind::kRoom:
      return HasBit(cond.set, CurrentRoom(g));
    case CondKind::kObjectAt:
      return ObjectLocation(g, cond.a) == Location(c, cond.b);
    case CondKind::kState:
      return Compare(StateValue(g, cond.a), cond.cmp, cond.b);
    // A negative state value never matches, whatever the mask, since its sign bit would otherwise
    // share bits with most masks.
    case CondKind::kStateBit: {
      const int v = StateValue(g, cond.a);
      return v >= 0 && (v & cond.b) != 0;
    }
    case CondKind::kFixture:
      // Only the first word is used; `Names` always stores exactly one.
      return MentionsFixture(g, c.upper, std::string(cond.words[0])) != 0;
    case CondKind::kObject:
      return MentionsObject(g, c.upper, cond.a) != 0;
    case CondKind::kContains:
      for (auto w : cond.words) {
        if (c.upper.find(w) != std::string::npos) return true;
      }
      return false;
    case CondKind::kStartsWith:
      for (auto w : cond.words) {
        if (c.upper.starts_with(w)) return true;
      }
      return false;
    // An exact match against the whole upper-cased command, so a blank or any extra word makes it
    // fail.
    case CondKind::kWhole:
      for (auto w : cond.words) {
        if (c.upper == w) return true;
      }
      return false;
    case CondKind::kVerb:
      return IsVerb(g, c.upper, std::string(cond.words[0])) != 0;
    case CondKind::kDirection:
      // `c.direction` starts as `direction::kNone`, so `NoDirection` holds unless something sets a
      // direction on the context.
      return HasBit(cond.set, c.direction);
    case CondKind::kPreposition:
      return HasPreposition(g, c.upper, std::string(cond.words[0])) != 0;
    case CondKind::kAnyOf:
      for (const Cond& in : cond.inner) {
        if (Holds(c, in)) return true;
      }
      return false;
    case CondKind::kAllOf:
      return AllHold(c, cond.inner);
    case CondKind::kTest:
      return cond.test(c);
  }
  return false;
}

// Makes the changes in order; answers false when one reported an outcome, after which nothing more
// of the command is done.
bool RunActs(Ctx& c, const std::vector<Act>& acts) {
  Game& g = c.g;
  for (const Act& act : acts) {
    switch (act.kind) {
      case ActKind::kSetState:
        SetStateValue(g, act.a, act.b);
        break;
      case ActKind::kAddState: {
        // A damaged saved game may leave a value at the limit; the sum stops there.
        const int64_t sum = int64_t{StateValue(g, act.a)} + act.b;
        // A value at 2147483647 plus 1 comes to 2147483648 in 64 bits and is clamped back to
        // 2147483647.
        SetStateValue(g, act.a,
                      static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max())));
        break;
      }
      case ActKind::kMove:
        SetObjectLocation(g, act.a, Location(c, act.b));
        break;
      case ActKind::kMoveIfAt:
        // Here `b` is compared as given, with no `kHere` translation, and the object always lands
        // in the current room.
        if (ObjectLocation(g, act.a) == act.b) SetObjectLocation(g, act.a, CurrentRoom(g));
        break;
      case ActKind::kSetExits:
        SetRoomExits(g, CurrentRoom(g));
        break;
      case ActKind::kRoomPicture:
        ShowRoomPicture(g, CurrentRoom(g));
        break;
      case ActKind::kShowRoomVga:
        if (g.settings.DisplayMode == display::kGraphic) ShowRoom(g, CurrentRoom(g));
        break;
      case ActKind::kReport:
        // Any later changes of the same list are skipped, and the caller sees false.
        g.state.outcome = act.outcome;
        return false;
      case ActKind::kRun:
        act.run(c);
        break;
    }
  }
  return true;
}

}  // namespace

// Upper-cases the command once here so that every text test reads the same copy.
Ctx MakeCtx(Game& g, const std::string& command) { return Ctx{g, command, UpperCase(command)}; }

Cond InRoom(std::initializer_list<int> rooms) {
  Cond c{CondKind::kRoom};
  c.set = BitsOf(rooms);
  return c;
}

// Built from ordinary conditions, so a caller can wrap it in `Not` like any other.
Cond UmbrellaSheltered() {
  return AnyOf(
      {InRoom({room::kOutside}), AllOf({InRoom({room::kFrenzyRing}), StateIs(state::kGoatsGone, 0)})});
}

Cond ObjectAt(int object, int location) {
  Cond c{CondKind::kObjectAt};
  c.a = object;
  c.b = location;
  return c;
}

Cond Carried(int object) { return ObjectAt(object, loc::kCarried); }
Cond StateIs(int n, int value) { return StateCompare(n, Cmp::kEq, value); }
Cond StateNot(int n, int value) { return StateCompare(n, Cmp::kNe, value); }
Cond StateBelow(int n, int value) { return StateCompare(n, Cmp::kLt, value); }
Cond StateAbove(int n, int value) { return StateCompare(n, Cmp::kGt, value); }
Cond StateAtLeast(int n, int value) { return StateCompare(n, Cmp::kGe, value); }

Cond StateHasBit(int n, int bit) {
  Cond c{CondKind::kStateBit};
  c.a = n;
  c.b = bit;
  return c;
}

Cond Names(std::string_view fixtureKey) { return WithWords(CondKind::kFixture, {fixtureKey}); }

Cond NamesObject(int object) {
  Cond c{CondKind::kObject};
  c.a = object;
  return c;
}

Cond Contains(std::initializer_list<std::string_view> words) { return WithWords(CondKind::kContains, words); }
Cond Contains(std::string_view word) { return WithWords(CondKind::kContains, {word}); }
Cond StartsWith(std::initializer_list<std::string_view> words) {
  return WithWords(CondKind::kStartsWith, words);
}
Cond IsWhole(std::initializer_list<std::string_view> words) { return WithWords(CondKind::kWhole, words); }
Cond Verb(std::string_view verbKey) { return WithWords(CondKind::kVerb, {verbKey}); }

Cond Toward(std::initializer_list<int> directions) {
  Cond c{CondKind::kDirection};
  c.set = BitsOf(directions);
  return c;
}

Cond NoDirection() { return Toward({direction::kNone}); }
Cond Prep(std::string_view prepositionKey) { return WithWords(CondKind::kPreposition, {prepositionKey}); }

Cond AnyOf(std::vector<Cond> inner) {
  Cond c{CondKind::kAnyOf};
  c.inner = std::move(inner);
  return c;
}

Cond AllOf(std::vector<Cond> inner) {
  Cond c{CondKind::kAllOf};
  c.inner = std::move(inner);
  return c;
}

// Flips rather than sets, so `Not(Not(x))` holds exactly when `x` does.
Cond Not(Cond c) {
  c.negate = !c.negate;
  return c;
}

Cond Test(bool (*test)(Ctx&)) {
  Cond c{CondKind::kTest};
  c.test = test;
  return c;
}

// Takes `shared` by value, so the group's list is copied and never changed by one row's additions.
std::vector<Cond> With(std::vector<Cond> shared, const std::vector<Cond>& more) {
  shared.insert(shared.end(), more.begin(), more.end());
  return shared;
}

Act SetState(int n, int value) { return Act{ActKind::kSetState, n, value}; }
Act AddState(int n, int value) { return Act{ActKind::kAddState, n, value}; }
Act Move(int object, int location) { return Act{ActKind::kMove, object, location}; }
Act MoveIfAt(int object, int location) { return Act{ActKind::kMoveIfAt, object, location}; }
Act SetExits() { return Act{ActKind::kSetExits}; }
Act RoomPicture() { return Act{ActKind::kRoomPicture}; }
Act ShowRoomVga() { return Act{ActKind::kShowRoomVga}; }
Act Death() { return Act{.kind = ActKind::kReport, .outcome = CommandOutcome::kDied}; }
Act Ending() { return Act{.kind = ActKind::kReport, .outcome = CommandOutcome::kEnding}; }
Act RestartAsked() { return Act{.kind = ActKind::kReport, .outcome = CommandOutcome::kRestartAsked}; }
Act Run(void (*run)(Ctx&)) { return Act{ActKind::kRun, 0, 0, run}; }

// Inequality acts as exclusive or: a negated condition holds exactly when its plain test fails.
bool Holds(Ctx& c, const Cond& cond) { return HoldsPlain(c, cond) != cond.negate; }

bool AllHold(Ctx& c, const std::vector<Cond>& conds) {
  for (const Cond& cond : conds) {
    if (!Holds(c, cond)) return false;
  }
  return true;
}

// A report among the before changes returns 1 at once, with no reply and no after changes. A
// composer takes precedence over the plain fetched reply. A report among the after changes still
// sets the outcome, though its false is not needed, since the row has already answered.
int RunRows(Ctx& c, const Table& table) {
  for (const Row& row : table) {
    if (!AllHold(c, row.when)) continue;
    if (!RunActs(c, row.before)) return 1;
    if (row.compose != nullptr) {
      ShowReply(c.g, row.compose(c, row.key, row.section));
    } else if (!row.key.empty()) {
      ShowReply(c.g, Message(c, row.key, row.section));
    }
    RunActs(c, row.after);
    return 1;
  }
  return 0;
}

// The verb is checked on the command as received; the rows then read the upper-cased copy made by
// `MakeCtx`.
int RunVerb(Game& g, const std::string& command, std::string_view verbKey, const Table& table) {
  if (IsVerb(g, command, std::string(verbKey)) == 0) return 0;
  Ctx c = MakeCtx(g, command);
  return RunRows(c, table);
}

// For a current-room reply, only the first un-negated `InRoom` condition in the row's own list is
// read, over rooms 1 to 63. `InRoom({kCell127})` therefore adds one pair, while a room set nested
// inside `AnyOf` adds none. Rows with a composer are listed by their key too.
void ListReplies(const Table& table, std::vector<MessageRef>& list) {
  for (const Row& row : table) {
    if (row.key.empty()) continue;
    if (row.section != kRoomSection) {
      list.push_back({row.section, std::string(row.key)});
      continue;
    }
    for (const Cond& cond : row.when) {
      if (cond.kind != CondKind::kRoom || cond.negate) continue;
      for (int room = 1; room < 64; ++room) {
        if (HasBit(cond.set, room)) list.push_back({room, std::string(row.key)});
      }
      break;
    }
  }
}

// `kRoomSection` is resolved when the message is fetched, so the same row reads a different
// section in each room it applies to.
std::string Message(Ctx& c, std::string_view key, int section) {
  return GetMessage(c.g, section == kRoomSection ? CurrentRoom(c.g) : section, std::string(key));
}

std::string StateDigits(Game& g, int n) { return NumberTextTrimmed(StateValue(g, n)); }

// For the digits "3518", p = 2 gives 5; p = 5 is past the end and gives 0; a '7' or '0' in the
// text also gives 0.
int CodeDigit(std::string_view digits, int p) {
  if (p < 1 || static_cast<size_t>(p) > digits.size()) return 0;
  const char ch = digits[p - 1];
  return ch >= '1' && ch <= '6' ? ch - '0' : 0;
}

}  // namespace qv::rows
