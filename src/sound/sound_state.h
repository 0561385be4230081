// State of the sound subsystem that lives for the whole run: the synthesizer register tables and the current octave.
#pragma once

namespace qv {

struct SoundState {};

}  // namespace qv
