// Turns the bytes a terminal sends for key presses into the PC's keys: printable characters
// as themselves (UTF-8 letters as their CP437 byte, or dropped when the PC has none), Enter
// 13, Backspace 8, Tab 9, Escape 27, and the terminal's escape sequences for the cursor and
// editing keys as the two-character extended keys ("\0" + scan code). Typed letters are
// always just letters: only an escape sequence makes an extended key. Mouse reports (the SGR
// form, "ESC [ < b ; x ; y M") make no key; a wheel notch among them is told in `wheel`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

struct DecodedKey {
  std::string key;    // the PC key; empty when the bytes make no key (they are dropped)
  size_t length = 0;  // bytes used; 0 when the bytes so far could still grow into a longer key
  int wheel = 0;      // a mouse wheel notch reported instead of a key: 1 towards the player, -1 away
};

// Decodes the first key at the front of `bytes`. When `complete` is true no more bytes are
// coming soon, so a lone ESC is the Escape key and a cut-off sequence is dropped.
DecodedKey DecodeTerminalKey(std::string_view bytes, bool complete);

}  // namespace qv
