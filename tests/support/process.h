// Another program, run by a test. It is killed if it is still running when this ends.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "playtest/temporary_folder.h"

namespace lollimar {

class Process {
 public:
  // To change its environment, begin the command with "env".
  explicit Process(std::vector<std::string> command, const std::string& input = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  // Both give the exit code, or 128 and the signal that ended it.
  int Wait();
  int Stop(int signal);

  pid_t id() const { return id_; }

  // What it has written so far.
  std::string output() const;
  std::string errors() const;

 private:
  playtest::TemporaryFolder streams_;
  pid_t id_;
  std::optional<int> exitCode_;
};

// Tries until the condition holds; by default for as long as even a very busy machine could need.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::seconds limit = std::chrono::seconds(60));

std::string ReadFile(const std::filesystem::path& file);

}  // namespace lollimar
