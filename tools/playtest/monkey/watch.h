// What must hold after every step of the game, whatever is done to it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "profile/user_profile.h"

namespace lollimar {
enum class Limitation;
}  // namespace lollimar

namespace lollimar::playtest {

// Throws a Failure when `now` lacks a level, a star or a best score that `before` had.
void RequireProgressKept(const UserProfile& before, const UserProfile& now);

// It outlasts the runs that it watches, so it also sees what a restart loses.
class Watch {
 public:
  Watch();

  // Throws a Failure that names the violation.
  void AfterStep();

  double minutes() const;
  const std::string& page() const { return page_; }
  const std::set<std::string>& pages() const { return pages_; }
  int wins() const { return wins_; }
  int purchases() const { return purchases_; }

 private:
  void NotePage();
  void NoteAttempt();
  void CheckLog() const;
  void CheckProfile();
  void CheckBoardAnswers();

  int errorsBefore_;
  std::int64_t steps_ = 0;
  std::string page_;
  std::set<std::string> pages_;
  UserProfile profile_;  // as of its last change
  int wins_ = 0;
  int purchases_ = 0;
  int boardEvents_ = 0;
  std::int64_t boardAliveAt_ = 0;
  std::optional<Limitation> attemptLimitation_;  // of the latest attempt
};

}  // namespace lollimar::playtest
