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

/// The user left the popup of a received reward by its way to the inbox.
struct WebMallGachaRewardReceiveResultPopupConfirmedAction {};

/// A banner of an event tab was pressed: it leads to a web page or to a gacha.
struct WebMallEventBannerClickedAction {
    Ref<Server::WebmallEventTabBanner> Banner;
    std::string TabId;
};

struct GachaSingleDrawClickedAction {
    Ref<Server::WebmallEventGachaBluemarble> TemplateData;
};
struct GachaMultiDrawClickedAction {
    Ref<Server::WebmallEventGachaBluemarble> TemplateData;
};

struct GachaReceiveAdditionalAccumulateRewardsAllAction {
    std::string EventId;
};
struct GachaReceiveAdditionalContinuousRewardsAllAction {
    std::string EventId;
};
struct GachaReceiveAdditionalContinuousRewardAction {
    std::string EventId;
};
/// `Index` is the reward's place in the gacha's accumulate rewards.
struct GachaReceiveAdditionalAccumulateRewardAction {
    std::string EventId;
    int Index = 0;
};

/// The user looks at an event tab of the shop.
struct ShopEventProductsTabOpenedAction {
    ShopScreenTab Tab = ShopScreenTab::None;
    std::string TabId;
};

} // namespace VEXO::Game
