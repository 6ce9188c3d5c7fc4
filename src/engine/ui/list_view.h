// A column of rows that scrolls inside its rectangle, by drag or wheel. However long the list is,
// only the rows in view have a cell, and a cell that scrolls out is used for one that scrolls in.
#pragma once

#include <map>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/widgets.h"

namespace lollimar {

class ListSource : public Component {
 public:
  virtual int RowCount() const = 0;
  virtual float RowHeight() const = 0;
  // The cell may have shown any other row before.
  virtual void FillCell(Object& cell, int row) const = 0;
};

class ListView : public PointerHandler {
 public:
  Handle<ListSource> source;
  ObjectBuilder buildCell;  // gets an object that has the row's rectangle
  Handle<Rect> thumb;       // optional: shows, down its parent, which part is in view

  // Fills the rows anew, and scrolls to the first.
  void Reload();

  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(Vec2 /*point*/) override { held_ = false; }
  void OnWheel(float notches) override;

 private:
  void OnCreate() override;
  void OnEnable() override { ScrollTo(offset_); }
  void OnDisable() override { held_ = false; }
  void OnUpdate() override;

  void ScrollTo(float offset);
  void ShowRows(int first, int end);
  Object& TakeCell();
  float LocalY(Vec2 screenPoint) const;

  std::map<int, Handle<Object>> shown_;  // by row
  std::vector<Handle<Object>> spare_;
  float offset_ = 0;  // of the view's top from the list's
  float speed_ = 0;   // units a step
  float pointerY_ = 0;
  bool held_ = false;
};

}  // namespace lollimar
