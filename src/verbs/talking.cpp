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

// Bits of state value 25: what Sandy the cook has received.
constexpr int kGotButter = 1;
constexpr int kGotSalt = 2;
constexpr int kGotPotato = 4;
constexpr int kGotMoney = 8;
constexpr int kGotEverything = 15;

bool SaysTopic1(Ctx& c) { return c.upper.find(" " + words::XavierTopic(1)) != std::string::npos; }
bool SaysTopic2(Ctx& c) { return c.upper.find(" " + words::XavierTopic(2)) != std::string::npos; }

bool SaysPassWord(Ctx& c) {
  for (int which = 1; which <= 2; ++which) {
    if (c.upper.find(words::RobPassWord(which)) != std::string::npos) return true;
  }
  return false;
}

// Xavier names the wire order as a list of colour words, one per digit of state value 33.
std::string ColourList(Ctx& c, std::string_view, int) {
  const std::string order = StateDigits(c.g, 33);
  std::string list = " ";
  for (int p = 1; p <= 6; ++p) {
    if (p > 1) list += ", ";
    list += words::ColourWord(CodeDigit(order, p));
  }
  list += ". ";
  return Message(c, "TALKMAN2A", kRoomSection) + list + Message(c, "TALKMAN2B", kRoomSection);
}

int Gifts(Game& g) {
  const float v = StateValue(g, 25);
  return v >= 0.0F && v < 65536.0F ? static_cast<int>(v) : 0;
}

// Sandy lists what she already has and asks for the rest.
std::string SoupRequest(Ctx& c, std::string_view, int) {
  const int gifts = Gifts(c.g);
  std::string got;
  auto add = [&got](std::string_view what) {
    if (!got.empty()) got += " and ";
    got += what;
  };
  if (gifts & kGotButter) add("butter");
  if (gifts & kGotSalt) add("salt");
  if (gifts & kGotPotato) add("a potato");
  if (gifts & kGotMoney) add("$300 crazy bucks");
  const int items = ((gifts & kGotButter) != 0) + ((gifts & kGotSalt) != 0) + ((gifts & kGotPotato) != 0);
  std::string moneyPart = (gifts & kGotMoney) ? "" : " " + Message(c, "GETSOUP5", kRoomSection);
  if (!got.empty()) got = " You have already brought me " + got + ".";
  std::string askPart;
  if (items < 3) askPart = " " + Message(c, "GETSOUP" + std::to_string(items + 1), kRoomSection);
  if (items == 3 && !moneyPart.empty()) moneyPart = " " + Message(c, "GETSOUP4", kRoomSection);
  return Message(c, "SOUP1", kRoomSection) + got + askPart + moneyPart;
}

// Sandy thanks for a gift; the gift that completes all four brings the soup.
std::string SandyThanks(Ctx& c, std::string_view key, int section) {
  std::string text = Message(c, key, section);
  if (Gifts(c.g) >= kGotEverything) {
    SetObjectLocation(c.g, 15, loc::kCarried);
    text += " " + Message(c, "GETSOUP", kRoomSection);
  }
  return text;
}

std::string HypnoWithObject(Ctx& c, std::string_view, int) {
  const int object = FindMentionedObject(c.g, c.upper);
  return Message(c, "HYPNO4", kRoomSection) + " " + ObjectName(c.g, object) + " " +
         Message(c, "HYPNO5", kRoomSection);
}

bool NamesNoObject(Ctx& c) { return FindMentionedObject(c.g, c.upper) == 0; }

// Asking Kandi or Todd about the passcard: whoever got the valentine card hands it over once.
Table PasscardRows(std::string_view person, int room, int cardGivenTo) {
  const std::vector<Cond> asked = {Names(person), InRoom({room}), AnyOf({NamesObject(18), Contains(" KEY")})};
  return {
      {With(asked, {ObjectAt(7, cardGivenTo), ObjectAt(18, loc::kNotInPlay)}),
       "ASKPASS2",
       kRoomSection,
       {Move(18, loc::kCarried)}},
      {With(asked, {ObjectAt(7, cardGivenTo)}), "ASKPASS3"},
      {asked, "ASKPASS1"},
  };
}

