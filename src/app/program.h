#pragma once
// The real program from its application object to the end of its event loop:
// the services, the windows and the load of the main window.
#include "app/command_line.h"

#include <functional>

namespace velmora {

class App;

// beforeLoad: shown the game just before the load of its main window, so that
// a bench can watch the real start-up as it runs; the real program needs none.
int runProgram(int& argc, char** argv, const CommandLine& line, const std::function<void(App&)>& beforeLoad = {});

}  // namespace velmora
