// The asylum's map and the texts that answer a way leading nowhere.
#pragma once

#include <vector>

#include "getdata/required_messages.h"

namespace qv {

// Every (section, key) that a refused move can fetch, for the data compiler's lint.
std::vector<MessageRef> ExitRefusalMessages();

}  // namespace qv
