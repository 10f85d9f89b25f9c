#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Tasks/Cancellation.h"
#include "Game/Audio/IAudioManager.h"
#include "Game/Audio/Playlists.h"

namespace VEXO::Game::UI {

enum class AudioPlaybackState { Stopped = 0, Paused = 1, Playing = 2 };

/// The music source: its playback state, the end of each clip and the fades of muting.
class MusicAudioSourceManager {
public:
    explicit MusicAudioSourceManager(AudioSource& audioSource) : _audioSource(audioSource) {}

    void PlayMusic(AudioClip clip);
    AudioPlaybackState PlaybackState() const { return _playbackState; }
    /// Stopping stops the source and raises `FinishedPlayback`.
    void SetPlaybackState(AudioPlaybackState state);
    bool Mute() const { return _audioSource.Mute(); }
    void SetMute(bool mute) { _audioSource.SetMute(mute); }
    const AudioClip& CurrentClip() const { return _audioSource.Clip(); }
    float Volume() const { return _audioSource.Volume(); }
    /// Once a frame: a clip that has ended stops the playback.
    void CheckEndOfClip();

    /// A partial fade takes its share of the duration. A cancelled fade leaves the volume where it is and throws
    /// `OperationCanceled`.
    Task<> FadeInAudio(TimeSpan fadeDuration, CancellationToken token) { return Fade(_maxVolume, fadeDuration, token); }
    Task<> FadeOutAudio(TimeSpan fadeDuration, CancellationToken token) {
        return Fade(_minVolume, fadeDuration, token);
    }

    Event<> FinishedPlayback;

private:
    Task<> Fade(float target, TimeSpan fadeDuration, CancellationToken token);

    static constexpr float _minVolume = 0;
    static constexpr float _maxVolume = 1;
    AudioSource& _audioSource;
    AudioPlaybackState _playbackState = AudioPlaybackState::Stopped;
};

/// The sound-effects source.
class SoundAudioSourceManager {
public:
    explicit SoundAudioSourceManager(AudioSource& audioSource) : _audioSource(audioSource) {}

    void PlaySound(AudioClip clip, bool loop);
    void StopSound();
    bool Mute() const { return _audioSource.Mute(); }
    void SetMute(bool mute) { _audioSource.SetMute(mute); }

private:
    AudioSource& _audioSource;
};

/// Makes every sound of the game: music as a playlist on one source, one sound effect at a time on the other, both
/// following the audio settings.
class AudioManager final : public Core::UI::ComponentEx, public IAudioManager {
public:
    AudioManager();
    ~AudioManager() override;

    void StopBackgroundMusic() override;
    void StartBackgroundMusic(std::vector<AudioClip> tracks, std::vector<AudioClip> priorityTracks) override;
    void StopSfx() override;
    void StartSfx(AudioClip sfx, bool loop) override;

    /// 0 to 1, through the mixer in decibels. Throws `InvalidOperationError` when the mixer lacks the parameter.
    float BgmVolume() const { return GetVolume(_bgmVolumePropertyName); }
    void SetBgmVolume(float volume) { SetVolume(_bgmVolumePropertyName, volume); }
    float SfxVolume() const { return GetVolume(_sfxVolumePropertyName); }
    void SetSfxVolume(float volume) { SetVolume(_sfxVolumePropertyName, volume); }
    void ToggleBgm(bool isMuted);
    void ToggleSfx(bool isMuted);
    void CancelBgmFade();
    AudioPlaybackState BackgroundMusicState() const { return _bgmAudioSourceManager->PlaybackState(); }

    /// For tests, which hear nothing but ask what plays.
    const AudioSource& BgmAudioSource() const { return *_bgmAudioSource; }
    const AudioSource& SfxAudioSource() const { return *_sfxAudioSource; }

private:
    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;
    void OnAudioStateUpdated();
    void OnMusicTrackFinishedPlayback();
    void UnmuteBgm();
    Task<> FadeInBgm(CancellationToken token);
    Task<> MuteBgm();
    float GetVolume(const std::string& parameter) const;
    void SetVolume(const std::string& parameter, float volume);

    static constexpr float _minVolumeDb = -80;
    static constexpr float _maxVolumeDb = 0;
    static inline const std::string _bgmVolumePropertyName = "BGMVolume";
    static inline const std::string _sfxVolumePropertyName = "SFXVolume";
    static constexpr TimeSpan _backgroundMusicFadeInDuration = TimeSpan::FromSeconds(2);
    static constexpr TimeSpan _backgroundMusicFadeOutDuration = TimeSpan::FromSeconds(2);

    AudioMixer _audioMixer;
    std::unique_ptr<AudioSource> _bgmAudioSource;
    std::unique_ptr<AudioSource> _sfxAudioSource;
    std::unique_ptr<MusicAudioSourceManager> _bgmAudioSourceManager;
    std::unique_ptr<SoundAudioSourceManager> _sfxAudioSourceManager;
    std::unique_ptr<IPlaylistPlaybackController> _playlistPlaybackController;
    std::optional<CancellationSource> _bgmFadeCancellationTokenSource;
    Subscription _finishedPlayback;
};

} // namespace VEXO::Game::UI
