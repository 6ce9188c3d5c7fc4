// Fails the test when the game logged an error that the test did not expect.
#pragma once

#include <string>
#include <vector>

namespace lollimar {

class LogCheck {
 public:
  LogCheck();
  LogCheck(const LogCheck&) = delete;
  LogCheck& operator=(const LogCheck&) = delete;
  ~LogCheck();

  // An error holding this text must have been logged by the end of the test.
  void ExpectError(std::string part) { expected_.push_back(std::move(part)); }

 private:
  std::vector<std::string> expected_;
};

// Whether an entry of any level, logged since the LogCheck was made, holds the text.
bool Logged(const std::string& part);

}  // namespace lollimar
