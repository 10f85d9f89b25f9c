#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Trade/TradeActions.h"

namespace VEXO::Game {

/// What a claim has come to.
enum class TradeClaimOutcome { None, Pending, Succeeded, Failed };

/// The trade of surplus cards for a choice of rewards.
struct TradeState : Core::Store::BaseState {
    class Store;

    static constexpr auto DataGroupMaterialsScreen = "MaterialsScreen";
    static constexpr auto DataGroupRewards = "Rewards";
    static constexpr auto DataGroupClaimedRewards = "ClaimedRewards";

    /// In the server's order.
    std::vector<Ref<Server::Scouter>> Scouters;
    /// Whether trading is open, and which players are barred from it.
    Ref<Server::RecycleStatus> RecycleStatus;
    /// Where the scout screen's back arrow leads; none means back.
    std::optional<std::string> NavigateBackOverride;

    DataGroup<Ref<Server::Scouter>> SelectedScouter{this, DataGroupMaterialsScreen};
    /// Card ids, in the order chosen.
    DataGroup<std::vector<std::string>> SelectedMaterials{this, DataGroupMaterialsScreen};

    DataGroup<Ref<Server::RecycleRewards>> RecycleRewards{this, DataGroupRewards};
    /// One for each reward of `RecycleRewards`: the team whose crest it shows, and its player's rating.
    DataGroup<std::vector<std::int32_t>> RewardTeamIds{this, DataGroupRewards};
    DataGroup<std::vector<std::optional<std::int32_t>>> RewardOvrs{this, DataGroupRewards};

    DataGroup<Ref<PlayerExpanded>> ClaimedRewardPlayer{this, DataGroupClaimedRewards};
    DataGroup<TradeClaimOutcome> ClaimOutcome{this, DataGroupClaimedRewards, TradeClaimOutcome::None};
};

class TradeState::Store final : public Core::Store::BaseStore<TradeState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
