/*
 * Trims the lines of a text and turns left alignment into right for right-to-left languages; for
 * others the component disables itself at start.
 */
#include "shell/layout/arabic_text_lines_wrap.h"

#include "engine/core/object.h"
#include "engine/data/strings.h"
#include "engine/services/localization.h"
#include "engine/ui/graphics.h"

namespace lollimar {

void ArabicTextLinesWrap::OnStart() {
  textComponent = object().Require<Text>();
  SetEnabled(Locale().rightToLeft());
}

void ArabicTextLinesWrap::OnLateUpdate() {
  if (textComponent->text == currentText) return;
  std::vector<std::string> paragraphs = Split(textComponent->text, '\n');
  for (std::string& paragraph : paragraphs) paragraph = Trim(paragraph);
  while (!paragraphs.empty() && paragraphs.back().empty()) paragraphs.pop_back();

  // Remembers the tidied text, not the original, so the next pass sees its own output as
  // unchanged.
  textComponent->text = currentText = JoinText(paragraphs, "\n");
  if (textComponent->align == TextAlign::Left) textComponent->align = TextAlign::Right;
}

}  // namespace lollimar
