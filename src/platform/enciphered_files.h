// Files in the data folder that mean nothing without this installation's key. One that was changed,
// renamed or brought from another installation reads as missing.
#pragma once

#include "platform/files.h"

namespace lollimar::platform {

class EncipheredFiles : public Files {};

}  // namespace lollimar::platform
