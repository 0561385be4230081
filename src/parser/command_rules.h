// Command rules: replies that the message database gives to commands no handler deals with,
// each rule naming a verb, a preposition, two fixtures and a carried object. The same reader
// copies the walkthrough stored in the database into a plain text file.
#pragma once

namespace qv {

// The walkthrough file, written into the save folder when it is not there yet.
inline constexpr const char* kWalkthroughFile = "QUORVEX.SOL";

}  // namespace qv
