#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Api.h"
#include "Game/Store/WebMall/WebMallActions.h"

namespace VEXO::Game {

/// The web mall's input and output: its resources, the item rows of its gachas fetched ahead, the banners that the
/// user has seen, a banner's web page or gacha, the draws with their cost check and confirmation, and the receipt of
/// a gacha's additional rewards.
class WebMallFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    void OnWebMallEventTabVisited(const ShopEventProductsTabOpenedAction& action);
    void OnWebMallEventGachasUpdated(const WebMallEventGachasUpdatedAction& action);
    void OnWebMallEventGachaBluemarblesUpdated(const WebMallEventGachaBluemarblesUpdatedAction& action);
    void FetchAhead(const std::vector<std::int64_t>& itemCodes) const;

    void OnWebMallOpenGachaScreen(const WebMallEventBannerClickedAction& action);
    Task<> HandleUrlBannerNavigation(Ref<Server::WebmallEventTabBanner> banner, std::string tabId);
    Task<> HandleGachaBannerNavigation(Ref<Server::WebmallEventTabBanner> banner);

    Task<> OnGachaSingleDrawRequested(GachaSingleDrawClickedAction action);
    Task<> OnGachaMultipleDrawsRequested(GachaMultiDrawClickedAction action);
    Task<> Draw(Ref<Server::WebmallEventGachaBluemarble> board, bool isMultiRoll);

    Task<AnyAction>
    OnGachaReceiveAdditionalAccumulateRewardsAll(GachaReceiveAdditionalAccumulateRewardsAllAction action);
    Task<AnyAction>
    OnGachaReceiveAdditionalContinuousRewardsAll(GachaReceiveAdditionalContinuousRewardsAllAction action);
    Task<AnyAction> OnGachaReceiveAdditionalContinuousReward(GachaReceiveAdditionalContinuousRewardAction action);
    Task<AnyAction> OnGachaReceiveAdditionalAccumulateReward(GachaReceiveAdditionalAccumulateRewardAction action);
    Task<AnyAction> HandleGachaRewardReceiveResult(ApiResult<> result);
};

} // namespace VEXO::Game
