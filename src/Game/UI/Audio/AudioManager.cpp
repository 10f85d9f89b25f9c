/*
 * Runs music and sound effects on two sources that share a mixer. Music goes round in a loop: a
 * check in each frame notices that a clip has ended, the stop raises an event, and its handler
 * asks the playlist for the next clip. The volume setting goes to the mixer while the mute fades
 * move the music source's own volume, so neither overwrites the other. Playback and mute calls
 * need `OnCreate` to have run, since it makes the two source managers.
 */
#include "Game/UI/Audio/AudioManager.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Store/Audio/AudioState.h"

#include <algorithm>

namespace VEXO::Game::UI {

VEXO_COMPONENT(AudioManager)

void MusicAudioSourceManager::PlayMusic(AudioClip clip) {
    // Stops the source directly, because going through `SetPlaybackState` would raise
    // `FinishedPlayback` and make the playlist move on.
    _audioSource.Stop();
    _audioSource.SetClip(std::move(clip));
    _audioSource.Play();
    SetPlaybackState(AudioPlaybackState::Playing);
}

void MusicAudioSourceManager::SetPlaybackState(AudioPlaybackState state) {
    const AudioPlaybackState old = _playbackState;
    if (state == old)
        return;
    if (old == AudioPlaybackState::Playing && state == AudioPlaybackState::Paused) {
        _playbackState = state;
        _audioSource.Pause();
    } else if (old == AudioPlaybackState::Paused && state == AudioPlaybackState::Playing) {
        _playbackState = state;
        _audioSource.UnPause();
    } else {
        // Stored before the event is raised: a handler may start the next clip at once and set
        // Playing, which a later write here would undo. Stopped to Playing only records the state,
        // as `PlayMusic` has already started the source.
        _playbackState = state;
        if (state == AudioPlaybackState::Stopped) {
            _audioSource.Stop();
            FinishedPlayback.Invoke();
        }
    }
}

void MusicAudioSourceManager::CheckEndOfClip() {
    // Only the Playing state counts, so a paused clip is not taken for one that has ended.
    if (_playbackState == AudioPlaybackState::Playing && !_audioSource.IsPlaying())
        SetPlaybackState(AudioPlaybackState::Stopped);
}

Task<> MusicAudioSourceManager::Fade(float target, TimeSpan fadeDuration, CancellationToken token) {
    const float start = _audioSource.Volume();
    // The time shrinks with the distance: from 0.25 to 1 at a duration of 2 seconds takes 1.5
    // seconds, and after 0.75 seconds the volume is 0.625.
    const double length = std::abs(target - start) * fadeDuration.TotalSeconds();
    for (double elapsed = 0;; elapsed += Time::DeltaTime().TotalSeconds()) {
        // Comes before the division and the token check. A fade already at its target has length 0
        // and ends here without dividing by it, and one whose time is up completes even when it
        // has been cancelled.
        if (elapsed >= length) {
            _audioSource.SetVolume(target);
            co_return;
        }
        if (token.IsCancellationRequested())
            throw OperationCanceled{};
        _audioSource.SetVolume(start + (target - start) * static_cast<float>(std::clamp(elapsed / length, 0.0, 1.0)));
        co_await Yield(FramePhase::Update, token);
    }
}

void SoundAudioSourceManager::PlaySound(AudioClip clip, bool loop) {
    // Set on each call, since the one source is reused and would otherwise keep the loop flag of
    // the previous sound.
    _audioSource.SetLoop(loop);
    _audioSource.SetClip(std::move(clip));
    _audioSource.Play();
}

void SoundAudioSourceManager::StopSound() {
    _audioSource.Stop();
    _audioSource.SetClip({});
}

AudioManager::AudioManager() {
    // `GetVolume` and `SetVolume` look these parameters up by name and throw when the mixer lacks
    // them.
    _audioMixer.Expose(_bgmVolumePropertyName, "Music");
    _audioMixer.Expose(_sfxVolumePropertyName, "Effects");
    _bgmAudioSource = std::make_unique<AudioSource>(_audioMixer, "Music");
    _sfxAudioSource = std::make_unique<AudioSource>(_audioMixer, "Effects");
}

AudioManager::~AudioManager() = default;

void AudioManager::OnCreate() {
    // The managers have to exist before the subscriptions below, whose handlers use them.
    _bgmAudioSourceManager = std::make_unique<MusicAudioSourceManager>(*_bgmAudioSource);
    _sfxAudioSourceManager = std::make_unique<SoundAudioSourceManager>(*_sfxAudioSource);
    _finishedPlayback = _bgmAudioSourceManager->FinishedPlayback.Subscribe([this] { OnMusicTrackFinishedPlayback(); });
    Subscribe<AudioState>(&AudioManager::OnAudioStateUpdated);
}

void AudioManager::Update() {
    _bgmAudioSourceManager->CheckEndOfClip();
}

void AudioManager::OnDestroy() {
    StopBackgroundMusic();
    CancelBgmFade();
    _finishedPlayback = {};
}

void AudioManager::OnAudioStateUpdated() {
    const auto& state = GetState<AudioState>();
    // Each update reapplies all four settings. A repeated mute or unmute starts its fade again
    // from the current volume, and a fade already at its target ends at once.
    ToggleBgm(state.IsBgmMuted);
    ToggleSfx(state.IsSfxMuted);
    SetBgmVolume(state.BgmVolume);
    SetSfxVolume(state.SfxVolume);
}

float AudioManager::GetVolume(const std::string& parameter) const {
    const auto decibels = _audioMixer.GetFloat(parameter);
    if (!decibels)
        throw InvalidOperationError("AudioMixer assigned to AudioManager does not exposed property with name=\"" +
                                    parameter + "\"");
    return std::clamp((*decibels - _minVolumeDb) / (_maxVolumeDb - _minVolumeDb), 0.0f, 1.0f);
}

void AudioManager::SetVolume(const std::string& parameter, float volume) {
    // The scale is linear in decibels: 0 gives -80 dB, 0.75 gives -20 dB and 1 gives 0 dB.
    // `GetVolume` reverses it.
    const float decibels = _minVolumeDb + (_maxVolumeDb - _minVolumeDb) * std::clamp(volume, 0.0f, 1.0f);
    if (!_audioMixer.SetFloat(parameter, decibels))
        throw InvalidOperationError("AudioMixer assigned to AudioManager does not exposed property with name=\"" +
                                    parameter + "\"");
}

void AudioManager::ToggleBgm(bool isMuted) {
    if (isMuted)
        MuteBgm().Forget();
    else
        UnmuteBgm();
}

void AudioManager::ToggleSfx(bool isMuted) {
    _sfxAudioSourceManager->SetMute(isMuted);
}

void AudioManager::CancelBgmFade() {
    // Each new fade comes through here first, so an older one stops instead of pulling the same
    // volume the other way.
    if (_bgmFadeCancellationTokenSource)
        _bgmFadeCancellationTokenSource->Cancel();
    _bgmFadeCancellationTokenSource.reset();
}

void AudioManager::UnmuteBgm() {
    CancelBgmFade();
    const CancellationToken token = _bgmFadeCancellationTokenSource.emplace().Token();
    // Cleared before the fade so that the rise can be heard. If a mute was interrupted at volume
    // 0.5, the music climbs from there and takes one second of the two.
    _bgmAudioSourceManager->SetMute(false);
    FadeInBgm(token).Forget();
}

Task<> AudioManager::FadeInBgm(CancellationToken token) {
    try {
        // Cancellation is an ordinary end for this fade, so it is swallowed; the volume stays
        // where it was for the next fade to pick up.
        co_await _bgmAudioSourceManager->FadeInAudio(_backgroundMusicFadeInDuration, token);
    } catch (const OperationCanceled&) {
    }
}

Task<> AudioManager::MuteBgm() {
    CancelBgmFade();
    const CancellationToken token = _bgmFadeCancellationTokenSource.emplace().Token();
    try {
        co_await _bgmAudioSourceManager->FadeOutAudio(_backgroundMusicFadeOutDuration, token);
    } catch (const OperationCanceled&) {
        // Leaves the mute flag alone, since it now belongs to whatever cancelled the fade.
        co_return;
    }
    // The fade may finish in the same frame in which an unmute cancelled it.
    if (!token.IsCancellationRequested())
        _bgmAudioSourceManager->SetMute(true);
}

void AudioManager::OnMusicTrackFinishedPlayback() {
    // After `StopBackgroundMusic` there is no controller, so a deliberate stop starts nothing new.
    // If the playlist returns no clip, the music stays stopped.
    if (!_playlistPlaybackController || !_bgmAudioSourceManager->CurrentClip())
        return;
    if (AudioClip next = _playlistPlaybackController->NextClip(_bgmAudioSourceManager->CurrentClip()))
        _bgmAudioSourceManager->PlayMusic(std::move(next));
}

void AudioManager::StartBackgroundMusic(std::vector<AudioClip> tracks, std::vector<AudioClip> priorityTracks) {
    _playlistPlaybackController = std::make_unique<QueuedPlaylistPlaybackController>(
        std::move(priorityTracks), std::make_unique<ShufflePlaylistPlaybackController>(std::move(tracks)));
    // Without a first clip nothing is started, and music that is already playing runs on to its
    // end before the new playlist is asked again.
    if (AudioClip first = _playlistPlaybackController->StartPlayback())
        _bgmAudioSourceManager->PlayMusic(std::move(first));
}

void AudioManager::StopBackgroundMusic() {
    if (_playlistPlaybackController)
        _playlistPlaybackController->StopPlayback();
    // Dropped before the state changes, because stopping raises `FinishedPlayback` at once and its
    // handler would otherwise play the next track.
    _playlistPlaybackController.reset();
    _bgmAudioSourceManager->SetPlaybackState(AudioPlaybackState::Stopped);
}

void AudioManager::StopSfx() {
    _sfxAudioSourceManager->StopSound();
}

void AudioManager::StartSfx(AudioClip sfx, bool loop) {
    _sfxAudioSourceManager->PlaySound(std::move(sfx), loop);
}

} // namespace VEXO::Game::UI
