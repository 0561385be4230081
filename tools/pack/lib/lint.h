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
//   as a key line, lines before a section's first key line (they run on from the previous
//   section's last text);
// - rule blocks: every room and the global rules have one, and every rule line has six words
//   naming a verb, fixtures and an object the engine knows and a reply key of its section;
// - the walkthrough is present, holds no line beginning with ":", and no text runs on into it.
std::vector<SourceProblem> LintMessages(const MessageSources& sources,
                                        const std::vector<MessageRef>& required);

}  // namespace qv::pack
