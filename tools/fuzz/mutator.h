// Makes new inputs from old ones. A run of the whole game is dear, so most changes leave JSON
// well-formed and get past the parser to the code that acts on it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"

namespace lollimar::fuzz {

// One of the corpus with a few changes. A scenario's commands are left as they are.
std::string Mutate(const std::vector<std::string>& corpus, RandomSequence& random);

}  // namespace lollimar::fuzz
