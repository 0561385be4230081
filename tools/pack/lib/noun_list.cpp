#include "noun_list.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "basic/classic_numbers.h"
#include "database_writer.h"
#include "game.h"
#include "getdata/getdata.h"
#include "parser/noun_reading.h"
#include "parser/parser.h"
#include "platform/null_platform.h"
#include "textlib/textlib.h"

namespace qv::pack {

namespace fs = std::filesystem;

namespace {

constexpr int kFirstRoom = 1;
constexpr int kLastRoom = 36;
constexpr int kRefusals = 38;
constexpr int kNotes = 39;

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

bool IsKeyLine(const std::string& line) { return !line.empty() && line[0] == ':'; }

// Adds the nouns of a room's list, read as the engine reads it: its lines joined with a blank,
// cut at the commas. lineAt gives the source line of each character.
void ReadNouns(const std::string& text, const std::vector<int>& lineAt, int room, const std::string& file,
               NounList& list, std::vector<SourceProblem>& problems) {
  for (size_t from = 0; from < text.size();) {
    const size_t comma = std::min(text.find(',', from), text.size());
    const std::string noun = LowerCase(TrimBlanks(text.substr(from, comma - from)));
    const size_t first = text.find_first_not_of(' ', from);
    const int line = lineAt[std::min(first, comma == text.size() ? text.size() - 1 : comma)];
    if (!noun.empty())
      list.rooms[room].push_back({noun, line});
    else if (comma < text.size())
      problems.push_back({file, line, "an empty noun in the list of room " + std::to_string(room)});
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

// A new game, in the text display, in the room; with every object carried when asked.
struct LookGame {
  LookGame(const std::string& dataDir, int room, bool everythingCarried) : g(pc) {
    pc.SetDataDir(dataDir);
    pc.SetSaveDir(dataDir);
    g.settings.DisplayMode = display::kText;
    g.settings.DescWidth = 79;
    g.settings.MsgWidth = 79;
    g.settings.MusicOn = 0;
    g.settings.ShowIntro = 0;
    StartNewGame(g);
    if (everythingCarried)
      for (int object = 1; object <= ObjectCount(g); ++object) SetObjectLocation(g, object, loc::kCarried);
    CopyStateForUndo(g);
    SetCurrentRoom(g, room);
  }
  // What the game prints for LOOK AT the noun.
  std::string Look(const std::string& noun) {
    const size_t before = pc.Transcript().size();
    // A look that ends the game, or waits for an answer nobody gives, answers in its own way.
    try {
      if (DispatchCommand(g, "look at " + noun).outcome == CommandOutcome::kEnding) return "(the game ended)";
    } catch (const ProgramEnded&) {
      return "(the game ended)";
    }
    return Flattened(pc.Transcript().substr(before));
  }
  std::string Text(int section, const std::string& key) {
    return Flattened(StripColorCodes(GetMessage(g, section, key)));
  }
  NullPlatform pc;
  Game g;
};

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

NounList ReadNounList(const MessageSources& sources, std::vector<SourceProblem>& problems) {
  NounList list;
  for (int room = kFirstRoom; room <= kLastRoom; ++room) {
    const auto found = sources.sections.find(room);
    if (found == sources.sections.end()) continue;
    const SectionSource& source = found->second;
    list.files[room] = source.file;
    const auto key =
        std::ranges::find_if(source.lines, [](const std::string& l) { return UpperCase(l) == ":NOUNS"; });
    if (key == source.lines.end()) {
      problems.push_back({source.file, 0, "room " + std::to_string(room) + " has no NOUNS list"});
      continue;
    }
    std::string text;
    std::vector<int> lineAt;
    for (auto at = key + 1; at != source.lines.end() && !IsKeyLine(*at); ++at) {
      const int line = static_cast<int>(at - source.lines.begin()) + 1;
      if (at->starts_with("/")) {
        problems.push_back(
            {source.file, line, "a condition line in the NOUNS list of room " + std::to_string(room)});
        continue;
      }
      if (!text.empty()) text += ' ';
      text += *at;
      lineAt.resize(text.size(), line);
    }
    ReadNouns(text, lineAt, room, source.file, list, problems);
  }
  return list;
}

std::vector<SourceProblem> LintNouns(const MessageSources& sources, const NounList& nouns) {
  std::vector<SourceProblem> problems;
  const PackedGameData data(sources);
  if (data.dir.empty()) {
    problems.push_back({sources.folder, 0, "no scratch folder to play the nouns in"});
    return problems;
  }
  for (const auto& [room, listed] : nouns.rooms) {
    const std::string& file = nouns.files.at(room);
    for (const ListedNoun& entry : listed) {
      const std::string where = "room " + std::to_string(room) + ": LOOK AT " + UpperCase(entry.noun);
      // Each look on a game of its own: a look can bring things into play, or end the game.
      LookGame plain(data.dir, room, false);
      const std::string refusal = plain.Text(kRefusals, "NOLOOK");
      const std::string reply = plain.Look(entry.noun);
      if (reply.empty() || reply.find(refusal) != std::string::npos)
        problems.push_back({file, entry.line, where + " gets no text of its own"});
      LookGame laden(data.dir, room, true);
      const std::string carried = laden.Look(entry.noun);
      for (int object = 1; object <= ObjectCount(laden.g); ++object) {
        const std::string text = laden.Text(kNotes, "ITEM" + std::to_string(object));
        if (!text.empty() && carried.find(text) != std::string::npos &&
            !NounNamesObject(laden.g, entry.noun, object))
          problems.push_back(
              {file, entry.line,
               where + " with everything carried gets the text of the " + ObjectName(laden.g, object)});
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
        problems.push_back({source.file, 0,
                            "room " + std::to_string(section) + " highlights \"" + phrase +
                                "\" but lists none of its nouns"});
      }
    }
  }
  return problems;
}

}  // namespace qv::pack
