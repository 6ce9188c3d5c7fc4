/*
 * Writes the level's target and limitation as text. Describe looks up a translated sentence for
 * each, puts the level's number into its placeholder, and sets or extends the Text beside it. Step
 * wraps these stages and adds its context to an error on the way up, and OnEnable logs the result.
 * TargetDescriptionValues shows just the count, taken from the same TargetCount.
 */
#include "play/displays/target_description.h"

#include <numeric>
#include <optional>
#include <stdexcept>

#include "board/grid/utils.h"
#include "board/levels/level_profile.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"
#include "profile/saturating_add.h"

namespace lollimar {
namespace {

constexpr const char* kTargetTerm = "targetdescription_";
constexpr const char* kLimitationTerm = "limitationdescription_";

// The number of things that the level asks for; none when it asks for a score.
std::optional<int> TargetCount(const LevelProfile& level) {
  const auto cells = [&level](auto wanted) {
    return static_cast<int>(std::ranges::count_if(level.slots, wanted));
  };
  const auto& colors = level.countOfEachTargetCount;
  switch (level.target) {
    case FieldTarget::Jelly:
      return cells([](const SlotSettings& cell) { return cell.jelly_level > 0; });
    case FieldTarget::Block:
      return cells([](const SlotSettings& cell) { return cell.block_type == "Block"; });
    // Saturating, so large counts stop at the integer limit instead of overflowing the sum.
    case FieldTarget::Color: return std::accumulate(colors.begin(), colors.end(), 0, SaturatingAdd);
    case FieldTarget::SugarDrop: return level.targetSugarDropsCount;
    // For jam, every slot of the level counts.
    case FieldTarget::Jam: return static_cast<int>(level.slots.size());
    case FieldTarget::None: break;
  }
  return std::nullopt;
}

// Runs one step of filling the text. Its error is passed on with `context` in front, so that the
// log tells a translator which text is at fault.
template <class F>
auto Step(const std::string& context, const F& work) {
  // Contexts nest from the outside in: a jelly text that fails to format is reported as "Switch 1:
  // Target jelly: ", then the text, "error: " and the cause. What is rethrown is a runtime_error,
  // the type that OnEnable catches.
  try {
    return work();
  } catch (const std::exception& cause) {
    throw std::runtime_error(context + cause.what());
  }
}

std::string Context(const char* label, const std::string& text) {
  return label + text + "     error: ";
}

std::string Translation(const std::string& term) {
  std::string text = Locale().Find(term);
  // An empty result counts as missing; throwing puts the term's name in the log instead of a blank
  // line on the display.
  if (text.empty()) throw std::runtime_error("no translation of " + term);
  return text;
}

std::string Fill(const char* label, const std::string& text, const std::string& value) {
  // The format string is a translation, so it can only be checked at run time: a malformed
  // placeholder throws, while a text without one comes back unchanged.
  return Step(Context(label, text), [&] { return fmt::format(fmt::runtime(text), value); });
}

std::string FillTarget(const std::string& text, const LevelProfile& level) {
  // A score level has no count, so its first star's score fills the text.
  const int count = TargetCount(level).value_or(level.firstStarScore);
  switch (level.target) {
    case FieldTarget::None: return Fill("Target score: ", text, std::to_string(count));
    case FieldTarget::Jelly: return Fill("Target jelly: ", text, std::to_string(count));
    case FieldTarget::Block: return Fill("Target block: ", text, Locale().FormatNumber(count));
    case FieldTarget::SugarDrop: return Fill("Target sugar: ", text, std::to_string(count));
    // Colour and jam texts take no number and skip formatting, so braces in them stay as they are.
    default: return text;
  }
}

std::string FillLimitation(const std::string& text, const LevelProfile& level) {
  switch (level.limitation) {
    case Limitation::Moves: return Fill("Limitation move: ", text, std::to_string(level.limit));
    case Limitation::Time:
      return Fill("Limitation time: ", text, Utils::ToTimerFormat(static_cast<float>(level.limit)));
    default: return text;
  }
}

void Describe(const LevelProfile& level, const Object& display) {
  std::string target = Step(Context("Description 1: ", ""), [&] {
    return Translation(fmt::format("TargetDescription/{}{}", kTargetTerm, Name(level.target)));
  });
  target = Step("Switch 1: ", [&] { return FillTarget(target, level); });
  // Set before the limitation is looked up: if that fails, the target line is still shown.
  Step("Text.text 1: ", [&] { display.Require<Text>().text = target + "\n"; });

  std::string limit = Step(Context("Description 2: ", target), [&] {
    return Translation(
        fmt::format("LimitationDescription/{}{}", kLimitationTerm, Name(level.limitation)));
  });
  limit = Step("Switch 2 ", [&] { return FillLimitation(limit, level); });
  Step("Text.text 2: ", [&] { display.Require<Text>().text += limit; });
}

}  // namespace

std::vector<std::string> TargetDescriptionDisplay::RequriedLocalizationKeys() {
  std::vector<std::string> terms;
  // Each target name yields two terms, one per stem; each limitation name below yields one.
  for (const char* stem : {kTargetTerm, "targetmodename_"}) {
    for (const std::string_view name : kFieldTargetNames) terms.push_back(stem + std::string(name));
  }
  for (const std::string_view name : kLimitationNames) {
    terms.push_back(kLimitationTerm + std::string(name));
  }
  return terms;
}

void TargetDescriptionDisplay::OnEnable() {
  if (!LevelProfile::main) return;
  try {
    Describe(*LevelProfile::main, object());
  } catch (const std::runtime_error& error) {
    Log::Error("{}", error.what());
  }
}

void TargetDescriptionValues::OnEnable() {
  if (!LevelProfile::main) return;
  // Twelve jelly cells show as x12; a score level has no count and leaves the Text as it was.
  if (const std::optional<int> count = TargetCount(*LevelProfile::main)) {
    object().Require<Text>().text = fmt::format("x{}", *count);
  }
}

}  // namespace lollimar
