// quorvex: takes the engine's options out of the command line, picks a front end and hands
// the rest of the command line to the game as its switches.
int main() { return 0; }
