// What the ad networks' stand-ins share: answers that wait for the next step, and the outcomes
// that a test can choose for them.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace lollimar {

class AdNetworkStandIn {
 public:
  enum class Outcome { Succeed, Fail, Cancel, Silent };

  // Anything but Succeed keeps the SDK from ever reporting that it is up.
  Outcome starting = Outcome::Succeed;
  // A cancelled load reads as a failed one.
  Outcome loading = Outcome::Succeed;
  // A cancelled video opens and is closed at once. Banners show on Succeed only.
  Outcome showing = Outcome::Succeed;
  // Off, a video leaves the screen without the game ever hearing how it ended.
  bool reportsEndings = true;

  void SetOutcome(Outcome all) { starting = loading = showing = all; }

 protected:
  void Later(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

  void AnswerLoad(std::function<void(bool loaded)> answer) {
    if (loading == Outcome::Silent) return;
    Later([answer = std::move(answer), loaded = loading == Outcome::Succeed] { answer(loaded); });
  }

  void Deliver() {
    if (answers_.empty()) return;
    for (const auto& answer : std::exchange(answers_, {})) answer();
  }

 private:
  std::vector<std::function<void()>> answers_;
};

}  // namespace lollimar
