/*
 * Reads the tutorials and guider guides from the JSON configuration into a registry, then answers
 * lookups by tutorial name or guide id with linear searches.
 */
#include "Game/Handlers/Tutorial/TutorialRegistry.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"

#include <algorithm>
#include <set>

namespace VEXO::Game {

using TutorialGuideData = TutorialRegistry::TutorialGuideData;

// These keys must match the names in Tutorials.json.
VEXO_RECORD(TutorialRegistry::TutorialGuideData, Key("name", &TutorialGuideData::TutorialName),
            Key("guides", &TutorialGuideData::GuideList))
VEXO_RECORD(TutorialRegistry, Key("tutorials", &TutorialRegistry::Tutorials),
            Key("guiderGuides", &TutorialRegistry::GuiderGuides))

TutorialRegistry TutorialRegistry::Load() {
    return Parse(Files::Read(Paths::Content() + "/config/Tutorials.json").value());
}

TutorialRegistry TutorialRegistry::Parse(std::string_view json) {
    auto registry = ParseJson<TutorialRegistry>(json);
    std::set<std::string> names;
    for (const auto& tutorial : registry.Tutorials) {
        // A repeated name is only logged and both entries stay; GetGuideData returns the first, so
        // the later one cannot be reached by name.
        if (!names.insert(tutorial.TutorialName).second)
            Core::Loggers::DefaultLogger.LogWarning("Multiple tutorial guide datas with name: " +
                                                    tutorial.TutorialName);
    }
    return registry;
}

// The reference points into Tutorials, so it holds only while the registry lives and that list is
// unchanged.
const TutorialGuideData& TutorialRegistry::GetGuideData(const std::string& tutorialName) const {
    const auto found = std::ranges::find(Tutorials, tutorialName, &TutorialGuideData::TutorialName);
    if (found == Tutorials.end())
        throw KeyNotFoundError("There is no tutorial named " + tutorialName + ".");
    return *found;
}

bool TutorialRegistry::IsGuiderGuide(std::int64_t guideId) const {
    return std::ranges::count(GuiderGuides, guideId) > 0;
}

} // namespace VEXO::Game
