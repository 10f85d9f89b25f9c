#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Engine/Audio/Audio.h"

#include <optional>
#include <vector>

namespace VEXO::Game {

struct AudioPlaylistChanged {
    std::vector<AudioClip> Tracks;
    std::vector<AudioClip> PriorityTracks;
};
struct CheerSoundLoaded {
    AudioClip Cheer;
};

/// The clips loaded from the downloaded content. They outlive a logout.
struct AudioClipsState : Core::Store::BaseState {
    class Store;

    /// None until the playlist has been loaded.
    std::optional<std::vector<AudioClip>> BackgroundTracks;
    std::optional<std::vector<AudioClip>> PriorityBackgroundTracks;
    AudioClip StadiumCheer;
};

class AudioClipsState::Store final : public Core::Store::BaseStore<AudioClipsState> {
    void OnActivated() override {
        Register([](const AudioPlaylistChanged& action, AudioClipsState& state) {
            state.BackgroundTracks = action.Tracks;
            state.PriorityBackgroundTracks = action.PriorityTracks;
        });
        Register([](const CheerSoundLoaded& action, AudioClipsState& state) { state.StadiumCheer = action.Cheer; });
    }
    void OnReset() override {}
};

/// Loads the region's playlist and the crowd's loop once the content has been patched.
class AudioLoadingFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    Task<AudioPlaylistChanged> LoadPlaylist();
    Task<CheerSoundLoaded> LoadCheerSound();
};

/// Plays the music from login on, and the crowd during a match.
class BackgroundAudioFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    void OnAudioPlaylistChanged();
    void OnLoggedIn();
    void SetBackgroundToMusic() const;
    void SetBackgroundToCheering() const;

    bool _isLoggedIn = false;
    bool _audioPlaylistReady = false;
};

} // namespace VEXO::Game
