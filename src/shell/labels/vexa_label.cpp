/*
 * Fills a template with game values and writes the result to the Text on the same object. A fill
 * starts again from the template, since the shown text has no placeholders left. It is triggered
 * by enabling the label, by the ItemCounter refresh, and by a timed loop when update is set.
 */
#include "shell/labels/vexa_label.h"

#include <stdexcept>

#include "engine/core/object.h"
#include "engine/data/strings.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "profile/item_counter.h"

namespace lollimar {
namespace {

constexpr double kFirstFillDelaySeconds = 0.2;

}  // namespace

std::string VexaLabel::ValueOf(std::string_view word) {
  Initialize();
  const auto found = words->find(word);
  if (found == words->end()) throw std::logic_error("Unknown label word " + std::string(word));
  return found->second();
}

void VexaLabel::Localize(std::string term) {
  localized = true;
  localizationKey = std::move(term);
}

std::string VexaLabel::GetText() const {
  if (!localized) return text;
  return localizationKey.empty() ? "null!" : Translate(localizationKey);
}

void VexaLabel::UpdateLabel() {
  std::string filled = GetText();
  for (const Mask& mask : masks) {
    // Masks apply in order to the text filled so far, so a placeholder inside one value can be
    // filled by a later mask.
    filled = ReplaceAll(filled, "{" + mask.key + "}", ValueOf(mask.value));
  }
  label->text = std::move(filled);
}

void VexaLabel::OnCreate() {
  Initialize();
  label = object().Require<Text>();
}

void VexaLabel::OnStart() {
  // A hidden label's words may have no value yet; it is filled when it is shown.
  ItemCounter::refresh.Subscribe(this, [this] {
    if (live()) UpdateLabel();
  });
}

void VexaLabel::OnEnable() {
  if (_delayUpdateLabel) {
    StartRoutine(FillingLate());
  } else {
    UpdateLabel();
  }
  if (update) StartRoutine(Refilling());
}

Routine VexaLabel::FillingLate() {
  co_await RealSeconds(kFirstFillDelaySeconds);
  // Cleared after the wait: a label disabled meanwhile waits again next time.
  _delayUpdateLabel = false;
  UpdateLabel();
}

Routine VexaLabel::Refilling() {
  // Clearing update during a wait still allows one last fill.
  while (update) {
    co_await Seconds(delay);
    UpdateLabel();
  }
}

}  // namespace lollimar
