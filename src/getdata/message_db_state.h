// The message database as it is kept open: the file and its section index.
#pragma once

namespace qv {

struct MessageDbState {};

}  // namespace qv
