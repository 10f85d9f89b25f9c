#pragma once

#include <optional>

namespace VEXO::Game {

/// The user's two sound switches. They belong to the device, not to an account, and start out on. Each is read from
/// the preferences once a run; after that its cached value answers.
class LocalSettings {
public:
    bool BgmActive() { return Read(MusicPreferencesKey, _bgmActive); }
    bool SfxActive() { return Read(SoundPreferencesKey, _sfxActive); }
    void SetBgmActive(bool isActive) { Write(MusicPreferencesKey, _bgmActive, isActive); }
    void SetSfxActive(bool isActive) { Write(SoundPreferencesKey, _sfxActive, isActive); }

private:
    static constexpr auto MusicPreferencesKey = "music";
    static constexpr auto SoundPreferencesKey = "sound";

    static bool Read(const char* key, std::optional<bool>& cache);
    static void Write(const char* key, std::optional<bool>& cache, bool isActive);

    std::optional<bool> _bgmActive;
    std::optional<bool> _sfxActive;
};

} // namespace VEXO::Game
