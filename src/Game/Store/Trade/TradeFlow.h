#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Club/ClubApi.h"
#include "Game/Rest/Trade/TradeApi.h"
#include "Game/Store/Trade/TradeState.h"

#include <set>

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
    Task<AnyAction> OnTradeScouterUsed(TradeScouterUsedAction action);
    /// Finds out from the scouters' reads whether the server carried out a use whose answer was lost, and then offers
    /// its rewards as the answer would have. `offeredBefore` names the set of rewards held before the use.
    Task<> OfferWhatWasTradedAfterAll(std::string offeredBefore);
    Task<> RereadScouters() const;
    void OnTradeSuccessful() const;
    Task<TradeRewardsAdditionalDataUpdatedAction> OnTradeRewardsUpdated();
    Task<AnyAction> OnTradeRewardClaimRequested(TradeRewardClaimRequestedAction action) const;
    /// Whether a claim whose answer was lost paid `reward`, and with which card, from what the account's reloads bring.
    Task<AnyAction> FindOutWhetherClaimed(Ref<Server::RecycleReward> reward, std::set<std::string> cardsBefore,
                                          std::string bpBefore) const;

    static Task<> ShowErrorPopup(std::string description, std::string title = "$M_TRADE_PLAYERLIST_TRADE_LIMIT_TITLE");

    Core::Inject<TradeApi> _tradeApi;
    /// The teams whose crests stand for BP rewards. Read once, and kept.
    std::vector<std::int32_t> _randomTeamIdsCached;
    /// A use's outcome is being found out: another use could trade the same players away.
    bool _isFindingOut = false;
};

} // namespace VEXO::Game
