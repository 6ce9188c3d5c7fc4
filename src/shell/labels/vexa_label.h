// A text whose {placeholders} are filled with named game values, the "words" of label_words.cpp.
//
//   auto& label = title.Add<VexaLabel>();
//   label.Localize("Map/level");              // "Level {level}"
//   label.masks = {{"level", "CurrentLevel"}};
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_static.h"

namespace lollimar {

class Text;

class VexaLabel : public Component {
 public:
  using Word = std::function<std::string()>;
  using Words = std::map<std::string, Word, std::less<>>;
  struct Mask {
    std::string key;    // the placeholder, without its braces
    std::string value;  // the word that fills it
  };

  static inline SceneStatic<Words> words;
  static inline SceneStatic<bool> initialized;

  bool localized = false;  // the template is the term `localizationKey` rather than `text`
  std::string localizationKey;
  std::string text;
  std::vector<Mask> masks;
  bool update = false;  // refill every `delay` seconds of game time
  float delay = 0.2F;
  // Holds the very first fill back a moment, for labels shown before their values are loaded.
  bool _delayUpdateLabel = true;

  // Builds the table of words, unless that has been done.
  static void Initialize();
  // A word's present value. Throws for a word that is not in the table.
  static std::string ValueOf(std::string_view word);
  static std::vector<std::string> RequriedLocalizationKeys();

  void Localize(std::string term);
  // The template, with its placeholders still in it.
  std::string GetText() const;
  void UpdateLabel();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  Routine FillingLate();
  Routine Refilling();

  Handle<Text> label;
};

}  // namespace lollimar
