// Reading Options from the command line, and the way a program of ours reports that it cannot run.
#pragma once

#include <functional>
#include <string>

#include "app/options.h"

namespace CLI {
class App;
}

namespace lollimar {

// Runs `body` as a program's main function. An exception that leaves it becomes one line on
// standard error, which `alsoShow` is then given, and a non-zero exit code.
int RunProgram(const char* name, const std::function<int()>& body,
               const std::function<void(const std::string&)>& alsoShow = {});

// Reads the shared options, and any others that `addOptions` declares. Empty when --help or
// --version has been answered; throws for anything wrong.
std::optional<Options> ReadCommandLine(int argc, char** argv, const std::string& name,
                                       const std::string& description,
                                       const std::function<void(CLI::App&)>& addOptions = {});

}  // namespace lollimar
