#pragma once

#include "Game/Store/Shop/ShopActions.h"
#include "Server/WebMallRecords.h"

namespace VEXO::Game {

struct WebMallEventTabsUpdatedAction {
    Ref<Server::WebmallEventTabs> Data;
};
struct WebMallEventGachasUpdatedAction {
    std::vector<Ref<Server::WebmallEventGacha>> Data;
};
struct WebMallEventGachaBluemarblesUpdatedAction {
    std::vector<Ref<Server::WebmallEventGachaBluemarble>> Data;
};
struct WebMallEventVisitedTabsUpdatedAction {
    Ref<Server::WebmallEventVisitedTabs> Data;
};
struct WebMallEventUserUpdatedAction {
    Ref<Server::WebmallEventUser> Data;
};
struct WebMallEventGachaRewardsReceivedAction {
    std::optional<std::vector<Ref<Server::WebmallEventGachaReward>>> Data;
};
/// The drawn rewards have been shown.
struct WebMallEventGachaRewardsResetAction {};

/// The user looks at an event tab of the shop.
struct ShopEventProductsTabOpenedAction {
    ShopScreenTab Tab = ShopScreenTab::None;
    std::string TabId;
};

} // namespace VEXO::Game
