// Taking, dropping and the inventory, and the few GET commands that are puzzles of their own
// (butter in the laboratory, water in the bathroom and the hot tub).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "parser/vocabulary.h"
#include "verbs/handler_support.h"
#include "verbs/verbs.h"

namespace qv {

namespace {

// ---- VerbGetSpecial ----

// The glob of butter waiting in the laboratory apparatus only keeps in a cup of ice.
int GetButter(Game& g) {
  if (IsCarried(g, obj::kButter)) {
    Reply(g, "GETGLOB1");
  } else if (IsCarried(g, obj::kCup) && StateValue(g, state::kCupContents) == cup::kIce) {
    Reply(g, "GETGLOB2");
    SetStateValue(g, state::kButterWaiting, 0);
    SetObjectLocation(g, obj::kButter, loc::kCarried);
  } else {
    Reply(g, IsCarried(g, obj::kCup) ? "GETGLOB3" : "GETGLOB4");
    SetStateValue(g, state::kButterWaiting, 0);
  }
  return 1;
}

// Filling the cup with water in the bathroom or the hot tub. The bathroom tap runs hot until
// the first safe visit to the bright closet and cold after it; the tub is always hot. Both
// rooms share the bathroom's replies for a wrong container and a cup that is not empty.
int GetWater(Game& g, const std::string& upper, const char* filledKey, bool alwaysHot) {
  const int tool = FindMentionedObject(g, upper);
  bool container = false;
  for (std::string_view word : {" WITH ", " IN ", " USING ", " INTO "})
    container = container || upper.find(word, 2) != std::string::npos;
  if (!container) {
    Reply(g, "GETWATER1");
  } else if (tool != obj::kCup || !IsCarried(g, obj::kCup)) {
    Reply(g, "GETWATER2", room::kBathroom);
  } else if (StateValue(g, state::kCupContents) == cup::kEmpty) {
    Reply(g, filledKey);
    if (alwaysHot || StateValue(g, state::kTapRunsCold) == 0) {
      SetStateValue(g, state::kCupContents, cup::kHotWater);
    } else if (StateValue(g, state::kTapRunsCold) == 1) {
      SetStateValue(g, state::kCupContents, cup::kColdWater);
    }
  } else {
    Reply(g, "GETWATER4", room::kBathroom);
  }
  return 1;
}

// ---- VerbTakeDrop ----

// Scratch values of one take or drop command.
struct Haul {
  int held = 0;   // objects at location 0, counted once at the start
  int fresh = 1;  // 1 until the first message of the command has been shown
  bool took = false;
  bool fullShown = false;
  bool handled = false;
};

void Say(Game& g, Haul& h, const std::string& text) {
  ShowReply(g, text, h.fresh);
  h.fresh = 0;
}

void TryToTake(Game& g, Haul& h, int object, const std::string& word) {
  if (h.held < CarryLimit(g)) {
    ++h.held;
    h.took = true;
    Say(g, h, "`2You pick up the `0" + ObjectName(g, object) + "`7.");
    SetPronounReferent(g, word);
    SetObjectLocation(g, object, loc::kCarried);
  } else if (!h.fullShown) {
    Say(g, h, "`2You're holding as many items as you can. Drop something first.");
    h.fullShown = true;
  }
}

// Objects that may not be put down here: the goggles in the bright room, and the tray where
// it guards the player's back while Chuck is still about. Answers true when the drop is refused.
bool DropRefused(Game& g, Haul& h, int object) {
  auto refusal = [&] { return GetMessage(g, section::kRefusals, "NODROPX1") + ObjectName(g, object); };
  if (CurrentRoom(g) == room::kCell129Closet && object == obj::kGoggles) {
    Say(g, h, refusal() + "`2 here.");
    return true;
  }
  if (CurrentRoom(g) == room::kCell127 && object == obj::kTray && StateValue(g, state::kChuckInjected) == 0) {
    Say(g, h, refusal() + "`2 here. " + GetMessage(g, section::kRefusals, "NODROPX2"));
    return true;
  }
  return false;
}

void Drop(Game& g, Haul& h, int object, const std::string& word) {
  SetPronounReferent(g, word);
  std::string reply = "`2You drop the `0" + ObjectName(g, object) + "`2 here.";
  if (object == obj::kCup) {
    const int content = StateValue(g, state::kCupContents);
    if (content == cup::kHotWater || content == cup::kColdWater || content == cup::kSaltWater) {
      SetStateValue(g, state::kCupContents, cup::kEmpty);
      reply += " It spills.";
    } else if (content == cup::kIce) {
      SetStateValue(g, state::kCupContents, cup::kEmpty);
      if (IsCarried(g, obj::kButter)) {
        SetObjectLocation(g, obj::kButter, loc::kNotInPlay);
        reply += " The ice spills out and the butter melts.";
      } else {
        reply += " The ice spills out.";
      }
    }
  }
  if (object == obj::kTray) SetStateValue(g, state::kTrayWorn, 0);
  if (object == obj::kGoggles) SetStateValue(g, state::kGogglesWorn, 0);
  if (object == obj::kButter) reply += " It melts away.";
  Say(g, h, reply);
  SetObjectLocation(g, object, CurrentRoom(g));
  if (object == obj::kButter) SetObjectLocation(g, obj::kButter, loc::kNotInPlay);
}

// The words by which the command offers the object: in all form its first word, otherwise
// each of its words that occurs in the command, in order, repeats included.
std::vector<std::string> OfferedAs(Game& g, const std::string& upper, bool allForm, int object) {
  if (allForm) return {ObjectSynonym(g, object, 1)};
  std::vector<std::string> words;
  for (int k = 1; k <= kSynonymsPerObject; ++k) {
    std::string word = ObjectSynonym(g, object, k);
    if (!word.empty() && Occurs(upper, word)) words.push_back(std::move(word));
  }
  return words;
}

// ---- VerbInventory ----

std::string Annotation(Game& g, int object) {
  switch (object) {
    case obj::kCup: {
      const int content = StateValue(g, state::kCupContents);
      if (content == cup::kEmpty) return " (empty)";
      if (content == cup::kHotWater) return " (filled with hot water)";
      if (content == cup::kColdWater) return " (filled with cold water)";
      if (content == cup::kIce) return " (filled with ice)";
      if (content == cup::kSaltWater) return " (filled with salt water)";
      return "";
    }
    case obj::kCash:
      return " ($" + NumberTextTrimmed(StateValue(g, state::kCashAmount)) + ")";
    case obj::kGoggles:
      return StateValue(g, state::kGogglesWorn) > 0 ? " (being worn)" : "";
    case obj::kTray:
      return StateValue(g, state::kTrayWorn) > 0 ? " (being worn under your shirt)" : "";
    case obj::kSyringe: {
      const int full = StateValue(g, state::kSyringeFull);
      if (full == 0) return " (empty)";
      if (full == 1) return " (full)";
      return "";
    }
    case obj::kUmbrella:
      return StateValue(g, state::kUmbrellaOpen) > 0 ? " (opened)" : "";
    default:
      return "";
  }
}

std::string Article(const std::string& name) {
  const char first = name.empty() ? ' ' : UpperCase(name.substr(0, 1))[0];
  return std::string_view("AEIOU").find(first) != std::string_view::npos ? "`0an " : "`0a ";
}

}  // namespace

int VerbGetSpecial(Game& g, const std::string& command) {
  if (IsVerb(g, command, "GET") == 0) return 0;
  const std::string upper = UpperCase(command);
  const int room = CurrentRoom(g);
  if (room == room::kLaboratory && StateValue(g, state::kButterWaiting) == 1 &&
      MentionsObject(g, upper, obj::kButter))
    return GetButter(g);
  const bool water = (room == room::kBathroom || room == room::kHotTub) &&
                     MentionsFixture(g, upper, "WATER") != 0 && IsVerb(g, upper, "ENTER") == 0;
  if (!water) return 0;
  if (room == room::kBathroom) return GetWater(g, upper, "GETWATER3", false);
  return GetWater(g, upper, "GETWATER2", true);
}

int VerbTakeDrop(Game& g, const std::string& command) {
  const std::string upper = UpperCase(command);
  const bool allForm = upper.ends_with(" ALL") || Occurs(upper, " ALL ") || Occurs(upper, "EVERYTH");
  Haul h;
  for (int object = 1; object <= ObjectCount(g); ++object)
    if (ObjectLocation(g, object) == loc::kCarried) ++h.held;

  if (IsVerb(g, upper, "GET") != 0) {
    for (int object = 1; object <= ObjectCount(g); ++object)
      for (const std::string& word : OfferedAs(g, upper, allForm, object))
        if (ObjectLocation(g, object) == CurrentRoom(g)) TryToTake(g, h, object, word);
    if (h.took || h.fullShown) return 1;
  }
  if (IsVerb(g, upper, "DROP") != 0) {
    for (int object = 1; object <= ObjectCount(g); ++object) {
      bool blocked = false;
      for (const std::string& word : OfferedAs(g, upper, allForm, object)) {
        if (ObjectLocation(g, object) != loc::kCarried) continue;
        h.handled = true;
        if (blocked) continue;
        blocked = DropRefused(g, h, object);
        if (!blocked) Drop(g, h, object, word);
      }
    }
  }
  return h.handled ? 1 : 0;
}

int VerbInventory(Game& g, const std::string& command) {
  if (IsVerb(g, command, "I") == 0) return 0;
  std::string text = "`2You're carrying: ";
  int count = 0;
  for (int object = 1; object <= ObjectCount(g); ++object) {
    if (ObjectLocation(g, object) != loc::kCarried) continue;
    if (count > 0) text += "`6, ";
    ++count;
    const std::string name = ObjectName(g, object);
    text += Article(name) + name + Annotation(g, object);
  }
  text += count == 0 ? "`9Nothing!" : ".";
  ShowReply(g, text);
  return 1;
}

}  // namespace qv
