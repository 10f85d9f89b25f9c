#pragma once

#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct BaseTutorialGuideRequest {
    /// 0 when the guide was forced, 1 when the user chose it.
    std::optional<int> FiredBy;
    std::string AppVersion;
    std::string ResVersion;
    static const Schema& Keys();
};
using StartTutorialGuideRequest = BaseTutorialGuideRequest;

struct FinishTutorialGuideRequest : BaseTutorialGuideRequest {
    /// Always sent, and always false: no guide can be skipped.
    bool GuideSkipped = false;
    std::optional<std::int64_t> LengthMilliseconds;
    static const Schema& Keys();
};

struct MPlayGuide {
    std::string Id;
    /// The ids of the guides that are done.
    std::vector<std::int64_t> Guides;
    std::int64_t Migration = 0;
    std::string T;
    static const Schema& Keys();
};

} // namespace VEXO::Server
