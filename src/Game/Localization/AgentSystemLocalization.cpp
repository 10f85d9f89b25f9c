#include "Game/Localization/AgentSystemLocalization.h"

#include "Engine/Base/Strings.h"
#include "Game/Localization/Localization.h"

#include <fmt/format.h>

namespace VEXO::Game::AgentSystemLocalization {

std::string GetTargetStringValue(const Server::AgentSummary& summary, std::int64_t maxVipLevel) {
    const auto& target = *summary.Target;
    std::vector<std::string> parts;
    if (target.TypeAll)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_ALL"));
    if (target.TypeIgr)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_IGR"));
    if (target.TypeVip && target.Vip && target.Vip->MinValue >= 1) {
        std::vector<std::string> levels;
        for (std::int64_t level = target.Vip->MinValue; level <= maxVipLevel; ++level)
            levels.push_back(LocalizeKey(fmt::format("VIP_ICON0{}", level)));
        parts.push_back(Strings::Join(levels, ", "));
    }
    if (target.TypeMvip)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_MVIP"));
    if (target.TypeNewbie)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_NEW"));
    if (target.TypeComeback)
        parts.push_back(LocalizeKey("M_AGENT_MAIN_LIST_TARGET_RETURN"));
    if (target.TypeLevel && target.Level) {
        const auto& level = *target.Level;
        parts.push_back(level.MinValue == level.MaxValue
                            ? LocalizeKey("M_AGENT_MAIN_LIST_TARGET_LEVEL_4", {level.MinValue})
                            : LocalizeKey("M_AGENT_MAIN_LIST_TARGET_LEVEL_1", {level.MinValue, level.MaxValue}));
    }
    return Strings::Join(parts, ", ");
}

} // namespace VEXO::Game::AgentSystemLocalization
