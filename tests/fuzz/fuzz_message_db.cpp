// The message database reader over arbitrary file bytes: GetMessage and the command-rule reader
// with an arbitrary section and key. The first line of the input is "SECTION KEY", the rest is
// the file. When the rest begins with the line "#lines", what follows are lines as they read
// after descrambling ("=N" starts section N), written into a well-formed file first, so that
// the fuzzer reaches the condition lines and rule blocks through the scrambling. Lookups may
// find nothing, but must never read outside the file or crash.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "database_writer.h"
#include "fuzz_game.h"
#include "getdata/getdata.h"
#include "getdata/message_db.h"
#include "parser/parser.h"

namespace {

std::string DatabaseOf(std::string_view rest) {
  constexpr std::string_view kLinesMark = "#lines\n";
  if (!rest.starts_with(kLinesMark)) return std::string(rest);
  rest.remove_prefix(kLinesMark.size());
  std::map<int, std::vector<std::string>> sections;
  int section = 0;
  while (!rest.empty()) {
    const std::string_view line = qv::fuzz::FirstLine(rest);
    int number = 0;
    const auto [end, error] =
        std::from_chars(line.data() + std::min<size_t>(1, line.size()), line.data() + line.size(), number);
    if (line.starts_with('=') && error == std::errc() && number >= 0 && number <= 42)
      section = number;
    else
      sections[section].emplace_back(line);
  }
  return qv::pack::BuildMessageDatabase(sections);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view head = qv::fuzz::FirstLine(input);
  int section = 0;
  const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), section);
  const std::string key(end < head.data() + head.size()
                            ? std::string_view(end + 1, head.data() + head.size() - end - 1)
                            : std::string_view());

  qv::fuzz::FuzzGame f;
  qv::StartNewGame(f.g);
  const std::string database = DatabaseOf(input);
  qv::fuzz::WriteFile(f.Path(qv::kMessageDatabaseFile), database);
  if (!qv::MessageDatabasePresent(f.g)) __builtin_trap();

  const std::string text = qv::GetMessage(f.g, section, key);
  if (text.size() > database.size() * 2 + 1) __builtin_trap();  // every character comes from the file
  qv::GetMessage(f.g, section, "SUPPORT");
  qv::ApplyCommandRules(f.g, section, key);
  // The walkthrough reader copies whatever section 41 holds.
  qv::ApplyCommandRules(f.g, qv::section::kWalkthrough, key);
  return 0;
}
