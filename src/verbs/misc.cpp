// Commands of no verb family: the tubs, smoking, studying the book (which teaches hypnosis),
// ordinary chairs, hints, the score, restarting, and the hidden credit screen.
#include "getdata/getdata.h"
#include "graphics/graphics.h"
#include "parser/parser.h"
#include "prompt/prompt.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/stored_words.h"
#include "verbs/verbs.h"
#include "world/calendar.h"

namespace qv {

using namespace rows;

namespace {

// The caption under the credit picture, in the graphic display mode.
constexpr std::string_view kCreditCaptionKey = "AUTHOR2";

// Counts how many of the two credit words occur anywhere in the upper-cased command, from 0 to 2.
// Both together choose the AUTHOR row, and exactly one chooses NOAUTHOR.
int CreditWordsSaid(Ctx& c) {
  int said = 0;
  for (int which = 1; which <= 2; ++which) {
    if (c.upper.find(words::CreditWord(which)) != std::string::npos) ++said;
  }
  return said;
}

bool InGraphicMode(Game& g) { return g.settings.DisplayMode == display::kGraphic; }

// Shown only in the graphic display mode; in any other mode the AUTHOR row shows just its reply.
void ShowCreditPicture(Ctx& c) {
  if (InGraphicMode(c.g)) ShowPicture(c.g, "AUTHOR", picture_kind::kRoom);
}

// Waits for the player to acknowledge the caption before the row's `RoomPicture` change puts the
// room's picture back.
void ShowCreditCaption(Ctx& c) {
  if (InGraphicMode(c.g))
    AskQuestion(c.g, Message(c, kCreditCaptionKey, section::kRefusals), question::kAcknowledge);
}

// True for any nonzero answer from `FileExists`.
bool HintFileExists(Ctx& c) { return FileExists(c.g, "QUORVEX.SOL") != 0; }
bool HintsAvailable(Ctx& c) { return InDateWindow(c.g) != 0; }

// Matches only when the whole command is one of these words, so "HINT PLEASE" does not count.
const Cond kAsksForHint = IsWhole({"HINT", "HINTS", "HELP", "CLUE"});

// Rows are tried top to bottom. The three hint rows run from most to fewest conditions: both tests
// give HINT1, only the date window gives HINT2, and anything else gives HINT3. The RESTART row
// shows no reply of its own and only reports the restart.
const LazyTable kMisc([] {
  return Table{
      {{Test([](Ctx& c) { return CreditWordsSaid(c) == 2; })},
       "AUTHOR",
       section::kRefusals,
       {Run(ShowCreditPicture)},
       {Run(ShowCreditCaption), RoomPicture()}},
      {{Test([](Ctx& c) { return CreditWordsSaid(c) == 1; })}, "NOAUTHOR", section::kRefusals},
      {{Verb("ENTER"), Names("TUB"), InRoom({room::kBathroom, room::kHotTub})}, "ENTERTUB"},
      {{Verb("SMOKE"), NamesObject(obj::kCigarettes), Carried(obj::kCigarettes)},
       "SMOKECIGS",
       section::kNotes},
      {{Verb("STUDY"), AnyOf({Contains(" HYPNO"), NamesObject(obj::kBook)}), Carried(obj::kBook)},
       "STUDYBOOK",
       section::kNotes,
       {},
       {Run([](Ctx& c) {
         // Set only while still 0, so any other value already recorded is left as it is.
         if (StateValue(c.g, state::kHypnosisLearned) == 0) SetStateValue(c.g, state::kHypnosisLearned, 1);
       })}},
      {{InRoom(
            {room::kEntrance, room::kConferenceRoom, room::kYourOffice, room::kCafeteria, room::kLaboratory}),
        Verb("SIT"), AnyOf({Names("CHAIR"), Contains(" DOWN")})},
       "SITDOWN",
       section::kNotes},
      {{kAsksForHint, Test(HintsAvailable), Test(HintFileExists)}, "HINT1", section::kShared},
      {{kAsksForHint, Test(HintsAvailable)}, "HINT2", section::kShared},
      {{kAsksForHint}, "HINT3", section::kShared},
      {{IsWhole({"POINTS", "SCOR", "SCORE"})}, "NOSCORE", section::kShared},
      {{IsWhole({"RESTART"})}, "", kRoomSection, {RestartAsked()}},
  };
});

}  // namespace

// Returns 1 when a row answered the command and 0 when none applied.
int VerbMisc(Game& g, const std::string& command) {
  Ctx c = MakeCtx(g, command);
  return RunRows(c, kMisc);
}

// The caption key is fetched by `ShowCreditCaption` rather than as a row's reply, so it is added
// by hand to keep it on the list.
void rows::AddMiscMessages(std::vector<MessageRef>& list) {
  ListReplies(kMisc, list);
  list.push_back({section::kRefusals, std::string(kCreditCaptionKey)});
}

}  // namespace qv
