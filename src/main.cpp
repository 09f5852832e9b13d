// Entry point of the game's program; everything else is in src/platform.
#include "platform/run_session.h"

int main(int argc, char** argv) { return platform::runProgram(argc, argv); }
