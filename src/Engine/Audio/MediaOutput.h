#pragma once

#include <string>

namespace VEXO::inline Engine {

/// A clip player on the sound card. It comes from the audio module, `vexo-audio.so` beside the program, which brings
/// the media libraries with it: loaded with the first sound source instead of with the program, they are no part of
/// its start.
class MediaOutput {
public:
    virtual ~MediaOutput() = default;

    /// A WAVE file; empty bytes leave the player without a clip. The bytes are copied.
    virtual void SetClip(const std::string& name, const std::string& wavBytes) = 0;
    /// From the start of the clip.
    virtual void Play(bool loop) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetLoop(bool loop) = 0;
    /// 0 to 1.
    virtual void SetGain(float gain) = 0;
};

/// What the module exports, under these names: why the machine cannot play sound (null where it can), and a new player
/// on its sound output. A player is made only where the first says nothing.
using MediaOutputsMissing = const char*();
using MediaOutputMaker = MediaOutput*();
inline constexpr auto MediaOutputsMissingName = "VexoMediaOutputsMissing";
inline constexpr auto MediaOutputMakerName = "VexoMakeMediaOutput";
inline constexpr auto AudioModuleName = "vexo-audio.so";

} // namespace VEXO::inline Engine
