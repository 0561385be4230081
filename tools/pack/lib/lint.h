// Checking the sources of the message database before they are packed.
#pragma once

#include <vector>

#include "getdata/required_messages.h"
#include "message_sources.h"

namespace qv::pack {

// The faults of the sources, by file and line:
// - a required text missing from its section, or empty;
// - key, label and condition lines: blanks before ":" or "/", a key defined twice in a
//   section, a test whose number, operator or value is malformed, a tag not in upper case, a
//   block end without its test, a block not closed before the text ends, a block end written
//   as a key line;
// - a section that opens with lines other than a key line after a section that does not end
//   with a key line of its own: the text or rule block being read runs on into those lines;
// - rule blocks: every room and the global rules have one, and every rule line has six words
//   naming a verb, fixtures and an object the engine knows and a reply key of its section;
// - the walkthrough is present and holds no line beginning with ":";
// - the phrase section, when present, holds only comments and rows the engine reads.
std::vector<SourceProblem> LintMessages(const MessageSources& sources,
                                        const std::vector<MessageRef>& required);

// The faults of the phrase section alone (one part of LintMessages), which the build checks too:
// the engine passes over a row it cannot read, and the build must not let one go unseen.
std::vector<SourceProblem> LintPhrases(const MessageSources& sources);

}  // namespace qv::pack
