// A stand-in rewarded video. It covers the game for a few seconds and then closes by itself; its
// buttons are "VisitAdvertiser" and "Close".
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace lollimar {

class Rect;

class StandInVideo : public Component {
 public:
  static constexpr float kLengthSeconds = 5;

  // Asked of a player who closes the video early. Its buttons are "Close" and "KeepWatching".
  struct Question {
    std::string title;
    std::string text;
    std::string leave;
    std::string stay;
  };
  struct Showing {
    std::string network;
    std::optional<Question> beforeLeaving;
    std::function<void(bool completed, bool clicked)> ended;
  };

  static void Play(Showing showing);
  explicit StandInVideo(Showing showing) : showing_(std::move(showing)) {}

 private:
  void Build();
  void AddScreen(Object& page);
  void AddQuestion(Object& page, const Question& question);
  void OnUpdate() override;
  void End(bool completed);

  Showing showing_;
  float watchedSeconds_ = 0;
  bool clicked_ = false;
  Handle<Rect> progress_;
  Handle<Object> rays_;
  Handle<Object> present_;
  Handle<Object> question_;
};

}  // namespace lollimar
