/*
 * Parses the audio configuration into two registries and loads a region's priority clips by name
 * from the content bundles. Each registry's `Load` reads the same file again and maps just its own
 * keys.
 */
#include "Game/Cdn/AudioRegistries.h"

#include "Core/Cdn/ContentBundles.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

std::string ReadAudioConfig() {
    return Files::Read(Paths::Content() + "/config/Audio.json").value();
}

} // namespace

VEXO_RECORD(RegionPriorityBackgroundMusic, Key("region", &RegionPriorityBackgroundMusic::Region),
            Key("priorityBackgroundMusic", &RegionPriorityBackgroundMusic::PriorityBackgroundMusic))
VEXO_RECORD(BackgroundMusicRegistry, Key("backgroundMusicLabel", &BackgroundMusicRegistry::_backgroundMusicLabel),
            Key("regionPriorityBackgroundMusic", &BackgroundMusicRegistry::_regionPriorityBackgroundMusic))
VEXO_RECORD(SoundEffectsRegistry, Key("cheer", &SoundEffectsRegistry::_cheer))

BackgroundMusicRegistry BackgroundMusicRegistry::Load() {
    return ParseJson<BackgroundMusicRegistry>(ReadAudioConfig());
}

SoundEffectsRegistry SoundEffectsRegistry::Load() {
    return ParseJson<SoundEffectsRegistry>(ReadAudioConfig());
}

// The region is taken by value so that the coroutine owns its copy. The registry must stay alive
// while the body runs, as `entry` points into its list.
Task<std::vector<AudioClip>> BackgroundMusicRegistry::LoadPriorityMusicForRegion(std::string region) const {
    std::vector<AudioClip> clips;
    const auto entry =
        std::ranges::find(_regionPriorityBackgroundMusic, region, &RegionPriorityBackgroundMusic::Region);
    if (entry == _regionPriorityBackgroundMusic.end())
        co_return clips;
    auto& content = Core::ServiceLocator::Get<Core::Cdn::ContentBundles>();
    for (const std::string& name : entry->PriorityBackgroundMusic) {
        AudioClip clip = content.LoadAudioClip(name);
        // One missing clip fails the whole load: the exception leaves through the task, and the
        // clips gathered so far are dropped.
        if (!clip)
            throw KeyNotFoundError("The downloaded content has no sound " + name);
        clips.push_back(std::move(clip));
    }
    co_return clips;
}

} // namespace VEXO::Game
