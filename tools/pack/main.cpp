// quorvex-pack: builds, unpacks, lints and renders the game data.
#include <cstdio>

int main() {
  std::puts("quorvex-pack: not written yet");
  return 0;
}
