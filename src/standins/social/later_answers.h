// How the social and sharing stand-ins answer: never before the next step, and as they are told to.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "standins/social/stand_in_dialog.h"

namespace lollimar {

class LaterAnswers {
 public:
  enum class Outcome { AskPlayer, Succeed, Fail, Cancel, Silent };

  void Add(std::function<void()> answer) { waiting_.push_back(std::move(answer)); }

  // The answer is given Succeed, Fail or Cancel, or is never called.
  void Add(Outcome planned, const StandInDialog& question, std::function<void(Outcome)> answer) {
    if (planned == Outcome::Silent) return;
    if (planned != Outcome::AskPlayer) return Add([planned, answer] { answer(planned); });
    question.Show([this, answer](bool accepted) {
      Add([accepted, answer] { answer(accepted ? Outcome::Succeed : Outcome::Cancel); });
    });
  }

  void Deliver() {
    if (waiting_.empty()) return;
    for (const auto& answer : std::exchange(waiting_, {})) answer();
  }

 private:
  std::vector<std::function<void()>> waiting_;
};

}  // namespace lollimar
