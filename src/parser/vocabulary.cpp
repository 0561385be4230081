// The word tables and the recognisers over them. There is no grammar: a verb is recognised by
// how the command begins, a noun by a substring anywhere in it. Blanks written into the
// patterns stand for word boundaries; nothing else looks for them.
#include "parser/vocabulary.h"

#include <string>
#include <vector>

#include "basic/classic_numbers.h"
#include "parser/noun_reading.h"
#include "parser/parser.h"

namespace qv {

namespace {

// A form of a verb or a movement: the whole command is exactly the text, or the command
// begins with it. Some verb forms also need one of two further words anywhere in the command.
struct Form {
  bool whole;
  std::string_view text;
  std::array<std::string_view, 2> alsoContains{};
};

constexpr Form Begins(std::string_view text, std::array<std::string_view, 2> alsoContains = {}) {
  return {false, text, alsoContains};
}
constexpr Form Is(std::string_view text) { return {true, text, {}}; }

// The case of the command matters, because the comparison is exact: verb forms are upper case, so
// IsVerb upper-cases first, while movement forms are lower case and are tested against the command
// as given.
bool Matches(const Form& form, std::string_view command) {
  const bool head = form.whole ? command == form.text : command.starts_with(form.text);
  if (!head) return false;
  // Only the first extra word is checked for emptiness, so a form with extra words always fills
  // the first one. An empty first word means there is no further condition.
  if (form.alsoContains[0].empty()) return true;
  // Either extra word, anywhere in the command, is enough. For example, Begins("PULL ", {"PLUG",
  // "CORD"}) matches "PULL THE CORD" but not "PULL LEVER".
  return Occurs(command, form.alsoContains[0]) || Occurs(command, form.alsoContains[1]);
}

struct VerbRow {
  std::string_view key;
  // A row's forms are tried in order, and any one match counts for the row's key.
  std::vector<Form> forms;
};

// Table V: the verb keys and the spellings that count as each.
const std::vector<VerbRow>& VerbTable() {
  // The same spelling may sit under several keys, and each key is answered on its own. "PUSH DOOR"
  // answers 1 for CLOSE, MOVE and PRESS alike, and "PUT ON HAT" counts for INSERT, PUT and WEAR.
  static const std::vector<VerbRow> table = {
      {"LOOK", {Begins("SEARCH "), Begins("X "), Begins("LOOK "), Begins("EXAM"), Begins("READ ")}},
      {"ENTER", {Begins("ENTER "), Begins("GET IN "), Begins("GET INSI"), Begins("GET INTO")}},
      {"GET",
       {Begins("GET "), Begins("TAKE "), Begins("PICK UP"), Begins("G "), Begins("ACQUI"), Begins("ACQ ")}},
      {"DROP", {Begins("DROP "), Begins("LEAV"), Begins("LOSE ")}},
      {"TALK",
       {Begins("ASK "), Begins("SAY "), Begins("TALK "), Begins("SPEAK"), Begins("WARN "), Begins("TELL ")}},
      {"GIVE",
       {Begins("GIVE "), Begins("TRADE"), Begins("BRIBE"), Begins("OFFER"), Begins("PAY "), Begins("SELL ")}},
      {"SAVE", {Begins("SAVE "), Is("SAVE")}},
      {"LOAD", {Begins("LOAD "), Begins("RESTOR"), Is("LOAD")}},
      {"QUIT", {Is("Q"), Is("EXIT"), Is("QUIT"), Is("STOP"), Is("END")}},
      {"OPEN", {Begins("OPEN "), Begins("PULL ")}},
      {"HYPNOTIZE", {Begins("HYPNOT")}},
      {"UNDO", {Is("UNDO"), Begins("UNDO ")}},
      {"I", {Is("I"), Is("INV"), Is("INVENT"), Is("INVENTORY"), Is("ITEMS"), Is("ITEM")}},
      {"BUY", {Begins("BUY "), Begins("PURCHAS")}},
      {"CLOSE", {Begins("CLOSE "), Begins("PUSH "), Begins("SHUT ")}},
      {"MOVE", {Begins("MOVE "), Begins("PUSH "), Begins("PULL "), Begins("OPEN ")}},
      {"UNLOCK", {Begins("UNLOC"), Begins("UNFAST")}},
      {"LOCK", {Begins("LOCK ")}},
      {"INSERT", {Begins("INSER"), Begins("PUT "), Begins("PLACE ")}},
      {"POUR", {Begins("POUR "), Begins("DUMP "), Begins("EMPTY "), Begins("UNFILL ")}},
      {"PUT", {Begins("PUT "), Begins("PLACE"), Begins("SET "), Begins("INSERT")}},
      {"JUMP", {Begins("JUMP"), Begins("LEAP")}},
      {"SCORE", {Is("SCORE"), Is("POINTS"), Is("POINT")}},
      {"DIG", {Is("DIG"), Begins("DIG ")}},
      {"HELP", {Is("HELP")}},
      {"WAIT", {Is("WAIT"), Is("Z"), Begins("WAIT ")}},
      {"AGAIN", {Is("AGAIN"), Is("G")}},
      {"CLIMB", {Begins("CLIMB "), Begins("GO UP ")}},
      {"EAT", {Begins("EAT "), Begins("SWALLO"), Begins("INGEST "), Begins("INJEST "), Begins("CONSUME")}},
      {"DRINK", {Begins("DRINK"), Begins("SWALLO"), Begins("INGEST "), Begins("INJEST "), Begins("CONSUME")}},
      {"UNPLUG", {Begins("UNPLUG"), Begins("PULL ", {"PLUG", "CORD"}), Begins("REMOV", {"PLUG", "CORD"})}},
      {"WEAR", {Begins("WEAR "), Begins("PUT ON "), Begins("DON ")}},
      {"UNWEAR", {Begins("UNWEAR "), Begins("TAKE OFF "), Begins("DOFF "), Begins("REMOV")}},
      {"INJECT",
       {Begins("SEDATE"), Begins("INJECT"), Begins("SHOOT "), Begins("STICK "), Begins("POKE "),
        Begins("GIVE ", {" SHOT", " INJECT"})}},
      {"PRESS", {Begins("PRESS "), Begins("PUSH "), Begins("TOUCH "), Begins("PUNCH ")}},
      {"REPAIR", {Begins("REPAIR"), Begins("FIX ")}},
      {"THROW", {Begins("THROW "), Begins("TOSS ")}},
      {"TURN",
       {Begins("TURN "), Begins("TWIST "), Begins("ROTATE"), Begins("SPIN "), Begins("SET "),
        Begins("ADJUST")}},
      {"SIT", {Begins("SIT "), Begins("SET "), Begins("RELAX "), Begins("LOUNGE"), Begins("PERCH ")}},
      {"KILL", {Begins("KILL "), Begins("DESTROY"), Begins("ATTACK ")}},
      {"SPRAY", {Begins("SPRAY ")}},
      {"CUT", {Begins("CUT "), Begins("SEVER "), Begins("CHOP ")}},
      {"USE", {Begins("USE ")}},
      {"STUDY", {Begins("STUDY "), Begins("LEARN ")}},
      {"LISTEN", {Is("LISTEN"), Begins("LISTEN "), Begins("HEAR ")}},
      {"SMELL", {Is("SMELL"), Begins("SMELL "), Is("SNIFF"), Begins("SNIFF ")}},
      {"FEEL", {Begins("FEEL "), Begins("STROKE "), Begins("PAT "), Begins("PET ")}},
      {"TASTE", {Begins("TASTE "), Begins("LICK ")}},
      {"RING", {Begins("RING "), Begins("BUZZ ")}},
      {"KNOCK", {Is("KNOCK"), Begins("KNOCK ")}},
      {"LIE",
       {Begins("LIE "), Is("LIE"), Begins("LAY "), Is("SLEEP"), Begins("SLEEP "), Is("REST"), Is("NAP")}},
      {"WALK", {Begins("WALK "), Begins("RUN "), Begins("GO TO "), Begins("HEAD ")}},
      {"KISS", {Begins("KISS "), Begins("HUG "), Begins("CUDDLE ")}},
      {"SHOUT",
       {Is("SHOUT"), Begins("SHOUT "), Is("YELL"), Begins("YELL "), Is("SCREAM"), Begins("SCREAM ")}},
      {"SING", {Is("SING"), Begins("SING "), Is("DANCE"), Begins("DANCE"), Is("HUM"), Is("WHISTLE")}},
      {"PRAY", {Is("PRAY"), Begins("PRAY ")}},
      {"ASKABOUT",
       {Begins("ASK ", {" ABOUT ", " FOR "}), Begins("TALK ", {" ABOUT ", " FOR "}),
        Begins("TELL ", {" ABOUT ", " FOR "}), Begins("SPEAK", {" ABOUT ", " FOR "})}},
      {"SMOKE", {Begins("SMOKE "), Begins("LIGHT ")}},
      {"VERSION", {Is("V"), Is("VER"), Is("VERS"), Is("VERSION")}},
  };
  // The table is a function-local static, built on the first call and shared by every later
  // lookup.
  return table;
}

struct FixtureRow {
  std::string_view key;
  // A leading blank demands a word boundary before the pattern. Patterns without one, such as
  // "RED" or "WATER", match inside any longer word too, so "BORED" names the wire.
  std::vector<std::string_view> patterns;
  // person::kNone marks scenery. A kMan or kWoman row also makes MentionsFixture set the person
  // referent.
  int kind;  // person::
};

// Table F: things of the scenery and the characters, with the substrings that name them.
const std::vector<FixtureRow>& FixtureTable() {
  // Many rows share patterns such as " MAN" or " WOMAN". Each key is tested separately, so "TALK
  // TO MAN" answers 1 for every row that lists " MAN".
  static const std::vector<FixtureRow> table = {
      {"WIRE", {" WIRE", "RED", "BLUE", "GREEN", "BLACK", "GREY", "GRAY", "BROWN"}, person::kNone},
      {"BUGS", {" BUG", " INSEC", " SPIDE"}, person::kNone},
      {"BOMB", {" BOMB", " EXPLO", " WIRE", " TRIGG", " DETON"}, person::kNone},
      {"CABINET", {" CABIN", " YELLOW", " DOOR"}, person::kNone},
      {"CAR", {" CAR", " AUTO", " VEHIC", " WAGON"}, person::kNone},
      {"STATUE", {" STONE", " STATUE", " WALL", " INSET", " ENCLOS", " FOUNT", "BIRDB"}, person::kNone},
      {"SHOCK", {" CHAIR", " SHOCK"}, person::kNone},
      {"FAN", {" FAN", " VENT", " BLADE"}, person::kNone},
      {"DIAL", {" DIAL", " KNOB", " INTENS", " SETTING", " ADJUST"}, person::kNone},
      {"MESSAGE", {" MESSAG", "NOTE", "FLYER"}, person::kNone},
      {"#", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, person::kNone},
      {"PLANT", {" PLANT", " FLOWER", " BUSH", " FLORA", " FOLLIAGE"}, person::kNone},
      {"BUTTON", {" BUTTON", " NUMBER"}, person::kNone},
      {"DUFFEL", {" DUFFEL", " DUFFLE", " BLACK", " BAG", " TAG"}, person::kNone},
      {"APPARATUS",
       {" DEVICE", " FUNNEL", " APPARAT", " APARAT", " SALINE", " SOLUTION", " MACHINE", " CONVERT",
        " RECEPT"},
       person::kNone},
      {"PANEL", {" PANEL"}, person::kNone},
      {"CHAIR", {" CHAIR", " SEAT", " WOODEN"}, person::kNone},
      {"WATER", {"WATER", " LIQUID"}, person::kNone},
      {"ARSENIC", {" ARSENIC", " ARSANIC", " POISON"}, person::kNone},
      {"JESUS", {" MAN", " GUY", " JESUS", " HAROLD", " VAUGHN"}, person::kMan},
      {"JENKINS", {" JENKIN", " WOMAN", " GIRL", " FEMALE", " MISS", " LASS", " LADY"}, person::kWoman},
      {"XAVIER", {" XAVIER", " ONASS", " MAN", " GUY"}, person::kMan},
      {"SANDY", {" SANDY", " WOMAN", " GIRL", " FEMALE", " MISS", " LASS", " LADY"}, person::kWoman},
      {"GUARD", {" GUARD"}, person::kNone},
      {"SOCRATES", {" SOCRAT", " MAN", " MALE", " GUY", " DUDE"}, person::kMan},
      {"NAPOLEON", {" NAPOL", " MAN", " MALE", " GUY", " DUDE"}, person::kMan},
      {"GOAT", {" GOAT", " PAGAN", " DRUID", " MAN", " PEOPLE", " MEN", " GUY"}, person::kMan},
      {"ROB", {" ROB", " BOB", " PSYCHO", " JANIT", " MAN", " GUY"}, person::kMan},
      {"TODD", {" TODD", " MAN", " GUY", " NURSE"}, person::kMan},
      {"KANDI", {" KANDI", " WOMAN", " GIRL", " LADY", " NURSE"}, person::kWoman},
      {"CHUCK", {" CHUCK", " SANDERS", " MAN", " GUY", " HOMICID", " MANIAC"}, person::kMan},
      {"GORDON", {" GORDON", " GORDEN", " GORDY", " MAN", " MALE", " GUY", " DUDE"}, person::kMan},
      {"FRIDGE", {" REFRIG", " REFRIDG", " FRIDGE", " ICEBOX", "FREEZER"}, person::kNone},
      {"TABLE", {" TABLE", " CONFER"}, person::kNone},
      {"DESK", {" DESK", " TABLE"}, person::kNone},
      {"DOOR", {" DOOR", " ENTRAN"}, person::kNone},
      {"CELLDOOR", {" DOOR", " ENTRAN", " CELL"}, person::kNone},
      {"BED", {" BED"}, person::kNone},
      {"MATTRESS", {" MATTR", " SHEET"}, person::kNone},
      {"RUG", {" FLOORMAT", " RUG"}, person::kNone},
      {"SQUID", {" SQUID", " OCTOP", "OCTAP"}, person::kNone},
      {"TRUNK", {" TRUNK"}, person::kNone},
      {"HEYWOOD", {" HEYWOOD", " DJABUZ", " MAN", " GUY"}, person::kMan},
      {"ELLA",
       {" ELLA", " MENTARRY", " MENTERRY", " WOMAN", " GIRL", " FEMALE", " MISS", " LASS", " LADY"},
       person::kWoman},
      {"COMPUTER", {" COMPU", " MONIT", " SCREEN"}, person::kNone},
      {"TRASH", {" TRASH", " CAN", " GARBAGE", " WASTE", " BASKET"}, person::kNone},
      {"BEDPOST", {" BEDPOST", " HEADBO"}, person::kNone},
      {"GRASS", {" GRASS", " WEED"}, person::kNone},
      {"TUB", {" TUB", " WATER", " WHIRL", " HOT ", " HOTTUB"}, person::kNone},
  };
  return table;
}

struct PrepositionRow {
  std::string_view key;
  // Most words carry a blank on both sides, so a word is needed after them. " BEHIND" has no
  // trailing blank, so it also matches when it ends the command.
  std::vector<std::string_view> words;
};

// Table P: the prepositions a handler can ask about.
const std::vector<PrepositionRow>& PrepositionTable() {
  static const std::vector<PrepositionRow> table = {
      {"UNDER", {" UNDER ", " BELOW ", " BENEATH "}},
      {"BEHIND", {" BEHIND"}},
      {"INSIDE", {" INSIDE ", " INTO ", " IN "}},
  };
  return table;
}

// The direction number follows the table: 1 to 4 north, south, east and west, 5 up, 6 down, then 7
// to 10 northeast, southeast, southwest and northwest.
struct MovementRow {
  int direction;
  std::vector<Form> forms;
};

// Table D: the whole commands that move the player, in lower case. Only up and down accept a
// longer command by its beginning.
const std::vector<MovementRow>& MovementTable() {
  // Rows are tried from 1 to 10, and the first matching form decides. "climb" alone is up, while
  // "climb down" misses Is("climb") and reaches Begins("climb d") for 6.
  static const std::vector<MovementRow> table = {
      {1,
       {Is("n"), Is("nor"), Is("north"), Is("go n"), Is("go nor"), Is("go north"), Is("walk n"),
        Is("walk nor"), Is("walk north")}},
      {2,
       {Is("s"), Is("sou"), Is("south"), Is("go s"), Is("go sou"), Is("go south"), Is("walk s"),
        Is("walk sou"), Is("walk south")}},
      {3,
       {Is("e"), Is("eas"), Is("east"), Is("go e"), Is("go eas"), Is("go east"), Is("walk e"), Is("walk eas"),
        Is("walk east")}},
      {4,
       {Is("w"), Is("wes"), Is("west"), Is("go w"), Is("go wes"), Is("go west"), Is("walk w"), Is("walk wes"),
        Is("walk west")}},
      {5, {Is("u"), Is("up"), Begins("go u"), Is("climb"), Begins("climb u")}},
      {6, {Is("d"), Is("down"), Begins("go d"), Begins("climb d")}},
      {7,
       {Is("ne"), Is("northea"), Is("go ne"), Is("northeast"), Is("north east"), Is("go northeast"),
        Is("walk ne"), Is("walk northeast")}},
      {8,
       {Is("se"), Is("southea"), Is("go se"), Is("southeast"), Is("south east"), Is("go southeast"),
        Is("walk se"), Is("walk southeast")}},
      {9,
       {Is("sw"), Is("southwe"), Is("go sw"), Is("southwest"), Is("south west"), Is("go southwest"),
        Is("walk sw"), Is("walk southwest")}},
      {10,
       {Is("nw"), Is("northwe"), Is("go nw"), Is("northwest"), Is("north west"), Is("go northwest"),
        Is("walk nw"), Is("walk northwest")}},
  };
  return table;
}

struct CompassRow {
  int direction;
  // Blanks on both sides mean the word stands alone somewhere in the middle of the command.
  std::array<std::string_view, 3> inner;  // found anywhere in the command
  // These are tested with ends_with, so a leading blank is enough. The diagonal entries accept a
  // shorter spelling here than inner does, such as " northe".
  std::array<std::string_view, 3> final;  // found at its end
};

// Table M: compass directions named as a word inside a command, tested in this order.
constexpr std::array<CompassRow, 8> kCompassTable = {{
    {1, {" n ", " nor ", " north "}, {" n", " nor", " north"}},
    {2, {" s ", " sou ", " south "}, {" s", " sou", " south"}},
    {3, {" e ", " eas ", " east "}, {" e", " eas", " east"}},
    {4, {" w ", " wes ", " west "}, {" w", " wes", " west"}},
    {7, {" ne ", " northea ", " northeast "}, {" ne", " northe", " northeast"}},
    {8, {" se ", " southea ", " southeast "}, {" se", " southe", " southeast"}},
    {9, {" sw ", " southwe ", " southwest "}, {" sw", " southw", " southwest"}},
    {10, {" nw ", " northwe ", " northwest "}, {" nw", " northw", " northwest"}},
}};

struct ColourRow {
  std::string_view pattern;
  // The colour number, 1 to 6 in table order, is what MentionedColour returns.
  int colour;
};

// Table C: colours, tested in this order; the last one named wins.
constexpr std::array<ColourRow, 6> kColourTable = {{
    {" RED", 1},
    {" PURPL", 2},
    {" YELLO", 3},
    {" BLUE", 4},
    {" GREEN", 5},
    {" ORANGE", 6},
}};

// The lookup key is upper-cased, then compared exactly against each row's key. The first equal row
// is returned, or null when there is none, so callers may pass a key in any case.
template <typename Row>
const Row* FindRow(const std::vector<Row>& table, std::string_view key) {
  const std::string upper = UpperCase(key);
  for (const Row& row : table)
    if (row.key == upper) return &row;
  return nullptr;
}

// Whether a fixture's pattern occurs in the command other than inside a longer name of an
// object: the hot tub's WATER is not in "water gun".
bool PatternStands(Game& g, const std::string& upper, std::string_view pattern) {
  // A leading blank is part of the pattern but not of the name. The span handed on therefore
  // starts after it: " WATER" found at 4 in "FILL WATER GUN" gives the span 5 to 10.
  const size_t lead = pattern.starts_with(' ') ? 1 : 0;
  // Every occurrence is tried, with the next search starting one past the last, so overlapping
  // occurrences are seen too. The first one that stands settles the answer.
  for (size_t at = upper.find(pattern); at != std::string::npos; at = upper.find(pattern, at + 1))
    if (!InsideObjectName(g, upper, at + lead, at + pattern.size())) return true;
  // False both when the pattern never occurs and when every occurrence lies within an object's
  // name.
  return false;
}

}  // namespace

// This is used only to check a key's existence, so the same case-insensitive lookup as the
// recognisers applies.
bool IsKnownVerbKey(std::string_view key) { return FindRow(VerbTable(), key) != nullptr; }

bool IsKnownFixtureKey(std::string_view key) { return FindRow(FixtureTable(), key) != nullptr; }

// The command is upper-cased before matching, so callers may pass any case. An unknown verb key
// answers 0 rather than failing.
int IsVerb(Game& /*unused*/, const std::string& command, const std::string& verbKey) {
  const VerbRow* row = FindRow(VerbTable(), verbKey);
  if (row == nullptr) return 0;
  const std::string upper = UpperCase(command);
  for (const Form& form : row->forms)
    if (Matches(form, upper)) return 1;
  return 0;
}

// Every row of Table V is tried through IsVerb, and the first key whose forms match ends the
// search with true.
bool StartsWithVerb(Game& g, const std::string& command) {
  for (const VerbRow& row : VerbTable())
    if (IsVerb(g, command, std::string(row.key)) == 1) return true;
  return false;
}

// The referent is set only on success, to the object's first synonym; a miss leaves the pronoun as
// it was.
int MentionsObject(Game& g, const std::string& command, int object) {
  if (!NamesObject(g, UpperCase(command), object)) return 0;
  SetPronounReferent(g, ObjectSynonym(g, object, 1));
  return 1;
}

// Objects are tried in number order, so when a command names several objects the lowest-numbered
// one is returned. 0 means none was named.
int FindMentionedObject(Game& g, const std::string& command) {
  // A word at the very start of the command is normally the verb, so the search begins at
  // the second character.
  const std::string upper = UpperCase(command);
  // Object numbers run from 1 to ObjectCount(g), matching the 1-based object tables.
  for (int object = 1; object <= ObjectCount(g); ++object) {
    if (NamesObject(g, upper, object, false, 1)) {
      SetPronounReferent(g, ObjectSynonym(g, object, 1));
      return object;
    }
  }
  return 0;
}

// The row's patterns are tried in order, and the first one that stands outside an object name
// decides. An unknown key answers 0 and sets no referent.
int MentionsFixture(Game& g, const std::string& command, const std::string& fixtureKey) {
  const FixtureRow* row = FindRow(FixtureTable(), fixtureKey);
  if (row == nullptr) return 0;
  const std::string upper = UpperCase(command);
  for (std::string_view pattern : row->patterns) {
    if (PatternStands(g, upper, pattern)) {
      // The key itself becomes the referent, not the word the player typed.
      const std::string key(row->key);
      // Only a character row sets the person referent, together with its kind. Scenery sets just
      // the pronoun.
      if (row->kind != person::kNone) SetPersonReferent(g, key, row->kind);
      SetPronounReferent(g, key);
      return 1;
    }
  }
  return 0;
}

// This is a plain substring test on the upper-cased command. The blanks inside each word are the
// only boundary check.
int HasPreposition(Game& /*unused*/, const std::string& command, const std::string& prepositionKey) {
  const PrepositionRow* row = FindRow(PrepositionTable(), prepositionKey);
  if (row == nullptr) return 0;
  const std::string upper = UpperCase(command);
  for (std::string_view word : row->words)
    if (Occurs(upper, word)) return 1;
  return 0;
}

// No case conversion is made here, because Table D is lower case and is matched exactly against
// the command as passed.
int MovementDirection(Game& /*unused*/, const std::string& command) {
  // The command arrives in lower case; upper-case words put in by pronoun substitution or a
  // rewrite never count as a movement.
  for (const MovementRow& row : MovementTable())
    for (const Form& form : row.forms)
      if (Matches(form, command)) return row.direction;
  return 0;
}

// The command is lower-cased to meet Table M's spellings.
int MentionedDirection(Game& /*unused*/, const std::string& command) {
  std::string lower = LowerCase(command);
  // A closing full stop, question mark, digit or blank does not hide a final direction word.
  if (!lower.empty() && static_cast<unsigned char>(lower.back()) < 65) lower.pop_back();
  const std::string_view text = lower;
  // Row order decides: in "look north east" row 1's inner " north " is found before row 7 is
  // reached, so the answer is 1, not 7. Up and down are not in this table, so they are never
  // returned here.
  for (const CompassRow& row : kCompassTable) {
    for (size_t i = 0; i < row.inner.size(); ++i)
      if (Occurs(text, row.inner[i]) || text.ends_with(row.final[i])) return row.direction;
  }
  return 0;
}

// The last matching row in table order wins, not the last colour in the command. "CUT BLUE THEN
// RED" matches " RED" and then " BLUE", so it returns 4.
int MentionedColour(Game& /*unused*/, const std::string& command) {
  const std::string upper = UpperCase(command);
  // The result stays 0 when no colour pattern occurs.
  int colour = 0;
  for (const ColourRow& row : kColourTable)
    if (Occurs(upper, row.pattern)) colour = row.colour;
  return colour;
}

}  // namespace qv
