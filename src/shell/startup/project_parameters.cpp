#include "shell/startup/project_parameters.h"

namespace lollimar {

int ProjectParameters::refilling_time() const { return _refilling_time; }

}  // namespace lollimar
