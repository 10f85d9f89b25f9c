#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/Trade/TradeApi.h"
#include "Game/Store/Trade/TradeState.h"

namespace VEXO::Game {

/// Opens the trade's screens, keeps its scouters, status and rewards up to date, and uses scouters and claims rewards.
class TradeFlow final : public Core::Store::BaseFlow {
public:
    using AnyAction = Core::Store::AnyAction;

    /// The description of the popup that tells of a refused use.
    static std::string GetErrorPopupDesc(int code);

private:
    void OnActivated() override;

    void OnTradeOpenRequested() const;
    Task<AnyAction> OnTradeScouterInfoRequested() const;
    Task<TradeStatusCheckFinishedAction> OnTradeStatusCheckRequested() const;
    Task<AnyAction>
    OnTradeMaterialPlayerHalfPopupPlayerItemClicked(TradeMaterialPlayerHalfPopupPlayerItemClickedAction action) const;
    Task<AnyAction> OnTradeScouterUsed(TradeScouterUsedAction action) const;
    void OnTradeSuccessful() const;
    Task<TradeRewardsAdditionalDataUpdatedAction> OnTradeRewardsUpdated();
    Task<AnyAction> OnTradeRewardClaimRequested(TradeRewardClaimRequestedAction action) const;

    static Task<> ShowErrorPopup(std::string description);

    Core::Inject<TradeApi> _tradeApi;
    /// The teams whose crests stand for BP rewards. Read once, and kept.
    std::vector<std::int32_t> _randomTeamIdsCached;
};

} // namespace VEXO::Game
