#include "noun_list.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "basic/classic_numbers.h"
#include "database_writer.h"
#include "frontends/headless/headless_platform.h"
#include "game.h"
#include "getdata/getdata.h"
#include "parser/parser.h"
#include "textlib/textlib.h"

namespace qv::pack {

namespace fs = std::filesystem;

namespace {

constexpr int kFirstRoom = 1;
constexpr int kLastRoom = 36;
constexpr int kRefusals = 38;

// Runs of blanks and line ends become one blank, so that a wrapped reply compares with its text.
std::string Flattened(std::string_view text) {
  std::string flat;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\r';
    if (blank && (flat.empty() || flat.back() == ' ')) continue;
    flat += blank ? ' ' : c;
  }
  return TrimBlanks(flat);
}

void ReadNounLine(const std::string& text, int line, NounList& list, std::vector<SourceProblem>& problems) {
  const size_t colon = text.find(':');
  int room = 0;
  const std::string number = colon == std::string::npos ? "" : TrimBlanks(text.substr(0, colon));
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), room);
  if (number.empty() || error != std::errc() || end != number.data() + number.size()) {
    problems.push_back({list.file, line, "expected \"ROOM: noun, noun, ...\""});
    return;
  }
  if (room < kFirstRoom || room > kLastRoom) {
    problems.push_back({list.file, line, "room " + std::to_string(room) + " is not a room of the game"});
    return;
  }
  std::string rest = text.substr(colon + 1);
  for (size_t from = 0; from <= rest.size();) {
    const size_t comma = std::min(rest.find(',', from), rest.size());
    const std::string noun = LowerCase(TrimBlanks(rest.substr(from, comma - from)));
    if (noun.empty())
      problems.push_back({list.file, line, "an empty noun in the list of room " + std::to_string(room)});
    else
      list.rooms[room].push_back({noun, line});
    from = comma + 1;
  }
}

// A folder of its own holding the database packed from the sources; removed with the checker.
struct PackedGameData {
  explicit PackedGameData(const MessageSources& sources) {
    std::string pattern = (fs::temp_directory_path() / "quorvex-nouns-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    dir = pattern;
    std::ofstream(dir + "/QUORVEX1.DAT", std::ios::binary) << BuildMessageDatabase(LinesOf(sources));
  }
  ~PackedGameData() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
  PackedGameData(const PackedGameData&) = delete;
  PackedGameData& operator=(const PackedGameData&) = delete;
  std::string dir;
};

// What a new game, in the text display, prints for LOOK AT the noun in the room.
std::string LookReply(const std::string& dataDir, int room, const std::string& noun, std::string& refusal) {
  HeadlessPlatform pc;
  pc.SetDataDir(dataDir);
  pc.SetSaveDir(dataDir);
  Game g{pc};
  g.settings.DisplayMode = display::kText;
  g.settings.DescWidth = 79;
  g.settings.MsgWidth = 79;
  g.settings.MusicOn = 0;
  g.settings.ShowIntro = 0;
  StartNewGame(g);
  CopyStateForUndo(g);
  SetCurrentRoom(g, room);
  refusal = Flattened(StripColorCodes(GetMessage(g, kRefusals, "NOLOOK")));
  const size_t before = pc.Transcript().size();
  // A look that ends the game, or waits for an answer nobody gives, answers in its own way.
  try {
    if (DispatchCommand(g, "look at " + noun).outcome == CommandOutcome::kEnding) return "(the game ended)";
  } catch (const ProgramEnded&) {
    return "(the game ended)";
  }
  return Flattened(pc.Transcript().substr(before));
}

// The phrases a description highlights for the player to look at: "`%...`". A phrase in capitals
// is the wording of a sign or a label, read rather than looked at, and is left out.
std::vector<std::string> HighlightedPhrases(const std::vector<std::string>& lines) {
  std::string text;
  bool inDescription = false;
  for (const std::string& line : lines) {
    if (!line.empty() && line[0] == ':')
      inDescription = UpperCase(line) == ":DESCRIPTION";
    else if (inDescription && !line.starts_with("/"))
      text += line + " ";
  }
  std::vector<std::string> phrases;
  for (size_t at = text.find("`%"); at != std::string::npos; at = text.find("`%", at + 2)) {
    const size_t end = text.find('`', at + 2);
    const std::string phrase = text.substr(at + 2, end == std::string::npos ? end : end - at - 2);
    if (phrase != UpperCase(phrase)) phrases.push_back(LowerCase(phrase));
  }
  return phrases;
}

}  // namespace

NounList ReadNounList(const std::string& dataDir, std::vector<SourceProblem>& problems) {
  NounList list;
  list.file = (fs::path(dataDir) / kNounListFile).string();
  std::ifstream in(list.file);
  if (!in) {
    problems.push_back({list.file, 0, "cannot read the list of nouns"});
    return list;
  }
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (TrimBlanks(text).empty() || text.starts_with('#')) continue;
    ReadNounLine(text, line, list, problems);
  }
  return list;
}

std::vector<SourceProblem> LintNouns(const MessageSources& sources, const NounList& nouns) {
  std::vector<SourceProblem> problems;
  const PackedGameData data(sources);
  if (data.dir.empty()) {
    problems.push_back({nouns.file, 0, "no scratch folder to play the nouns in"});
    return problems;
  }
  for (const auto& [room, listed] : nouns.rooms) {
    for (const ListedNoun& entry : listed) {
      std::string refusal;
      const std::string reply = LookReply(data.dir, room, entry.noun, refusal);
      if (reply.empty() || reply.find(refusal) != std::string::npos) {
        problems.push_back({nouns.file, entry.line,
                            "room " + std::to_string(room) + ": LOOK AT " + UpperCase(entry.noun) +
                                " gets no text of its own"});
      }
    }
  }
  for (const auto& [section, source] : sources.sections) {
    if (section < kFirstRoom || section > kLastRoom) continue;
    const auto found = nouns.rooms.find(section);
    for (const std::string& phrase : HighlightedPhrases(source.lines)) {
      bool named = false;
      if (found != nouns.rooms.end()) {
        for (const ListedNoun& entry : found->second)
          named = named || phrase.find(entry.noun) != std::string::npos;
      }
      if (!named) {
        problems.push_back({nouns.file, 0,
                            "room " + std::to_string(section) + " highlights \"" + phrase +
                                "\" but lists none of its nouns"});
      }
    }
  }
  return problems;
}

}  // namespace qv::pack
