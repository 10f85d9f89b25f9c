#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Tasks/Task.h"

#include <string>
#include <vector>

namespace VEXO::inline Engine {
class Schema;
}

namespace VEXO::Game {

struct RegionPriorityBackgroundMusic {
    std::string Region;
    /// Names of single clips of the downloaded content, played first in this order.
    std::vector<std::string> PriorityBackgroundMusic;
    static const Schema& Keys();
};

/// Where the music is found: content/config/Audio.json.
class BackgroundMusicRegistry {
public:
    static BackgroundMusicRegistry Load();

    /// The content label that every clip of background music carries.
    const std::string& GetBGMLabel() const { return _backgroundMusicLabel; }
    /// The region's priority tracks in their order; none for a region without an entry (exact, case-sensitive).
    Task<std::vector<AudioClip>> LoadPriorityMusicForRegion(std::string region) const;

    static const Schema& Keys();

private:
    std::string _backgroundMusicLabel;
    std::vector<RegionPriorityBackgroundMusic> _regionPriorityBackgroundMusic;
};

/// The sounds of a match.
class SoundEffectsRegistry {
public:
    static SoundEffectsRegistry Load();

    /// The name of the crowd's loop in the downloaded content.
    const std::string& Cheer() const { return _cheer; }

    static const Schema& Keys();

private:
    std::string _cheer;
};

} // namespace VEXO::Game
