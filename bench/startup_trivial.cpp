// The least a program costs to start and end: the yardstick of the
// engine's start-up, built into the engine program's directory.
int main() { return 0; }
