// A current time that the player cannot move by setting the device's clock: the server's, carried
// forward by the real time that has passed since it was fetched.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/scene.h"
#include "engine/data/date_time.h"

namespace lollimar {

class InternetTime : public Component {
 public:
  using Callback = std::function<void(std::optional<Instant>)>;

  static inline LazyHandle<InternetTime> main;

  bool _autoGetInternetTime = false;  // fetch at creation, and whenever the focus comes back

  // Tries up to six times, ever more slowly, and calls back once for each reply. A call made while
  // another is still trying is dropped.
  static void GetInternetTime(Callback callback);
  // None until a fetch succeeds, and again after one fails.
  static std::optional<Instant> InternetDateTime();

 private:
  void OnCreate() override;
  void OnFocus(bool focused) override;

  void Refresh();
  Routine Fetching(Callback callback);

  std::optional<Instant> fetched_;
  double fetchedAtSeconds_ = 0;  // on the monotonic clock
  bool _timeRequestProcessing = false;
};

}  // namespace lollimar
