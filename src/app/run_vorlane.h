#pragma once
// The program's run, from the application object to the end of its event
// loop: what `main` does, and what a test starts as a process of its own.

#include <functional>

namespace vorlane {

class Application;

// Runs Vorlane with the program's arguments and returns its exit code.
// `started`, when given, runs once the windows are up and the start-up steps
// are done, just before the event loop.
int runVorlane(int argc, char** argv, const std::function<void(Application&)>& started = {});

}  // namespace vorlane
