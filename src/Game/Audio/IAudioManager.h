#pragma once

#include "Engine/Audio/Audio.h"

#include <vector>

namespace VEXO::Game {

/// What is heard: a playlist of music and one sound effect at a time.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    /// Stops the playlist and the music; no next clip starts.
    virtual void StopBackgroundMusic() = 0;
    /// Plays `priorityTracks` once in order, then `tracks` in a shuffled order that repeats. Callers stop first.
    virtual void StartBackgroundMusic(std::vector<AudioClip> tracks, std::vector<AudioClip> priorityTracks) = 0;
    virtual void StopSfx() = 0;
    virtual void StartSfx(AudioClip sfx, bool loop) = 0;
};

} // namespace VEXO::Game
