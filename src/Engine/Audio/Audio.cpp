/*
 * Plays WAVE clips through sources whose loudness follows named mixer parameters. Each source
 * hands its calls to an output of its own, which drives a player from the audio module or, where
 * there is none, works out from the clock whether a clip would still be sounding. Sources enter
 * themselves in their mixer on construction and leave it on destruction, so the mixer must outlive
 * them. A changed parameter, volume or mute ends in ApplyGain, which sends the recomputed gain to
 * the output.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/MediaOutput.h"
#include "Engine/Base/Console.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Time.h"
#include "Engine/Device/Device.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>

namespace VEXO::inline Engine {
namespace {

constexpr float SilenceDecibels = -80;

// The caller checks that `width` bytes lie at `at`. Bytes are taken from the highest down, so 44
// AC 00 00 gives 0xAC44, which is 44100; the cast to unsigned keeps a byte above 7F from spreading
// its sign.
std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TimeSpan ReadWaveLength(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw FormatError("A sound must be a WAVE file");
    std::uint32_t byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::uint32_t size = ReadLittleEndian(bytes, at + 4, 4);
        // The byte rate lies 8 bytes into the chunk's body, which begins 8 after `at`: hence 16,
        // and 20 to hold its 4 bytes.
        if (id == "fmt " && size >= 12 && at + 20 <= bytes.size())
            byteRate = ReadLittleEndian(bytes, at + 16, 4);
        if (id == "data") {
            if (byteRate == 0)
                throw FormatError("A WAVE file has its samples before their format");
            // A header may announce more samples than the file holds, so only the bytes present
            // count: 176400 of them at 88200 a second last 2 seconds.
            const auto available = std::min<std::uint64_t>(size, bytes.size() - at - 8);
            return TimeSpan::FromSeconds(static_cast<double>(available) / byteRate);
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    throw FormatError("A WAVE file has no samples");
}

/// The player's maker of the audio module, where the machine can play sound; null elsewhere. Why there is no sound is
/// reported once: the module cannot be loaded, the machine has no sound output, or its media back end lacks a part.
MediaOutputMaker* SoundCardPlayers() {
    if (Device::IsSimulated() || QCoreApplication::instance() == nullptr)
        return nullptr;
    // Found once and kept, even when null. The checks above stay outside, so a call made before
    // the application exists does not settle the answer for good.
    static MediaOutputMaker* const maker = []() -> MediaOutputMaker* {
        std::error_code error;
        const auto path = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / AudioModuleName;
        // The module stays loaded, because the returned maker points into it.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto* missing =
            module ? reinterpret_cast<MediaOutputsMissing*>(::dlsym(module, MediaOutputsMissingName)) : nullptr;
        auto* make = module ? reinterpret_cast<MediaOutputMaker*>(::dlsym(module, MediaOutputMakerName)) : nullptr;
        if (!missing || !make) {
            const char* why = ::dlerror();
            Console::Write(LogType::Warning, "No sound: " + (why ? std::string(why) : path.string() + " is not whole"));
            return nullptr;
        }
        if (const char* why = missing()) {
            Console::Write(LogType::Warning, std::string("No sound: ") + why);
            return nullptr;
        }
        return make;
    }();
    return maker;
}

float DecibelsToGain(float decibels) {
    // -20 dB gives 0.1. The floor gives exact silence where the formula would leave 0.0001.
    return decibels <= SilenceDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace

AudioClipData::AudioClipData(std::string name, std::string wavBytes)
    : _name(std::move(name)), _bytes(std::move(wavBytes)), _length(ReadWaveLength(_bytes)) {}

void AudioMixer::Expose(const std::string& parameter, const std::string& group) {
    // Starts at 0 dB, a factor of 1, so a new parameter leaves its group's gain unchanged.
    _parameters[parameter] = {group, 0};
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end())
        return false;
    // Stored before the loop, because ApplyGain reads it back through GroupGain.
    found->second.Decibels = decibels;
    for (AudioSource* source : _sources)
        if (source->_group == found->second.Group)
            source->ApplyGain();
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& parameter) const {
    const auto found = _parameters.find(parameter);
    if (found == _parameters.end())
        return std::nullopt;
    return found->second.Decibels;
}

// Parameters of one group multiply: two at -20 dB give 0.1 * 0.1 = 0.01.
float AudioMixer::GroupGain(const std::string& group) const {
    float gain = 1;
    for (const auto& [name, parameter] : _parameters)
        if (parameter.Group == group)
            gain *= DecibelsToGain(parameter.Decibels);
    return gain;
}

/// Either a media player on the sound card, or a clock that stands in for one.
class AudioSource::Output {
public:
    // Takes ownership of the new player; a null maker leaves `_player` null, which selects the
    // clock.
    explicit Output(MediaOutputMaker* players) : _player(players ? players() : nullptr) {}

    void SetClip(const AudioClip& clip) {
        _clip = clip;
        _state = State::Stopped;
        if (_player)
            _player->SetClip(clip ? clip->Name() : std::string(), clip ? clip->Bytes() : std::string());
    }

    void Play(bool loop) {
        // Thus Playing implies a clip, which IsPlaying relies on when it reads the length.
        if (!_clip)
            return;
        _state = State::Playing;
        _startedAt = Time::RealtimeSinceStartup();
        _pausedFor = {};
        if (_player)
            _player->Play(loop);
    }

    void Stop() {
        _state = State::Stopped;
        if (_player)
            _player->Stop();
    }

    void Pause() {
        if (_state != State::Playing)
            return;
        _state = State::Paused;
        _pausedAt = Time::RealtimeSinceStartup();
        if (_player)
            _player->Pause();
    }

    void UnPause() {
        if (_state != State::Paused)
            return;
        _state = State::Playing;
        _pausedFor = _pausedFor + (Time::RealtimeSinceStartup() - _pausedAt);
        if (_player)
            _player->Resume();
    }

    bool IsPlaying(bool loop) const {
        if (_state != State::Playing)
            return false;
        if (_player)
            return _player->IsPlaying();
        // Started at 10 s and paused from 12 to 15, a 4 second clip still plays at 16, since 16 -
        // 10 - 3 = 3, and ends at 17.
        return loop || Time::RealtimeSinceStartup() - _startedAt - _pausedFor < _clip->Length();
    }

    void SetLoop(bool loop) {
        if (_player)
            _player->SetLoop(loop);
    }

    void SetGain(float gain) {
        if (_player)
            _player->SetGain(gain);
    }

private:
    enum class State { Stopped, Playing, Paused };

    AudioClip _clip;
    State _state = State::Stopped;
    TimeSpan _startedAt;
    TimeSpan _pausedAt;
    TimeSpan _pausedFor;
    std::unique_ptr<MediaOutput> _player;
};

AudioSource::AudioSource(AudioMixer& mixer, std::string group)
    : _mixer(mixer), _group(std::move(group)), _output(std::make_unique<Output>(SoundCardPlayers())) {
    _mixer._sources.push_back(this);
    // The group may already be turned down when the source is made.
    ApplyGain();
}

AudioSource::~AudioSource() {
    // Otherwise SetFloat would reach a destroyed source.
    std::erase(_mixer._sources, this);
}

void AudioSource::SetClip(AudioClip clip) {
    _clip = std::move(clip);
    _output->SetClip(_clip);
}

void AudioSource::Play() {
    _output->Play(_loop);
}

void AudioSource::Stop() {
    _output->Stop();
}

void AudioSource::Pause() {
    _output->Pause();
}

void AudioSource::UnPause() {
    _output->UnPause();
}

bool AudioSource::IsPlaying() const {
    return _output->IsPlaying(_loop);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    _output->SetLoop(loop);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    ApplyGain();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyGain();
}

float AudioSource::EffectiveGain() const {
    // Mute leaves `_volume` alone, so unmuting restores the earlier level.
    return _mute ? 0 : _volume * _mixer.GroupGain(_group);
}

void AudioSource::ApplyGain() {
    _output->SetGain(EffectiveGain());
}

} // namespace VEXO::inline Engine
