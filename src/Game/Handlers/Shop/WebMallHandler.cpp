#include "Game/Handlers/Shop/WebMallHandler.h"

#include "Game/ConstantData/ShopConstants.h"

namespace VEXO::Game {
namespace {

bool IsFlagged(const std::vector<std::int64_t>& flags, std::size_t index) {
    return index < flags.size() && flags[index] == 1;
}

} // namespace

std::vector<Ref<Server::WebmallEventTab>> WebMallHandler::GetValidTabs(const Server::WebmallEventTabs& eventTabs,
                                                                       DateTime syncDate, std::int64_t mobileVipLevel) {
    auto tabs = eventTabs.Tabs;
    std::erase_if(tabs, [&](const auto& tab) { return !IsEventTabValid(tab, syncDate, mobileVipLevel); });
    return tabs;
}

bool WebMallHandler::IsEventTabValid(const Ref<Server::WebmallEventTab>& eventTab, DateTime syncDate,
                                     std::int64_t mobileVipLevel) {
    return eventTab && eventTab->IsEnabled && !ValidBannerIds(*eventTab, syncDate, mobileVipLevel).empty();
}

bool WebMallHandler::IsBannerValid(const Ref<Server::WebmallEventTabBanner>& banner, DateTime syncDate,
                                   std::int64_t mobileVipLevel) {
    if (!banner || banner->Vip.empty() || banner->Igr)
        return false;
    if (mobileVipLevel < 1 && IsFlagged(banner->Vip, WebMallConstants::BannerMvipIndex))
        return false;
    const bool isRunning = banner->StartTime <= syncDate && syncDate < banner->EndTime;
    return isRunning && IsFlagged(banner->Weekdays, static_cast<std::size_t>(syncDate.DayOfWeek()));
}

std::vector<std::string> WebMallHandler::ValidBannerIds(const Server::WebmallEventTab& eventTab, DateTime syncDate,
                                                        std::int64_t mobileVipLevel) {
    std::vector<std::string> ids;
    for (const auto& banner : eventTab.Banners) {
        if (IsBannerValid(banner, syncDate, mobileVipLevel))
            ids.push_back(banner->BannerId);
    }
    return ids;
}

} // namespace VEXO::Game
