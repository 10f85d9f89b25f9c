/*
 * Stores on/off switches as numbers in the preferences and keeps a cached copy, which a write
 * updates too.
 */
#include "Game/Audio/LocalSettings.h"

#include "Engine/Device/Preferences.h"

namespace VEXO::Game {
namespace {

/// Any other stored number reads as off.
constexpr int On = 1;
constexpr int Off = 0;

} // namespace

bool LocalSettings::Read(const char* key, std::optional<bool>& cache) {
    if (!cache) {
        // A key not yet stored is written as on first, so the read below finds a value.
        if (!Preferences::HasKey(key))
            Preferences::SetInt(key, On);
        cache = Preferences::GetInt(key) == On;
    }
    return *cache;
}

void LocalSettings::Write(const char* key, std::optional<bool>& cache, bool isActive) {
    Preferences::SetInt(key, isActive ? On : Off);
    cache = isActive;
}

} // namespace VEXO::Game
