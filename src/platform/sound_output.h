// Where a front end sends the synthesizer writes and key clicks to be heard: the live sound
// device, kept behind this interface so that front ends need not know it is SDL's.
#pragma once

#include <cstdint>

namespace qv {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Game thread only.
  virtual void OplWrite(uint8_t reg, uint8_t value) = 0;
  virtual void KeyClick() = 0;
  // Game thread, whenever the game waits: a device that has had nothing to play for a while is
  // let go until the next write or click, so that a quiet game costs no audio thread.
  virtual void Idle() = 0;
};

}  // namespace qv