Table TalkTable() {
  const std::vector<Cond> xavier = {Names("XAVIER"), InRoom({3})};
  const std::vector<Cond> sandy = {Names("SANDY"), InRoom({15})};
  const std::vector<Cond> goats = {Names("GOAT"), InRoom({26}), StateIs(37, 0)};
  const std::vector<Cond> man = {Names("JESUS"), InRoom({21}), StateIs(17, 0)};
  Table t = {
      {With(xavier, {Test(SaysTopic1)}), "", kRoomSection, {}, {}, ColourList},
      {With(xavier, {Test(SaysTopic2)}), "ASKRING"},
      {xavier, "TALKMAN1"},
  };
  for (Table part : {PasscardRows("KANDI", 5, kHandedOver2), PasscardRows("TODD", 7, kUsedUp)}) {
    t.insert(t.end(), part.begin(), part.end());
  }
  const Table rest = {
      {{Names("ROB"), InRoom({11}), ObjectAt(21, loc::kNotInPlay), Test(SaysPassWord)},
       "NOTALK1",
       kRoomSection,
       {Move(21, kHere)}},
      {With(sandy, {Names("ARSENIC"), ObjectAt(15, loc::kNotInPlay)}), "ARSENIC1"},
      {With(sandy, {Names("ARSENIC")}), "ARSENIC2"},
      {With(sandy, {NamesObject(15), ObjectAt(15, loc::kNotInPlay)}), "", kRoomSection, {}, {}, SoupRequest},
      {With(sandy, {NamesObject(15)}), "SOUP2"},
      {With(goats, {StateIs(41, 0)}), "GOATKILL", kRoomSection, {}, {Death()}},
      {With(goats, {NamesObject(25), ObjectAt(25, loc::kNotInPlay)}),
       "GETKEY1",
       kRoomSection,
       {Move(25, kHere), SetState(37, 1)},
       {ShowRoomVga()}},
      // Harold answers a question about a topic he raised at once; only plain talk walks through
      // his greeting and his sermon first.
      {With(man, {NamesObject(4)}), "TALK2A", kRoomSection, {}, {MoveIfAt(3, loc::kNotInPlay)}},
      {With(man, {NamesObject(3), Carried(3)}), "TALK2C"},
      {With(man, {NamesObject(3)}), "TALK2A", kRoomSection, {}, {MoveIfAt(3, loc::kNotInPlay)}},
      {With(man, {Contains({" RING", " GOAT", " PAGAN", " DRUID"})}), "TALK2D"},
      {With(man, {Names("SQUID")}), "SQUID"},
      {With(man, {Contains({" END", " ALARM", " CLOCK", " WORLD", " HEAVEN"})}), "TALKEND"},
      {With(man, {StateIs(2, 0)}), "TALK0", kRoomSection, {SetState(2, 1)}},
      {With(man, {StateIs(2, 1)}), "TALK1", kRoomSection, {SetState(2, 2)}},
      {man, "NOTALK"},
  };
  t.insert(t.end(), rest.begin(), rest.end());
  return t;
}

const Table kTalk = TalkTable();

const std::vector<Cond> kSandyGift = {InRoom({15}), Names("SANDY")};
const std::vector<Cond> kEnoughCash = {NamesObject(5), Carried(5), StateAtLeast(10, 300)};

