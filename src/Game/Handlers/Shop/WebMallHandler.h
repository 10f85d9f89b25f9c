#pragma once

#include "Engine/Base/DateTime.h"
#include "Server/WebMallRecords.h"

namespace VEXO::Game {

/// Decides which event tabs and banners exist for the user at a moment of the server's clock.
class WebMallHandler {
public:
    /// In the server's order.
    static std::vector<Ref<Server::WebmallEventTab>> GetValidTabs(const Server::WebmallEventTabs& eventTabs,
                                                                  DateTime syncDate, std::int64_t mobileVipLevel);
    static bool IsEventTabValid(const Ref<Server::WebmallEventTab>& eventTab, DateTime syncDate,
                                std::int64_t mobileVipLevel);
    /// From its start up to its end, on its days of the week in UTC.
    static bool IsBannerValid(const Ref<Server::WebmallEventTabBanner>& banner, DateTime syncDate,
                              std::int64_t mobileVipLevel);
    static std::vector<std::string> ValidBannerIds(const Server::WebmallEventTab& eventTab, DateTime syncDate,
                                                   std::int64_t mobileVipLevel);
};

} // namespace VEXO::Game
