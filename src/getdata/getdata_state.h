// State of the getdata subsystem that lives for the whole run: the open message database with its section index, and the current room exits.
#pragma once

namespace qv {

struct GetdataState {};

}  // namespace qv
