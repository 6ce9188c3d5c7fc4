// Praise, written and spoken, for a swap that sets off a chain of matches.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace lollimar {

class Animator;
class Text;

// Needs an Animator with kClip beside it and a Text below it.
class ComboFeedback : public Component {
 public:
  // A row of the praise table.
  struct Feedback {
    std::string text;  // a term
    std::string audioClipName;
    int minimumComboCount = 3;
    int minimumComboScore = 27;
  };

  static constexpr const char* kClip = "Praise";
  static inline Handle<ComboFeedback> main;

  // The best row that a chain earns, or null. `combo` is its number of matches plus one.
  static const Feedback* RowFor(int combo, int comboScore);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  Routine Watching();
  void Praise(const Feedback& row);

  Handle<Text> text;
  Handle<Animator> anim;
};

}  // namespace lollimar
