// The words that follow a script command, read from left to right. A word that is missing or of
// the wrong kind throws a Failure.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace lollimar::playtest {

class Arguments {
 public:
  explicit Arguments(std::string_view text);

  std::string Word();
  // All that is left, spaces included: a name or a path.
  std::string Rest();
  int Int();
  double Number(double min, double max);
  // The position of the next word among the names, whatever its case.
  int OneOf(std::initializer_list<std::string_view> names);

  int wordsLeft() const;

 private:
  std::string rest_;
};

}  // namespace lollimar::playtest