const Table kGive = {
    {{InRoom({5}), Names("KANDI"), NamesObject(7), Carried(7)},
     "GIVEVAL",
     kRoomSection,
     {Move(7, kHandedOver2)}},
    {{InRoom({7}), Names("TODD"), NamesObject(7), Carried(7)}, "GIVEVAL", kRoomSection, {Move(7, kUsedUp)}},
    {{InRoom({9}), Names("SOCRATES"), NamesObject(14), Carried(14)},
     "GIVEGUN",
     kRoomSection,
     {Move(14, kUsedUp), Move(16, loc::kCarried)}},
    {{InRoom({10}), Names("NAPOLEON"), NamesObject(10), Carried(10)},
     "GIVETRAY",
     kRoomSection,
     {Move(10, kUsedUp), Move(5, loc::kCarried), SetState(10, 300)}},
    // Sandy collects salt, butter, a potato and money, in whatever order they come.
    {With(kSandyGift, {NamesObject(11), Carried(11), StateHasBit(25, kGotSalt)}), "GAVESALT"},
    {With(kSandyGift, {NamesObject(11), Carried(11)}),
     "GIVESALT",
     kRoomSection,
     {AddState(25, kGotSalt)},
     {},
     SandyThanks},
    {With(kSandyGift, {NamesObject(17), Carried(17), StateHasBit(25, kGotButter)}), "GAVEBUTTER"},
    {With(kSandyGift, {NamesObject(17), Carried(17)}),
     "GIVEBUTTER",
     kRoomSection,
     {AddState(25, kGotButter), Move(17, loc::kNotInPlay)},
     {},
     SandyThanks},
    {With(kSandyGift, {NamesObject(16), Carried(16), StateHasBit(25, kGotPotato)}), "GAVEPOTATO"},
    {With(kSandyGift, {NamesObject(16), Carried(16)}),
     "GIVEPOTATO",
     kRoomSection,
     {AddState(25, kGotPotato), Move(16, kUsedUp)},
     {},
     SandyThanks},
    {With(With(kSandyGift, kEnoughCash), {StateHasBit(25, kGotMoney)}), "GAVEMONEY"},
    {With(kSandyGift, kEnoughCash),
     "GIVEMONEY",
     kRoomSection,
     {AddState(25, kGotMoney), Move(5, kHandedOver3), SetState(10, 0)},
     {},
     SandyThanks},
    {{InRoom({21}), Names("JESUS"), StateIs(17, 0), NamesObject(15), Carried(15)},
     "DROPNAPKIN",
     kRoomSection,
     {Move(15, kUsedUp), Move(20, kHere)}},
    // The Guarded Cell Doors: cigarettes for one guard, cash for the other.
    {{InRoom({28}), Names("GORDON"), NamesObject(2), Carried(2)}, "CIGTOMAN"},
    {{InRoom({28}), Names("JENKINS"), NamesObject(2), Carried(2)},
     "CIGTOWOMAN",
     kRoomSection,
     {},
     {SetState(5, 1), Move(2, kUsedUp)}},
    {{InRoom({28}), Names("GUARD"), NamesObject(2), Carried(2)}, "WHICHGUARD"},
    {{InRoom({28}), Names("JENKINS"), NamesObject(5), Carried(5), StateAbove(10, 0)}, "CBNOWOMAN"},
    {{InRoom({28}), Names("GORDON"), NamesObject(5), Carried(5), StateIs(10, 100)},
     "CBTOMAN1",
     kRoomSection,
     {},
     {SetState(10, 0), Move(5, kUsedUp), SetState(6, 1)}},
    {{InRoom({28}), Names("GORDON"), NamesObject(5), Carried(5), StateIs(10, 200)},
     "CBTOMAN2",
     kRoomSection,
     {},
     {SetState(10, 0), Move(5, kHandedOver2), SetState(7, 1)}},
    {{InRoom({28}), Names("GUARD"), NamesObject(5), Carried(5), StateAbove(10, 0)}, "WHICHGUARD"},
};

const Table kBuy = {{{InRoom({9, 10})}, "NOBUY"}};

const std::vector<Cond> kFacingGoats = {Names("GOAT"), InRoom({26}), StateIs(37, 0)};

const Table kHypnotize = {
    {{StateNot(40, 1)}, "NOHYPNO1", section::kNotes},
    {With(kFacingGoats, {StateNot(41, 0)}), "HYPNO1"},
    {With(kFacingGoats, {NamesObject(23), Carried(23), StateIs(38, 1)}),
     "HYPNO2",
     kRoomSection,
     {SetState(41, 1)}},
    {With(kFacingGoats, {Test(NamesNoObject)}), "HYPNO3"},
    {kFacingGoats, "", kRoomSection, {}, {}, HypnoWithObject},
};

}  // namespace

int VerbTalk(Game& g, std::string command) { return RunVerb(g, command, "TALK", kTalk); }
int VerbGive(Game& g, std::string command) { return RunVerb(g, command, "GIVE", kGive); }
int VerbBuy(Game& g, std::string command) { return RunVerb(g, command, "BUY", kBuy); }
int VerbHypnotize(Game& g, std::string command) { return RunVerb(g, command, "HYPNOTIZE", kHypnotize); }

void rows::AddTalkingMessages(std::vector<MessageRef>& list) {
  for (const Table* table : {&kTalk, &kGive, &kBuy, &kHypnotize}) ListReplies(*table, list);
  for (const char* key : {"TALKMAN2A", "TALKMAN2B"}) list.push_back({3, key});
  for (const char* key : {"SOUP1", "GETSOUP", "GETSOUP1", "GETSOUP2", "GETSOUP3", "GETSOUP4", "GETSOUP5"})
    list.push_back({15, key});
  for (const char* key : {"HYPNO4", "HYPNO5"}) list.push_back({26, key});
}

}  // namespace qv
