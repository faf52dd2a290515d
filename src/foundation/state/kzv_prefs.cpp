/*
 * Passes whole numbers and texts straight to the engine's preference store and keeps no copy, so a
 * read asks the store anew.
 */
#include "foundation/state/kzv_prefs.hpp"

#include "foundation/state/checked_math.hpp"
#include "platform/app/engine.hpp"
#include "platform/storage/pref_store.hpp"

namespace sw {

void KZVPrefs::SetInt(std::string_view key, int value) { Engine::prefs().SetInt(key, value); }
int KZVPrefs::GetInt(std::string_view key, int defaultValue) {
  // Clamped rather than cast, so a stored 3000000000 comes back as 2147483647 instead of wrapping
  // negative.
  return ClampToInt32(Engine::prefs().GetInt(key, defaultValue));
}
void KZVPrefs::SetString(std::string_view key, std::string_view value) { Engine::prefs().SetString(key, value); }
std::string KZVPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return Engine::prefs().GetString(key, defaultValue);
}
void KZVPrefs::DeleteAll() { Engine::prefs().DeleteAll(); }

}  // namespace sw
