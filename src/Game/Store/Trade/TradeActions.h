#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Server/RecycleRecords.h"

namespace VEXO::Game {

/// Opens the scout screen. `NavigateBackScreenOverride` is where its back arrow leads instead of back.
struct TradeOpenRequestedAction {
    std::optional<std::string> NavigateBackScreenOverride;
};

struct TradeStatusCheckRequestedAction {};
/// From the answer to a check, or from a push.
struct TradeStatusUpdatedAction {
    Ref<Server::RecycleStatus> RecycleStatus;
};
/// Ends every check, whether or not it has brought a status.
struct TradeStatusCheckFinishedAction {};

struct TradeScouterInfoRequestedAction {};
struct TradeScoutScreenNavigatedToItemsScreenAction {};
struct TradeScoutersUpdatedAction {
    std::vector<Ref<Server::Scouter>> Scouters;
};
/// Starts a new choice of materials for this scouter.
struct TradeScouterSelectedAction {
    Ref<Server::Scouter> SelectedScouter;
};

/// Card ids.
struct TradeMaterialSingleAddedAction {
    std::string AddedMaterial;
};
struct TradeMaterialMultipleAddedAction {
    std::vector<std::string> AddedMaterials;
};
/// A tap on a card of the material list; the flow decides whether it joins.
struct TradeMaterialPlayerHalfPopupPlayerItemClickedAction {
    Ref<PlayerExpanded> Player;
};
struct TradeMaterialRemovedAction {
    std::string RemovedMaterial;
};
struct TradeMaterialClearedAction {};

struct TradeScouterUsedAction {
    Ref<Server::Scouter> Scouter;
    PlayerList Materials;
    DateTime SynchronizedDate;
};
struct TradeSuccessfulAction {};

struct TradeRewardsUpdatedAction {
    Ref<Server::RecycleRewards> RecycleRewards;
};
/// One crest's team and one rating for each reward, in the rewards' order.
struct TradeRewardsAdditionalDataUpdatedAction {
    std::vector<std::int32_t> TeamIds;
    std::vector<std::optional<std::int32_t>> Ovrs;
};

/// `Slot` counts from 0.
struct TradeRewardClaimRequestedAction {
    std::string RewardId;
    std::int32_t Slot = 0;
};
/// Null when the answer has brought no card.
struct TradeRewardClaimSucceededAction {
    Ref<PlayerExpanded> ClaimedPlayer;
};
/// The server has refused the claim; the reward set stays to be claimed.
struct TradeRewardClaimFailedAction {};

} // namespace VEXO::Game
