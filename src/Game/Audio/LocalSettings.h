#pragma once

#include "Engine/Device/Preferences.h"

namespace VEXO::Game {

/// The user's two sound switches. They belong to the device, not to an account, and start out on.
class LocalSettings {
public:
    static bool BgmActive() { return Read(MusicPreferencesKey); }
    static bool SfxActive() { return Read(SoundPreferencesKey); }
    static void SetBgmActive(bool isActive) { Preferences::SetInt(MusicPreferencesKey, isActive); }
    static void SetSfxActive(bool isActive) { Preferences::SetInt(SoundPreferencesKey, isActive); }

private:
    static constexpr auto MusicPreferencesKey = "music";
    static constexpr auto SoundPreferencesKey = "sound";
    static constexpr int On = 1;

    static bool Read(const char* key) {
        if (!Preferences::HasKey(key))
            Preferences::SetInt(key, On);
        return Preferences::GetInt(key) == On;
    }
};

} // namespace VEXO::Game
