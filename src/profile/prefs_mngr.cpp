/*
 * Builds prefixed keys: product "A B" and key "k" give "QUENVAR.AB.k".
 */
#include "profile/prefs_mngr.h"

#include "engine/data/strings.h"
#include "engine/services/screen.h"

namespace lollimar {

std::string PrefsMngr::Pref(std::string_view key) {
  return "QUENVAR." + ReplaceAll(DeviceInfo().productName, " ", "") + "." + std::string(key);
}

}  // namespace lollimar
