/*
 * Carries out what the game would hand to other apps by saving files, writing to the log and
 * recording the calls. A share is planned through LaterAnswers and saved when its answer is
 * delivered in Poll, so the files appear no earlier than the result is known.
 */
#include "standins/social/other_apps.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/services/localization.h"

namespace lollimar {

void SavedSharing::Share(Target /*target*/, const Content& content,
                         std::function<void(Result)> done) {
  using Outcome = LaterAnswers::Outcome;
  const StandInDialog question{Translate("Share/Title"), content.text, Sprite(content.image),
                               Translate("Share/Title")};
  // The content and the callback are copied, since the caller's may be gone by the time the answer
  // is delivered.
  answers_.Add(outcome, question, [this, content, done](Outcome answer) {
    if (answer == Outcome::Cancel) return done(Result::Cancelled);
    done(answer == Outcome::Succeed ? Save(content) : Result::Failed);
  });
}

SavedSharing::Result SavedSharing::Save(const Content& content) {
  const auto nameOf = [](int number) { return fmt::format("shares/{}", number); };
  int number = 1;
  while (files_.Read(nameOf(number) + ".txt")) ++number;
  // The text file alone marks a number as taken: with 1.txt and 2.txt there, this share is number
  // 3. It is written last, so a share that fails midway leaves its number free for the next.
  const std::string text = nameOf(number) + ".txt";
  const std::string picture = nameOf(number) + ".png";
  if (content.image && !files_.Write(picture, pictures_.EncodePng(*content.image))) {
    return Result::Failed;
  }
  if (!files_.Write(text, content.text + "\n")) return Result::Failed;

  const std::string where = files_.Location(content.image ? picture : text);
  Log::Info("Sharing stand-in: saved as {}", where);
  const StandInDialog notice{.title = Translate("StandIn/SharedTitle"),
                             .text = Translate("StandIn/SharedText"),
                             .picture = Sprite(content.image),
                             .path = where};
  // Nobody waits for this dialog, and the share counts as done whatever the player does with it.
  notice.Show({});
  return Result::Shared;
}

void LoggedStoreReview::RequestReview() {
  ++requests;
  Log::Info("Review stand-in: the store was asked for its review form");
}

std::optional<LoggedAndroidBridge::Intent> LoggedAndroidBridge::GetLaunchIntentForPackage(
    const std::string& package) {
  if (failing) throw std::runtime_error("the stand-in was told to fail");
  if (!installed.contains(package)) return std::nullopt;
  return Intent{package};
}

void LoggedAndroidBridge::StartActivity(const Intent& intent) {
  Log::Info("Android stand-in: {} was started", intent.package);
  started.push_back(intent.package);
}

}  // namespace lollimar
