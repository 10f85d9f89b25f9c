#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Audio/LocalSettings.h"
#include "Game/Store/Audio/AudioState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Login/LoginActions.h"

namespace VEXO::Game {

/// Saves the sound switches when they are flipped, and applies them whenever the state starts afresh.
class AudioFlow final : public Core::Store::BaseFlow {
    void OnActivated() override {
        Register<BootStartedAction, SessionResetAction>([this] {
            Dispatch(AudioBgmMuteChanged{!LocalSettings::BgmActive()});
            Dispatch(AudioSfxMuteChanged{!LocalSettings::SfxActive()});
        });
        Register([](const AudioBgmVolumeChangeRequested& action) { return AudioBgmVolumeChanged{action.Volume}; });
        Register([](const AudioSfxVolumeChangeRequested& action) { return AudioSfxVolumeChanged{action.Volume}; });
        Register([](const AudioBgmMuteChangeRequested& action) {
            LocalSettings::SetBgmActive(!action.IsMuted);
            return AudioBgmMuteChanged{action.IsMuted};
        });
        Register([](const AudioSfxMuteChangeRequested& action) {
            LocalSettings::SetSfxActive(!action.IsMuted);
            return AudioSfxMuteChanged{action.IsMuted};
        });
    }
};

} // namespace VEXO::Game
