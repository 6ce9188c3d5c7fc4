/*
 * Scrolls a long list with few cells. Drag, wheel and glide all end in ScrollTo, which clamps the
 * offset, has ShowRows swap cells between shown_ and spare_, and then places the cells and the
 * thumb. The source and buildCell must be set before rows can appear.
 */
#include "engine/ui/list_view.h"

#include "engine/ui/rect.h"

namespace lollimar {
namespace {

constexpr float kGlideKeptPerStep = 0.9F;
constexpr float kRestingSpeed = 0.1F;  // units a step
constexpr float kShortestThumb = 0.12F;

}  // namespace

void ListView::OnCreate() {
  PointerHandler::OnCreate();
  object().Require<Rect>().clipsChildren = true;
}

void ListView::Reload() {
  // An empty range turns every shown cell spare. Without it ScrollTo would keep the rows already
  // in view and not fill them again.
  ShowRows(0, 0);
  speed_ = 0;
  ScrollTo(0);
}

float ListView::LocalY(Vec2 screenPoint) const {
  return object().WorldTransform().InversePoint(screenPoint).y;
}

void ListView::OnPress(Vec2 point) {
  held_ = true;
  speed_ = 0;
  pointerY_ = LocalY(point);
}

void ListView::OnDrag(Vec2 point) {
  const float moved = LocalY(point) - pointerY_;
  pointerY_ += moved;
  // Averaged, since the pointer does not report at every step.
  speed_ = (speed_ + moved) / 2;
  ScrollTo(offset_ + moved);
}

// A notch glides one row on.
void ListView::OnWheel(float notches) {
  // The glide's steps add up to ten times its first speed: for rows of 50, a notch adds 5, and 5 +
  // 4.5 + ... comes to nearly 50.
  if (source && !held_) speed_ -= notches * source->RowHeight() * (1 - kGlideKeptPerStep);
}

void ListView::OnUpdate() {
  if (held_ || std::abs(speed_) < kRestingSpeed) return;
  ScrollTo(offset_ + speed_);
  speed_ *= kGlideKeptPerStep;
}

void ListView::ScrollTo(float offset) {
  if (!source) return;
  const float rowHeight = source->RowHeight();
  const float view = object().rect()->size().y;
  // Never less than the view, so that a short list clamps to offset 0.
  const float whole = std::max(view, rowHeight * static_cast<float>(source->RowCount()));
  offset_ = std::clamp(offset, 0.0F, whole - view);

  // At offset 120, with rows of 50 and a view of 200, this shows rows 2 to 6, and row 2's centre
  // lies at 120 - 125 = -5.
  ShowRows(FloorToInt(offset_ / rowHeight),
           std::min(source->RowCount(), CeilToInt((offset_ + view) / rowHeight)));
  for (const auto& [row, cell] : shown_) {
    cell->rect()->anchoredPosition.y = offset_ - rowHeight * (static_cast<float>(row) + 0.5F);
  }

  if (!thumb) return;
  thumb->object().SetActive(whole > view);
  if (whole <= view) return;
  const float length = std::max(view / whole, kShortestThumb);
  thumb->anchorMax.y = 1 - (1 - length) * offset_ / (whole - view);
  thumb->anchorMin.y = thumb->anchorMax.y - length;
}

void ListView::ShowRows(int first, int end) {
  // Cells are freed before any are taken, so that a scroll reuses them rather than building more.
  std::erase_if(shown_, [&](const auto& entry) {
    if (entry.first >= first && entry.first < end) return false;
    entry.second->SetActive(false);
    spare_.push_back(entry.second);
    return true;
  });
  for (int row = first; row < end; ++row) {
    if (shown_.contains(row)) continue;
    Object& cell = TakeCell();
    source->FillCell(cell, row);
    cell.SetActive(true);
    shown_[row] = cell;
  }
}

Object& ListView::TakeCell() {
  if (!spare_.empty()) {
    Object& cell = *spare_.back();
    spare_.pop_back();
    return cell;
  }
  const Vec2 size(object().rect()->size().x, source->RowHeight());
  const auto build = [&](Object& cell) {
    cell.Add<Rect>().Place({0, 0}, size, Anchor::kTop);
    buildCell(cell);
  };
  return Scene::Current().Instantiate("Cell", build, &object());
}

}  // namespace lollimar
