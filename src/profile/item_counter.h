// Widgets that follow the inventory. Whoever changes a count calls ItemCounter::RefreshAll.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace lollimar {

class Text;

// Shows a count in the Text of its object. Any coin id shows bought and free coins together.
class ItemCounter : public Component {
 public:
  static inline StaticEvent<> refresh;
  static void RefreshAll() { refresh.Send(); }

  explicit ItemCounter(std::string id = {}) : itemID(std::move(id)) {}

  std::string itemID;

  void Refresh();

 private:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

  Handle<Text> label;
};

// Shows its children while a count compares with a number. Lives compare with the lives limit.
class ItemMask : public Component {
 public:
  enum class ComparisonOperator { Less, Greater, Equal, EqualLess, EqualGreater };

  explicit ItemMask(std::string id = {}) : itemID(std::move(id)) {}

  std::string itemID;
  ComparisonOperator mustBe = ComparisonOperator::Less;
  int value = 1;

  void Refresh();
  void SetVisible(bool visible);

 private:
  void OnEnable() override { Refresh(); }
  void OnStart() override;
};

}  // namespace lollimar
