/*
 * Holds the sound levels and mute switches along with the actions that change them. The reducers
 * listen only to the changed actions, so a request alters nothing until AudioFlow has answered it.
 */
#pragma once

#include "Core/Store/BaseStore.h"

namespace VEXO::Game {

struct AudioBgmVolumeChangeRequested {
    float Volume = 1;
};
struct AudioBgmVolumeChanged {
    float Volume = 1;
};
struct AudioSfxVolumeChangeRequested {
    float Volume = 1;
};
struct AudioSfxVolumeChanged {
    float Volume = 1;
};
struct AudioBgmMuteChangeRequested {
    bool IsMuted = false;
};
struct AudioBgmMuteChanged {
    bool IsMuted = false;
};
struct AudioSfxMuteChangeRequested {
    bool IsMuted = false;
};
struct AudioSfxMuteChanged {
    bool IsMuted = false;
};

/// How loud the music and the sound effects are to be.
struct AudioState : Core::Store::BaseState {
    class Store;

    float BgmVolume = 1;
    float SfxVolume = 1;
    // Kept apart from the volume, so muting at 0.4 leaves 0.4 in place for unmuting.
    bool IsBgmMuted = false;
    bool IsSfxMuted = false;
};

class AudioState::Store final : public Core::Store::BaseStore<AudioState> {
    void OnActivated() override {
        // Stored as received: a requested 1.5 stays 1.5 here, so readers must not assume a range.
        Register([](const AudioBgmVolumeChanged& action, AudioState& state) { state.BgmVolume = action.Volume; });
        Register([](const AudioSfxVolumeChanged& action, AudioState& state) { state.SfxVolume = action.Volume; });
        Register([](const AudioBgmMuteChanged& action, AudioState& state) { state.IsBgmMuted = action.IsMuted; });
        Register([](const AudioSfxMuteChanged& action, AudioState& state) { state.IsSfxMuted = action.IsMuted; });
    }
};

} // namespace VEXO::Game
