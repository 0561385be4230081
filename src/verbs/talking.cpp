// The asylum's people: talking to them, giving them things, trying to buy from them, and
// hypnotising the goats.
#include "basic/classic_numbers.h"
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "verbs/handler_support.h"
#include "verbs/puzzle_messages.h"
#include "verbs/rows.h"
#include "verbs/stored_words.h"
#include "verbs/verbs.h"

namespace qv {

using namespace rows;

namespace {

// Both topic tests need a space before the topic word, so it must start a word of the upper-case
// command.
bool SaysTopic1(Ctx& c) { return c.upper.find(" " + words::XavierTopic(1)) != std::string::npos; }
bool SaysTopic2(Ctx& c) { return c.upper.find(" " + words::XavierTopic(2)) != std::string::npos; }

// The pass words are searched with no leading space, so either one matches even inside a longer
// word.
bool SaysPassWord(Ctx& c) {
  for (int which = 1; which <= 2; ++which) {
    if (c.upper.find(words::RobPassWord(which)) != std::string::npos) return true;
  }
  return false;
}

// Xavier names the wire order as a list of colour words, one per digit of state value 33.
std::string ColourList(Ctx& c, std::string_view /*key*/, int /*section*/) {
  // The wire order is a six-digit code with each of 1 to 6 once, drawn at new-game set-up.
  // Position p picks digit p, so 352164 gives the colour words for 3, 5, 2, 1, 6, 4 in that order,
  // after a leading blank, comma-separated, ending in a full stop.
  const std::string order = StateDigits(c.g, state::kWireOrder);
  std::string list = " ";
  for (int p = 1; p <= 6; ++p) {
    if (p > 1) list += ", ";
    list += words::ColourWord(CodeDigit(order, p));
  }
  list += ". ";
  // Both keys come from the current room's section; AddTalkingMessages files them under cell 157,
  // the room the row using this function requires.
  return Message(c, "TALKMAN2A", kRoomSection) + list + Message(c, "TALKMAN2B", kRoomSection);
}

// A value outside 0 to 65535 counts as no gifts, so a stray negative value cannot switch on every
// bit.
int Gifts(Game& g) {
  const int v = StateValue(g, state::kSandyReceived);
  return v >= 0 && v < 65536 ? v : 0;
}

// Sandy lists what she already has and asks for the rest.
std::string SoupRequest(Ctx& c, std::string_view /*key*/, int /*section*/) {
  const int gifts = Gifts(c.g);
  std::string got;
  auto add = [&got](std::string_view what) {
    if (!got.empty()) got += " and ";
    got += what;
  };
  if (gifts & sandy::kButter) add("butter");
  if (gifts & sandy::kSalt) add("salt");
  if (gifts & sandy::kPotato) add("a potato");
  if (gifts & sandy::kMoney) add("$300 crazy bucks");
  // Only the three foods count; money is handled apart. Example: butter and salt given, no money:
  // items is 2, and the reply is SOUP1, " You have already brought me butter and salt.", GETSOUP3,
  // GETSOUP5.
  const int items =
      ((gifts & sandy::kButter) != 0) + ((gifts & sandy::kSalt) != 0) + ((gifts & sandy::kPotato) != 0);
  std::string moneyPart = (gifts & sandy::kMoney) ? "" : " " + Message(c, "GETSOUP5", kRoomSection);
  if (!got.empty()) got = " You have already brought me " + got + ".";
  std::string askPart;
  // GETSOUP1 to GETSOUP3 follow the food count 0 to 2. With all three foods but no money, the
  // money request switches from GETSOUP5 to GETSOUP4. With all four, nothing is asked.
  if (items < 3) askPart = " " + Message(c, "GETSOUP" + std::to_string(items + 1), kRoomSection);
  if (items == 3 && !moneyPart.empty()) moneyPart = " " + Message(c, "GETSOUP4", kRoomSection);
  return Message(c, "SOUP1", kRoomSection) + got + askPart + moneyPart;
}

// Sandy thanks for a gift; the gift that completes all four brings the soup.
std::string SandyThanks(Ctx& c, std::string_view key, int section) {
  // The received bits are read as they stand when the reply is built. Once they reach
  // sandy::kEverything, the soup goes straight into the player's hands and GETSOUP is added.
  std::string text = Message(c, key, section);
  if (Gifts(c.g) >= sandy::kEverything) {
    SetObjectLocation(c.g, obj::kSoup, loc::kCarried);
    text += " " + Message(c, "GETSOUP", kRoomSection);
  }
  return text;
}

std::string HypnoWithObject(Ctx& c, std::string_view /*key*/, int /*section*/) {
  // Reached from the last hypnotize row, below the one for commands naming no object. ObjectName
  // gives an empty name for object 0.
  const int object = FindMentionedObject(c.g, c.upper);
  return Message(c, "HYPNO4", kRoomSection) + " " + ObjectName(c.g, object) + " " +
         Message(c, "HYPNO5", kRoomSection);
}

// One of a reply's wordings, chosen at random (KEY, KEY_2, KEY_3, ...).
std::string OneWording(Ctx& c, std::string_view key, int section) {
  // kRoomSection is resolved to the current room before a wording is drawn; any other section is
  // used as given.
  return ChooseReply(c.g, section == kRoomSection ? CurrentRoom(c.g) : section, std::string(key));
}

bool NamesNoObject(Ctx& c) { return FindMentionedObject(c.g, c.upper) == 0; }

// Asking Kandi or Todd about the passcard: whoever got the valentine card hands it over once.
Table PasscardRows(std::string_view person, int room, int cardGivenTo) {
  // The passcard can be asked for by its object words or by a word starting with KEY. cardGivenTo
  // must equal the location the GIVE table gives the valentine for that person: kWithKandiOrGordon
  // for Kandi, kUsedUp for Todd.
  const std::vector<Cond> asked = {Names(person), InRoom({room}),
                                   AnyOf({NamesObject(obj::kPasscard), Contains(" KEY")})};
  // Narrowest row first: the card is handed over only while still out of play. Asking again then
  // gets ASKPASS3, and asking without having given the valentine gets ASKPASS1.
  return {
      {With(asked, {ObjectAt(obj::kValentine, cardGivenTo), ObjectAt(obj::kPasscard, loc::kNotInPlay)}),
       "ASKPASS2",
       kRoomSection,
       {Move(obj::kPasscard, loc::kCarried)}},
      {With(asked, {ObjectAt(obj::kValentine, cardGivenTo)}), "ASKPASS3"},
      {asked, "ASKPASS1"},
  };
}

Table TalkTable() {
  const std::vector<Cond> xavier = {Names("XAVIER"), InRoom({room::kCell157})};
  const std::vector<Cond> sandy = {Names("SANDY"), InRoom({room::kKitchen})};
  const std::vector<Cond> goats = {Names("GOAT"), InRoom({room::kFrenzyRing}), StateIs(state::kGoatsGone, 0)};
  const std::vector<Cond> man = {Names("JESUS"), InRoom({room::kEntrance}),
                                 StateIs(state::kEntranceManGone, 0)};
  // ColourList builds the whole reply, hence the empty key. The third row answers only plain talk,
  // leaving ASKABOUT on other topics unmatched here.
  Table t = {
      {With(xavier, {Test(SaysTopic1)}), "", kRoomSection, {}, {}, ColourList},
      {With(xavier, {Test(SaysTopic2)}), "ASKRING"},
      // A question about anything else goes to the room's topics.
      {With(xavier, {Not(Verb("ASKABOUT"))}), "TALKMAN1"},
  };
  for (Table part : {PasscardRows("KANDI", room::kCell158Closet, loc::kWithKandiOrGordon),
                     PasscardRows("TODD", room::kCell156Closet, loc::kUsedUp)}) {
    t.insert(t.end(), part.begin(), part.end());
  }
  // The wrench comes out once, while out of play, and lands at kHere, not in hand. Sandy's arsenic
  // and soup rows answer one way until the soup enters play and another after. Talking to the
  // goats before kGoatsHypnotised is set kills. Afterwards, asking for the master key while it is
  // out of play places it at kHere and sets kGoatsGone, which turns off every goats row.
  const Table rest = {
      {{Names("ROB"), InRoom({room::kStaffLounge}), ObjectAt(obj::kWrench, loc::kNotInPlay),
        Test(SaysPassWord)},
       "NOTALK1",
       kRoomSection,
       {Move(obj::kWrench, kHere)}},
      {With(sandy, {AnyOf({Names("ARSENIC"), Contains(" TIN")}), ObjectAt(obj::kSoup, loc::kNotInPlay)}),
       "ARSENIC1"},
      {With(sandy, {AnyOf({Names("ARSENIC"), Contains(" TIN")})}), "ARSENIC2"},
      {With(sandy, {NamesObject(obj::kSoup), ObjectAt(obj::kSoup, loc::kNotInPlay)}),
       "",
       kRoomSection,
       {},
       {},
       SoupRequest},
      {With(sandy, {NamesObject(obj::kSoup)}), "SOUP2"},
      {With(goats, {StateIs(state::kGoatsHypnotised, 0)}), "GOATKILL", kRoomSection, {}, {Death()}},
      {With(goats, {NamesObject(obj::kMasterKey), ObjectAt(obj::kMasterKey, loc::kNotInPlay)}),
       "GETKEY1",
       kRoomSection,
       {Move(obj::kMasterKey, kHere), SetState(state::kGoatsGone, 1)},
       {ShowRoomVga()}},
      // Harold answers a question about a topic he raised at once; only plain talk walks through
      // his greeting and his sermon first.
      {With(man, {NamesObject(obj::kOfficeKey)}),
       "TALK2A",
       kRoomSection,
       {},
       {MoveIfAt(obj::kPill, loc::kNotInPlay)}},
      {With(man, {NamesObject(obj::kPill), Carried(obj::kPill)}), "TALK2C"},
      {With(man, {NamesObject(obj::kPill)}),
       "TALK2A",
       kRoomSection,
       {},
       {MoveIfAt(obj::kPill, loc::kNotInPlay)}},
      {With(man, {Contains({" RING", " GOAT", " PAGAN", " DRUID"})}), "TALK2D"},
      {With(man, {Names("SQUID")}), "SQUID"},
      {With(man, {Contains({" END", " ALARM", " CLOCK", " WORLD", " HEAVEN"})}), "TALKEND"},
      {With(man, {Contains({" XAVIER", " ONASS", " WIRING", " BOMB", " YOUNG MAN"})}), "HAROLDXAVIER"},
      {With(man, {Contains({" SOUP", " SANDY", " FOOD", " HUNGRY", " NAPKIN"})}), "HAROLDSOUP"},
      {With(man, {Contains({" FRONT", " EXIT", " MASTER", " ESCAPE", " OUTSIDE"})}), "HAROLDDOOR"},
      {With(man, {Contains({" ABOUT HAROLD", " ABOUT HIM", " ABOUT YOU", " ABOUT JESUS", " ABOUT GOD",
                            " ABOUT THE ROBE"})}),
       "HAROLDSELF"},
      {With(man, {Verb("ASKABOUT")}), "HAROLDWHAT", kRoomSection, {}, {}, OneWording},
      {With(man, {StateIs(state::kEntranceManTalk, entrance_man::kNotTalked)}),
       "TALK0",
       kRoomSection,
       {SetState(state::kEntranceManTalk, entrance_man::kTalkedOnce)}},
      {With(man, {StateIs(state::kEntranceManTalk, entrance_man::kTalkedOnce)}),
       "TALK1",
       kRoomSection,
       {SetState(state::kEntranceManTalk, entrance_man::kTalkedTwice)}},
      {man, "NOTALK"},
  };
  // Harold's last rows step kEntranceManTalk from kNotTalked through kTalkedOnce to kTalkedTwice
  // (TALK0, TALK1); after that, plain talk gets NOTALK.
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

const LazyTable kTalk(TalkTable);

const std::vector<Cond> kSandyGift = {InRoom({room::kKitchen}), Names("SANDY")};
// GIVETRAY sets the amount to exactly 300. Sandy's money row then zeroes it, so the money goes to
// her once.
const std::vector<Cond> kEnoughCash = {NamesObject(obj::kCash), Carried(obj::kCash),
                                       StateAtLeast(state::kCashAmount, 300)};

// Gordon takes cash only at exactly 100, unlocking the south door, or 200, unlocking the
// south-east; both zero the amount. Jenkins refuses cash but takes the cigarettes, unlocking the
// south-west door. Naming just GUARD gets WHICHGUARD.
const LazyTable kGive([] {
  // Each Sandy gift has a row testing its received bit, placed before the row that adds the bit,
  // so a repeat gift only gets the GAVE reply.
  return Table{
      {{InRoom({room::kCell158Closet}), Names("KANDI"), NamesObject(obj::kValentine),
        Carried(obj::kValentine)},
       "GIVEVAL",
       kRoomSection,
       {Move(obj::kValentine, loc::kWithKandiOrGordon)}},
      {{InRoom({room::kCell156Closet}), Names("TODD"), NamesObject(obj::kValentine),
        Carried(obj::kValentine)},
       "GIVEVAL",
       kRoomSection,
       {Move(obj::kValentine, loc::kUsedUp)}},
      {{InRoom({room::kWeaponsDealer}), Names("SOCRATES"), NamesObject(obj::kWaterGun),
        Carried(obj::kWaterGun)},
       "GIVEGUN",
       kRoomSection,
       {Move(obj::kWaterGun, loc::kUsedUp), Move(obj::kPotato, loc::kCarried)}},
      {{InRoom({room::kDefenseDealer}), Names("NAPOLEON"), NamesObject(obj::kTray), Carried(obj::kTray)},
       "GIVETRAY",
       kRoomSection,
       {Move(obj::kTray, loc::kUsedUp), Move(obj::kCash, loc::kCarried), SetState(state::kCashAmount, 300)}},
      // Sandy collects salt, butter, a potato and money, in whatever order they come.
      {With(kSandyGift,
            {NamesObject(obj::kSalt), Carried(obj::kSalt), StateHasBit(state::kSandyReceived, sandy::kSalt)}),
       "GAVESALT"},
      {With(kSandyGift, {NamesObject(obj::kSalt), Carried(obj::kSalt)}),
       "GIVESALT",
       kRoomSection,
       {AddState(state::kSandyReceived, sandy::kSalt)},
       {},
       SandyThanks},
      {With(kSandyGift, {NamesObject(obj::kButter), Carried(obj::kButter),
                         StateHasBit(state::kSandyReceived, sandy::kButter)}),
       "GAVEBUTTER"},
      {With(kSandyGift, {NamesObject(obj::kButter), Carried(obj::kButter)}),
       "GIVEBUTTER",
       kRoomSection,
       {AddState(state::kSandyReceived, sandy::kButter), Move(obj::kButter, loc::kNotInPlay)},
       {},
       SandyThanks},
      {With(kSandyGift, {NamesObject(obj::kPotato), Carried(obj::kPotato),
                         StateHasBit(state::kSandyReceived, sandy::kPotato)}),
       "GAVEPOTATO"},
      {With(kSandyGift, {NamesObject(obj::kPotato), Carried(obj::kPotato)}),
       "GIVEPOTATO",
       kRoomSection,
       {AddState(state::kSandyReceived, sandy::kPotato), Move(obj::kPotato, loc::kUsedUp)},
       {},
       SandyThanks},
      {With(With(kSandyGift, kEnoughCash), {StateHasBit(state::kSandyReceived, sandy::kMoney)}), "GAVEMONEY"},
      {With(kSandyGift, kEnoughCash),
       "GIVEMONEY",
       kRoomSection,
       {AddState(state::kSandyReceived, sandy::kMoney), Move(obj::kCash, loc::kWithSandy),
        SetState(state::kCashAmount, 0)},
       {},
       SandyThanks},
      {{InRoom({room::kEntrance}), Names("JESUS"), StateIs(state::kEntranceManGone, 0),
        NamesObject(obj::kSoup), Carried(obj::kSoup)},
       "DROPNAPKIN",
       kRoomSection,
       {Move(obj::kSoup, loc::kUsedUp), Move(obj::kNapkin, kHere)}},
      // The Guarded Cell Doors: cigarettes for one guard, cash for the other.
      {{InRoom({room::kGuardedCellDoors}), Names("GORDON"), NamesObject(obj::kCigarettes),
        Carried(obj::kCigarettes)},
       "CIGTOMAN"},
      {{InRoom({room::kGuardedCellDoors}), Names("JENKINS"), NamesObject(obj::kCigarettes),
        Carried(obj::kCigarettes)},
       "CIGTOWOMAN",
       kRoomSection,
       {},
       {SetState(state::kCellDoorSouthWest, door::kUnlocked), Move(obj::kCigarettes, loc::kUsedUp)}},
      {{InRoom({room::kGuardedCellDoors}), Names("GUARD"), NamesObject(obj::kCigarettes),
        Carried(obj::kCigarettes)},
       "WHICHGUARD"},
      {{InRoom({room::kGuardedCellDoors}), Names("JENKINS"), NamesObject(obj::kCash), Carried(obj::kCash),
        StateAbove(state::kCashAmount, 0)},
       "CBNOWOMAN"},
      {{InRoom({room::kGuardedCellDoors}), Names("GORDON"), NamesObject(obj::kCash), Carried(obj::kCash),
        StateIs(state::kCashAmount, 100)},
       "CBTOMAN1",
       kRoomSection,
       {},
       {SetState(state::kCashAmount, 0), Move(obj::kCash, loc::kUsedUp),
        SetState(state::kCellDoorSouth, door::kUnlocked)}},
      {{InRoom({room::kGuardedCellDoors}), Names("GORDON"), NamesObject(obj::kCash), Carried(obj::kCash),
        StateIs(state::kCashAmount, 200)},
       "CBTOMAN2",
       kRoomSection,
       {},
       {SetState(state::kCashAmount, 0), Move(obj::kCash, loc::kWithKandiOrGordon),
        SetState(state::kCellDoorSouthEast, door::kUnlocked)}},
      {{InRoom({room::kGuardedCellDoors}), Names("GUARD"), NamesObject(obj::kCash), Carried(obj::kCash),
        StateAbove(state::kCashAmount, 0)},
       "WHICHGUARD"},
  };
});

// Buying gets a reply only in the two dealers' rooms, and it is always NOBUY.
const LazyTable kBuy([] { return Table{{{InRoom({room::kWeaponsDealer, room::kDefenseDealer})}, "NOBUY"}}; });

const std::vector<Cond> kFacingGoats = {Names("GOAT"), InRoom({room::kFrenzyRing}),
                                        StateIs(state::kGoatsGone, 0)};

const LazyTable kHypnotize([] {
  // Unless kHypnosisLearned is 1, every hypnotize command gets NOHYPNO1 from the notes section. At
  // the goats: already hypnotised gives HYPNO1. A named, carried, open umbrella sets
  // kGoatsHypnotised, which the goats talk rows need. Naming nothing gives HYPNO3; any other
  // object goes to HypnoWithObject.
  return Table{
      {{StateNot(state::kHypnosisLearned, 1)}, "NOHYPNO1", section::kNotes},
      {With(kFacingGoats, {StateNot(state::kGoatsHypnotised, 0)}), "HYPNO1"},
      {With(kFacingGoats,
            {NamesObject(obj::kUmbrella), Carried(obj::kUmbrella), StateIs(state::kUmbrellaOpen, 1)}),
       "HYPNO2",
       kRoomSection,
       {SetState(state::kGoatsHypnotised, 1)}},
      {With(kFacingGoats, {Test(NamesNoObject)}), "HYPNO3"},
      {kFacingGoats, "", kRoomSection, {}, {}, HypnoWithObject},
  };
});

}  // namespace

// Each handler passes its verb word and table to RunVerb and returns its result unchanged.
int VerbTalk(Game& g, const std::string& command) { return RunVerb(g, command, "TALK", kTalk); }
int VerbGive(Game& g, const std::string& command) { return RunVerb(g, command, "GIVE", kGive); }
int VerbBuy(Game& g, const std::string& command) { return RunVerb(g, command, "BUY", kBuy); }
int VerbHypnotize(Game& g, const std::string& command) {
  return RunVerb(g, command, "HYPNOTIZE", kHypnotize);
}

void rows::AddTalkingMessages(std::vector<MessageRef>& list) {
  // The keys below are fetched only by the text functions, from the current room's section. So
  // each is filed under the one room where its rows can run; GETSOUP from SandyThanks belongs to
  // the kitchen too.
  for (const LazyTable* table : {&kTalk, &kGive, &kBuy, &kHypnotize}) ListReplies(*table, list);
  for (const char* key : {"TALKMAN2A", "TALKMAN2B"}) list.push_back({room::kCell157, key});
  for (const char* key : {"SOUP1", "GETSOUP", "GETSOUP1", "GETSOUP2", "GETSOUP3", "GETSOUP4", "GETSOUP5"})
    list.push_back({room::kKitchen, key});
  for (const char* key : {"HYPNO4", "HYPNO5"}) list.push_back({room::kFrenzyRing, key});
}

}  // namespace qv
