// Speech through speech-dispatcher, the service Linux screen readers speak through, so the
// player's own voice, rate and language settings apply. Its client library is loaded only when
// speech is turned on, so a game played without speech never loads it.
#pragma once

#include <memory>
#include <string>

#include "frontends/reader/narrator.h"

namespace qv {

// A connection to speech-dispatcher (started on demand where the system allows it); null with
// the reason in why when the library is missing or the service cannot be reached.
std::unique_ptr<SpeechOutput> OpenSpeechDispatcher(std::string& why);

}  // namespace qv
