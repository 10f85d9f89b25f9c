#pragma once

#include "Engine/Base/TimeSpan.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Sound: clips, the sources that play them and the mixer that sets each group's gain. Main thread only.
///
/// Where the machine has no sound card, or a device simulation runs, every source plays into a null output: it keeps
/// time as a real one would, so the end of a clip, looping and volumes behave the same, and nothing is heard.
namespace VEXO::inline Engine {

/// A decoded-on-demand sound, held by `AudioClip`. Two handles are the same clip only when they share it.
class AudioClipData {
public:
    /// The bytes of a RIFF/WAVE file. Its length is read from the header; a file that has none throws `FormatError`.
    AudioClipData(std::string name, std::string wavBytes);

    const std::string& Name() const { return _name; }
    const std::string& Bytes() const { return _bytes; }
    TimeSpan Length() const { return _length; }

private:
    std::string _name;
    std::string _bytes;
    TimeSpan _length;
};
using AudioClip = std::shared_ptr<const AudioClipData>;

class AudioSource;

/// Named gains in decibels, one per group of sources; -80 dB is silence and 0 dB full volume.
class AudioMixer {
public:
    /// Adds a parameter that sources of `group` follow.
    void Expose(const std::string& parameter, const std::string& group);
    /// False when no such parameter is exposed.
    bool SetFloat(const std::string& parameter, float decibels);
    std::optional<float> GetFloat(const std::string& parameter) const;
    /// The linear gain of a group: 1 for a group that no parameter controls.
    float GroupGain(const std::string& group) const;

private:
    friend class AudioSource;
    struct Parameter {
        std::string Group;
        float Decibels = 0;
    };
    std::map<std::string, Parameter> _parameters;
    std::vector<AudioSource*> _sources;
};

/// Plays one clip at a time, at its own linear volume times its group's gain.
class AudioSource {
public:
    AudioSource(AudioMixer& mixer, std::string group);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource();

    void SetClip(AudioClip clip);
    const AudioClip& Clip() const { return _clip; }
    /// From the start of the clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// True from `Play` until the clip ends (never, while it loops) or it is stopped; a paused source is not playing.
    bool IsPlaying() const;

    void SetLoop(bool loop);
    bool Loop() const { return _loop; }
    /// A muted source goes on playing without being heard.
    void SetMute(bool mute);
    bool Mute() const { return _mute; }
    /// 0 to 1; outside values are clamped.
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    /// What reaches the output: volume times the group's gain, or 0 when muted.
    float EffectiveGain() const;

private:
    friend class AudioMixer;
    class Output;
    void ApplyGain();

    AudioMixer& _mixer;
    std::string _group;
    AudioClip _clip;
    bool _loop = false;
    bool _mute = false;
    float _volume = 1;
    std::unique_ptr<Output> _output;
};

} // namespace VEXO::inline Engine
