// The command dispatcher: one call per single command. It normalises the command, tries
// movement, the bare look, quit, undo, save, restore and the version banner, then the handler
// chain, and stores an undo record after every command that changed the world.
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "mouse/mouse.h"
#include "parser/parser.h"
#include "textlib/textlib.h"
#include "verbs/verbs.h"

namespace qv {

namespace {

using Handler = int (*)(Game&, const std::string&);

int CurrentRoomRules(Game& g, const std::string& command) {
  return ApplyCommandRules(g, CurrentRoom(g), command);
}
int GlobalRules(Game& g, const std::string& command) {
  return ApplyCommandRules(g, section::kGlobalRules, command);
}

// A command that does something with a thing in hand, naming a thing that lies here instead:
// the player is told to pick it up first, rather than handed a rule's refusal.
int ObjectNotInHand(Game& g, const std::string& command) {
  static constexpr std::array<const char*, 13> kHandVerbs = {"GIVE",   "PUT",   "INSERT", "THROW", "WEAR",
                                                             "EAT",    "DRINK", "POUR",   "SPRAY", "INJECT",
                                                             "REPAIR", "STUDY", "SMOKE"};
  if (std::ranges::none_of(kHandVerbs, [&](const char* verb) { return IsVerb(g, command, verb) == 1; }))
    return 0;
  for (int object = 1; object <= ObjectCount(g); ++object) {
    if (ObjectLocation(g, object) != CurrentRoom(g) || MentionsObject(g, command, object) == 0) continue;
    ShowReply(g, GetMessage(g, section::kRefusals, "NOTHELD") + " " + ObjectName(g, object) + ".");
    return 1;
  }
  return 0;
}

// The handler chain, in the order in which the handlers get their chance: where two accept
// the same command, the earlier one wins.
constexpr std::array<Handler, 33> kHandlerChain = {
    VerbGetSpecial,  VerbTakeDrop,     VerbLookItem, VerbLook,   VerbInventory, VerbTalk,   VerbEat,
    VerbDrink,       VerbPut,          VerbPour,     VerbUnplug, VerbUnlock,    VerbOpen,   VerbClose,
    VerbGive,        VerbWear,         VerbInject,   VerbPress,  VerbInsert,    VerbRepair, VerbBuy,
    VerbTurn,        VerbSit,          VerbMove,     VerbSpray,  VerbThrow,     VerbCut,    VerbHypnotize,
    ObjectNotInHand, CurrentRoomRules, GlobalRules,  VerbMisc,   GenericReply,
};

constexpr std::array<const char*, 4> kStockReplies = {
    "`2Your logic, although interesting, is flawed.",
    "`2In a perfect world, that might have worked.",
    "`2Your efforts result in nothing.",
    "`2That's a pretty crazy idea, but it didn't work.",
};

void ClearReferents(GameState& s) {
  s.pronounIt.clear();
  s.pronounThem.clear();
  s.pronounHim.clear();
  s.pronounHer.clear();
}

bool IsBareLook(const std::string& command) {
  return command == "l" || command == "loo" || command == "look" || command == "x";
}

// Whether a reply asks the player to say which thing is meant: its first sentence is a
// question of the narrator's (no one is quoted in it) that begins "Which" or "What" or ends
// in "what" ("Which door? Say which way it faces.", "Inject him with what?").
bool AsksWhichOne(const std::string& reply) {
  const std::string text = LowerCase(TrimBlanks(StripColorCodes(reply)));
  const size_t mark = text.find('?');
  if (mark == std::string::npos) return false;
  const std::string question = text.substr(0, mark);
  if (question.find('\'') != std::string::npos) return false;
  return question.starts_with("which ") || question.starts_with("what ") || question.ends_with(" what");
}

// Whether a command can be the answer to such a question rather than a command of its own:
// a compass direction alone ("east"), or words that start no verb, movement or look and do not
// address anyone ("east door", "front door", "the syringe", "red", "3").
bool IsAnswer(Game& g, const std::string& command) {
  if (command.empty() || command.find(',') != std::string::npos) return false;
  // Up and down are moves, never the answer to which one.
  if (const int way = MovementDirection(g, command); way != direction::kNone)
    return command.find(' ') == std::string::npos && way != direction::kUp && way != direction::kDown;
  return !IsBareLook(command) && !StartsWithVerb(g, command);
}

// The command to run for what the player typed: AGAIN repeats the last command, and an answer
// to a clarifying question completes the command the question was about. Only a command typed
// afresh can leave a question open, so an answer that leads to the same question again never
// holds the player there. None when AGAIN has nothing to repeat.
std::optional<std::string> FollowUp(Game& g, std::string typed, bool& answered) {
  GameState& s = g.state;
  const std::string question = std::exchange(s.questionAbout, "");
  const std::string lower = LowerCase(TrimBlanks(typed));
  answered = false;
  if (IsVerb(g, lower, "AGAIN") == 1) {
    if (s.lastCommand.empty()) return std::nullopt;
    return s.lastCommand;
  }
  if (!question.empty() && IsAnswer(g, lower)) {
    answered = true;
    typed = question + " " + lower;
  }
  if (!lower.empty()) s.lastCommand = typed;
  return typed;
}

// Movement: through the exit if there is one, else the refusal.
void Move(Game& g, int direction, const std::string& raw) {
  const int destination = RoomExit(g, direction);
  if (destination == 0) {
    ShowReply(g, BlockedExitMessage(g, CurrentRoom(g), direction));
    return;
  }
  SetCurrentRoom(g, destination);
  ShowRoom(g, CurrentRoom(g));
  RoomEntryHazards(g, raw);
}

// The description a saved game carries: where and when it was saved.
// Undo, save and restore; true when one of them took the command.
bool RunGameControl(Game& g, const std::string& command) {
  if (UndoCommand(g, command) != 0) return true;
  if (SaveGame(g, command, SaveDescription(g, CurrentRoom(g))) != 0) return true;
  const int restored = RestoreGame(g, command);
  if (restored == 2) ShowRestoredGame(g);
  return restored != 0;
}

void RunHandlers(Game& g, const std::string& command) {
  if (IsVerb(g, command, "VERSION") == 1) {
    ShowReply(g, "Quorvex: The Frenzy Ring, Version 1.1 (MARK77)");
    return;
  }
  for (const Handler handler : kHandlerChain)
    if (handler(g, command) != 0) return;
  const int stock = static_cast<int>(g.rng.Next() * 4.0F);
  ShowReply(g, kStockReplies[static_cast<size_t>(std::min(stock, 3))]);
}

}  // namespace

Dispatched DispatchCommand(Game& g, std::string command) {
  GameState& s = g.state;
  s.worldChanged = false;
  s.outcome = CommandOutcome::kNone;
  bool answered = false;
  const std::optional<std::string> followUp = FollowUp(g, std::move(command), answered);
  if (!followUp) {
    ShowReply(g, GetMessage(g, section::kGlobalRules, "NOAGAIN"));
    return {};
  }
  const std::string& raw = *followUp;
  std::string working = NormaliseCommand(g, LowerCase(TrimBlanks(raw)));
  ClearReferents(s);
  g.gfx.lastResponse.clear();

  // A death on arrival names the command as typed, one in a handler the working command.
  std::string named = working;
  if (const int way = MovementDirection(g, working); way != direction::kNone) {
    Move(g, way, raw);
    named = raw;
  } else if (IsBareLook(working)) {
    ShowRoom(g, CurrentRoom(g));
  } else if (IsVerb(g, working, "QUIT") == 1) {
    return {CommandOutcome::kQuit, working};
  } else {
    if (g.settings.DisplayMode == display::kGraphic) ShowReply(g, "`!..." + UpperCase(raw));
    if (!RunGameControl(g, working)) RunHandlers(g, working);
    if (!answered && s.outcome == CommandOutcome::kNone && AsksWhichOne(g.gfx.lastResponse))
      s.questionAbout = working;
  }

  if (s.outcome != CommandOutcome::kNone) return {s.outcome, named};
  if (s.worldChanged) {
    UndoStep(g, raw);
    CopyStateForUndo(g);
  }
  // Whatever brought a new committed world (this command, an undo, a restore), the next start
  // can continue from it; after the death menu the command loop keeps it.
  KeepAutosave(g);
  return {};
}

void ShowRoom(Game& g, int room) {
  ShowRoomTitle(g, RoomName(g, room));
  std::string description = DescribeRoom(g, room);
  if (g.settings.DisplayMode == display::kGraphic) description = StripColorCodes(description);
  WrapIntoPane(g, description, g.settings.DescWidth, pane::kDescription, 1);
  ShowPane(g, pane_action::kRedraw, pane::kDescription);
  SayToReader(g, description);
  ShowRoomPicture(g, room);
  SetRoomExits(g, room);
}

void ShowRestoredGame(Game& g) {
  ShowRoom(g, CurrentRoom(g));
  ShowReply(g, "`2Your saved game is now loaded. Thank you.");
}

void ShowRoomTitle(Game& g, const std::string& name) {
  if (g.settings.DisplayMode != display::kGraphic) {
    PrintColored(g, "\r`4**`@**`%** " + UpperCase(name) + "\r");
    return;
  }
  SayToReader(g, "****** " + UpperCase(name));
  // The room-name bar of the game screen: the name centred in white, the pointer hidden while
  // the bar is redrawn.
  const bool pointerShown = g.mouse.PointerVisible;
  PointerErase(g);
  // The 7-row font drawn at y = 4 reaches row 10; the bar's frame starts at row 12.
  FillBox(g, 150, 3, 308, 10, 0);
  // Centred in a field 158 pixels wide from x = 149, at 6 pixels a character.
  int x = (158 - 6 * static_cast<int>(name.size())) / 2 + 149;
  int y = 4;
  int colour = 255;
  DrawPanelText(g, UpperCase(name), x, y, colour);
  if (pointerShown) {
    PointerSaveUnder(g);
    PointerDraw(g);
  }
}

int GenericReply(Game& g, const std::string& command) {
  struct Refusal {
    const char* verb;
    int section;
    const char* key;         // the reply, or the reply when the object is carried
    const char* notCarried;  // for refusals that name a carried object: the other reply
  };
  static constexpr std::array<Refusal, 12> kRefusals = {{
      {"UNPLUG", section::kShared, "UNPLUG0", nullptr},
      {"TALK", section::kNotes, "NOTALK", nullptr},
      {"ENTER", section::kRefusals, "NOENTER", nullptr},
      {"GET", section::kRefusals, "NOGET1", "NOGET2"},
      {"DROP", section::kRefusals, "NODROP", nullptr},
      {"LOOK", section::kRefusals, "NOLOOK", nullptr},
      {"EAT", section::kRefusals, "NOEAT1", "NOEAT2"},
      {"WEAR", section::kRefusals, "NOWEAR1", "NOWEAR2"},
      {"POUR", section::kRefusals, "NOPOUR", nullptr},
      {"UNLOCK", section::kRefusals, "NOUNLOCK1", "NOUNLOCK2"},
      {"OPEN", section::kRefusals, "NOOPEN1", "NOOPEN2"},
      {"THROW", section::kRefusals, "NOTHROW1", "NOTHROW2"},
  }};
  const int object = FindMentionedObject(g, command);
  for (const Refusal& r : kRefusals) {
    if (IsVerb(g, command, r.verb) == 0) continue;
    if (r.notCarried == nullptr) {
      ShowReply(g, GetMessage(g, r.section, r.key));
    } else if (object > 0 && ObjectLocation(g, object) == loc::kCarried) {
      ShowReply(g, GetMessage(g, r.section, r.key) + " " + ObjectName(g, object) + ".");
    } else {
      ShowReply(g, GetMessage(g, r.section, r.notCarried));
    }
    return 1;
  }
  return 0;
}

std::string SaveDescription(Game& g, int room) {
  return RoomName(g, room) + ".\rIt was saved at " + SaveTimeStamp(g);
}

// From the wall clock: the virtual clock of the plain and headless front ends runs ahead with
// every pause and tune.
std::string SaveTimeStamp(Game& g) {
  const int seconds = static_cast<int>(g.platform->WallTimeOfDay());
  const std::string date = g.platform->DateText();  // MM-DD-YYYY
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d on ", seconds / 3600 % 24, seconds / 60 % 60);
  if (date.size() < 10) return stamp;
  return std::string(stamp) + date.substr(6, 4) + "-" + date.substr(0, 5);
}

}  // namespace qv
