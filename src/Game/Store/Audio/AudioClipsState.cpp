/*
 * Loads the region's music and the stadium cheer after patching, and switches the background
 * between them. The loading flow returns its clips as actions, which the store keeps in
 * AudioClipsState, and the background flow reads them from there when it has to play. Music first
 * starts when both the playlist and the login are there, in either order; afterwards a match's
 * loading screen brings the cheer and the match's end data brings the music back.
 */
#include "Game/Store/Audio/AudioClipsState.h"

#include "Core/Cdn/ContentBundles.h"
#include "Game/Audio/IAudioManager.h"
#include "Game/Cdn/AudioRegistries.h"
#include "Game/Cdn/LabelsDownloader.h"
#include "Game/GameConfig.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/Matchup/MatchupActions.h"

#include <algorithm>

namespace VEXO::Game {

using Core::ServiceLocator;

void AudioLoadingFlow::OnActivated() {
    Register<PatchCompletedAction>(&AudioLoadingFlow::LoadPlaylist);
    Register<PatchCompletedAction>(&AudioLoadingFlow::LoadCheerSound);
}

Task<AudioPlaylistChanged> AudioLoadingFlow::LoadPlaylist() {
    const auto& music = ServiceLocator::Get<BackgroundMusicRegistry>();
    const std::string region = ServiceLocator::Get<GameConfig>().Region;
    const auto regionLabel = ServiceLocator::Get<AssetPreloadLabelsRegistry>().GetRegionLabel(region);
    // A region without a label gives two empty lists rather than an error. The store then holds an
    // empty playlist, which differs from none at all.
    if (!regionLabel)
        co_return AudioPlaylistChanged{};
    // The intersection keeps only clips that carry both the music label and the region's label.
    auto tracks = ServiceLocator::Get<Core::Cdn::ContentBundles>().LoadAudioClips({music.GetBGMLabel(), *regionLabel},
                                                                                  Core::Cdn::MergeMode::Intersection);
    co_return AudioPlaylistChanged{std::move(tracks), co_await music.LoadPriorityMusicForRegion(region)};
}

Task<CheerSoundLoaded> AudioLoadingFlow::LoadCheerSound() {
    const std::string& name = ServiceLocator::Get<SoundEffectsRegistry>().Cheer();
    AudioClip cheer = ServiceLocator::Get<Core::Cdn::ContentBundles>().LoadAudioClip(name);
    // Fails here with the sound's name instead of storing an empty clip, which would later only
    // show as silence.
    if (!cheer)
        throw KeyNotFoundError("The downloaded content has no sound " + name);
    co_return CheerSoundLoaded{std::move(cheer)};
}

void BackgroundAudioFlow::OnActivated() {
    Register<AudioPlaylistChanged>(&BackgroundAudioFlow::OnAudioPlaylistChanged);
    Register<LoginSuccessfulAction>(&BackgroundAudioFlow::OnLoggedIn);
    Register<MatchLoadingScreenShowed>(&BackgroundAudioFlow::SetBackgroundToCheering);
    Register<ManagerModeMatchEndDataReceivedAction>(&BackgroundAudioFlow::SetBackgroundToMusic);
}

// Whichever of this and OnLoggedIn comes second starts the music, since each sets its own flag and
// then tests the other's.
void BackgroundAudioFlow::OnAudioPlaylistChanged() {
    _audioPlaylistReady = true;
    if (_isLoggedIn)
        SetBackgroundToMusic();
}

void BackgroundAudioFlow::OnLoggedIn() {
    _isLoggedIn = true;
    if (_audioPlaylistReady)
        SetBackgroundToMusic();
}

void BackgroundAudioFlow::SetBackgroundToMusic() const {
    auto& audio = ServiceLocator::Get<IAudioManager>();
    audio.StopSfx();
    audio.StopBackgroundMusic();
    // Read after both stops, so without a playlist the previous sound still ends and silence
    // follows.
    const auto& clips = GetState<AudioClipsState>();
    if (!clips.BackgroundTracks)
        return;
    const auto priority = clips.PriorityBackgroundTracks.value_or(std::vector<AudioClip>());
    // A priority track usually carries the playlist's labels as well. Were it in the rotation twice, the clip after
    // it would always be the one after its first place, and play would loop between its two places.
    std::vector<AudioClip> rotation;
    // Keeps the first place of each clip: tracks A, B, C with priority B, D give A, B, C, D.
    // Playlist order comes first, and priority clips missing from it are appended.
    for (const auto& list : {*clips.BackgroundTracks, priority})
        for (const AudioClip& clip : list)
            if (std::ranges::count(rotation, clip) == 0)
                rotation.push_back(clip);
    audio.StartBackgroundMusic(std::move(rotation), priority);
}

void BackgroundAudioFlow::SetBackgroundToCheering() const {
    auto& audio = ServiceLocator::Get<IAudioManager>();
    audio.StopSfx();
    audio.StopBackgroundMusic();
    // Until the cheer has been loaded the clip is empty, and the match starts in silence.
    if (const AudioClip& cheer = GetState<AudioClipsState>().StadiumCheer)
        audio.StartSfx(cheer, true);
}

} // namespace VEXO::Game
