// Masks that show parts of a page only on levels of certain targets or limitations.
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace lollimar {

enum class FieldTarget;
enum class Limitation;

// Shows or hides its own object. It follows page changes, so it can bring a hidden object back.
class ModeMask : public Component {
 public:
  explicit ModeMask(std::vector<FieldTarget> targets = {}) : visibleMask(std::move(targets)) {}

  std::vector<FieldTarget> visibleMask;

  bool ListsCurrentLevel() const;
  void Refresh() { SetVisible(ListsCurrentLevel()); }
  void SetVisible(bool visible);

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }
};

// Shows or hides its object's children.
class LimitationMask : public Component {
 public:
  explicit LimitationMask(std::vector<Limitation> limitations = {})
      : visibleMask(std::move(limitations)) {}

  std::vector<Limitation> visibleMask;

  void Refresh();
  void SetVisible(bool visible);

 private:
  void OnEnable() override { Refresh(); }
};

}  // namespace lollimar
