// Prepares a paragraph for a right-to-left language: clean line breaks, and lines that start at
// the right edge. The words stay in reading order, because the typesetter wraps before it reorders
// and so already puts the first line on top.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace lollimar {

class Text;

class ArabicTextLinesWrap : public Component {
 private:
  void OnStart() override;
  void OnLateUpdate() override;

  std::string currentText;
  Handle<Text> textComponent;
};

}  // namespace lollimar
