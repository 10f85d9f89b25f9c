/*
 * Answers each sound request with the matching changed action, which AudioState's store then
 * applies. Mute switches also go through LocalSettings, which is read again at boot and after a
 * session reset, while volumes are passed on without being saved here.
 */
#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Audio/LocalSettings.h"
#include "Game/Store/Audio/AudioState.h"

namespace VEXO::Game {

/// Saves the sound switches when they are flipped, and applies them whenever the state starts afresh.
class AudioFlow final : public Core::Store::BaseFlow {
public:
    AudioFlow() : _localSettings(Core::ServiceLocator::Get<LocalSettings>()) {}
    explicit AudioFlow(LocalSettings& localSettings) : _localSettings(localSettings) {}

private:
    void OnActivated() override;
    // The settings keep whether music is active and the action whether it is muted, so the value
    // is inverted: active true gives IsMuted false.
    AudioBgmMuteChanged OnBootBgmMuteRead() const { return {!_localSettings.BgmActive()}; }
    AudioSfxMuteChanged OnBootSfxMuteRead() const { return {!_localSettings.SfxActive()}; }
    /// The audio manager clamps.
    AudioBgmVolumeChanged OnBgmVolumeChangeRequested(const AudioBgmVolumeChangeRequested& action) const {
        return {action.Volume};
    }
    AudioSfxVolumeChanged OnSfxVolumeChangeRequested(const AudioSfxVolumeChangeRequested& action) const {
        return {action.Volume};
    }
    AudioBgmMuteChanged OnBgmMuteChangeRequested(const AudioBgmMuteChangeRequested& action) const;
    AudioSfxMuteChanged OnSfxMuteChangeRequested(const AudioSfxMuteChangeRequested& action) const;

    // Held by reference, so the settings must outlive this flow.
    LocalSettings& _localSettings;
};

} // namespace VEXO::Game
