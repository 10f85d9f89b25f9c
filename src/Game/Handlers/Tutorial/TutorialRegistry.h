#pragma once

#include "Engine/Json/Record.h"

namespace VEXO::Game {

/// Guide ids, in the order in which they are shown.
using TutorialGuideList = std::vector<std::int64_t>;

/// Which guides make up each tutorial: content/config/Tutorials.json. An empty list turns a tutorial off.
struct TutorialRegistry {
    struct TutorialGuideData {
        std::string TutorialName;
        TutorialGuideList GuideList;

        static const Schema& Keys();
    };

    static TutorialRegistry Load();
    /// Of two tutorials with one name, the first is kept.
    static TutorialRegistry Parse(std::string_view json);

    /// Throws `KeyNotFoundError`.
    const TutorialGuideData& GetGuideData(const std::string& tutorialName) const;
    bool IsGuiderGuide(std::int64_t guideId) const;

    std::vector<TutorialGuideData> Tutorials;
    /// Guides whose texts are aligned left.
    std::vector<std::int64_t> GuiderGuides;

    static const Schema& Keys();
};

} // namespace VEXO::Game
