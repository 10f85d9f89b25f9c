#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Api.h"
#include "Game/Store/WebMall/WebMallActions.h"

#include <map>

namespace VEXO::Game {

/// The web mall's input and output: its resources, the item rows of its gachas fetched ahead, the banners that the
/// user has seen, a banner's web page or gacha, the draws with their cost check and confirmation, and the receipt of
/// a gacha's additional rewards.
class WebMallFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    void OnWebMallEventTabVisited(const ShopEventProductsTabOpenedAction& action);
    /// Tells the server which banners of the tab were seen; when its answer is lost, the seen banners are read again.
    Task<> MarkVisited(std::string tabId, std::vector<std::string> bannerIds);
    Task<> RereadVisitedTabs();
    void OnWebMallEventGachasUpdated(const WebMallEventGachasUpdatedAction& action);
    void OnWebMallEventGachaBluemarblesUpdated(const WebMallEventGachaBluemarblesUpdatedAction& action);
    void FetchAhead(const std::vector<std::int64_t>& itemCodes) const;

    void OnWebMallOpenGachaScreen(const WebMallEventBannerClickedAction& action);
    Task<> HandleUrlBannerNavigation(Ref<Server::WebmallEventTabBanner> banner, std::string tabId);
    Task<> HandleGachaBannerNavigation(Ref<Server::WebmallEventTabBanner> banner);

    Task<> OnGachaSingleDrawRequested(GachaSingleDrawClickedAction action);
    Task<> OnGachaMultipleDrawsRequested(GachaMultiDrawClickedAction action);
    Task<> Draw(Ref<Server::WebmallEventGachaBluemarble> board, bool isMultiRoll);
    /// What the client held when a draw went out, so that what it won can be told when its answer is lost.
    struct BeforeTheDraw {
        std::int64_t RollsMade = 0;
        /// Of each currency that the board gives or takes, by item code.
        std::map<std::int64_t, BigInteger> Balances;
    };
    BeforeTheDraw HeldBefore(const Server::WebmallEventGachaBluemarble& board) const;
    /// After a draw whose answer was lost: the board's record and the account are read again until they tell whether
    /// the draw was made, and then its prizes are played as the answer would have played them, the items among them
    /// found in the inbox.
    Task<> ShowDrawOfUnknownOutcome(Ref<Server::WebmallEventGachaBluemarble> board, bool isMultiRoll,
                                    BeforeTheDraw before);
    Task<> RereadDraw(std::string eventId);
    Task<> RereadUser(std::string eventId);
    std::int64_t RollsMade(const std::string& eventId) const;

    Task<AnyAction>
    OnGachaReceiveAdditionalAccumulateRewardsAll(GachaReceiveAdditionalAccumulateRewardsAllAction action);
    Task<AnyAction>
    OnGachaReceiveAdditionalContinuousRewardsAll(GachaReceiveAdditionalContinuousRewardsAllAction action);
    Task<AnyAction> OnGachaReceiveAdditionalContinuousReward(GachaReceiveAdditionalContinuousRewardAction action);
    Task<AnyAction> OnGachaReceiveAdditionalAccumulateReward(GachaReceiveAdditionalAccumulateRewardAction action);
    /// How many additional rewards of one kind an event's record counts as received, before a receipt went out.
    struct Receipts {
        std::string EventId;
        std::int64_t (*Count)(const Server::WebmallEventUser& user);
        std::int64_t Before = 0;
    };
    Receipts ReceiptsNow(std::string eventId, std::int64_t (*count)(const Server::WebmallEventUser& user)) const;
    /// A receipt whose answer was lost is told as received once the event's record, read again, counts more.
    Task<AnyAction> HandleGachaRewardReceiveResult(ApiResult<> result, Receipts receipts);
};

} // namespace VEXO::Game
