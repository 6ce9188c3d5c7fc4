// What can lie under a piece: jelly, to be cleared, and jam, to be spread.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace lollimar {

class Slot;
class SpriteRenderer;

class Jelly : public Component {
 public:
  int level = 1;                // layers left
  std::vector<Sprite> sprites;  // for one layer, two and so on; the last also serves for more
  Handle<SpriteRenderer> sr;
  std::string crush_effect;

  // Every call peels a layer, however many come in one field event.
  void JellyCrush();

 private:
  void OnEnable() override;
  void OnStart() override { ShowLayers(); }
  void OnDisable() override;
  void ShowLayers();
  Routine Melting();
};

class Jam : public Component {
 public:
  static constexpr std::string_view kTypeA = "Jam A";
  static constexpr std::string_view kTypeB = "Jam B";

  std::string type;
  Sprite jamAsprite;
  Sprite jamBsprite;
  Handle<SpriteRenderer> sr;

  // Covers a cell with this kind, in place of any other. Nothing without a cell or a kind.
  static void JamIt(Slot* slot, std::string_view kind);
  // Empty without a cell or without jam.
  static std::string GetType(const Slot* slot);

 private:
  static void AddNew(Slot& slot, std::string_view kind);
  void OnStart() override;
};

}  // namespace lollimar
