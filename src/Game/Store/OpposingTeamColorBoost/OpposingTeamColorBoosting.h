#pragma once

#include "Game/Store/TeamColor/TeamColorBoostingFlow.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"

namespace VEXO::Game {

struct OpposingTeamColorsParsedAction {
    UnlockableTeamColors PlayerIdsToUnlockableTeamColors;
};

/// The colours towards which the opponent's cards can count.
struct OpposingTeamColorBoostingState : Core::Store::BaseState {
    class Store;

    /// Absent until the present opponent's cards have been filtered.
    std::optional<UnlockableTeamColors> PlayerIdsToUnlockableTeamColors;
};

class OpposingTeamColorBoostingState::Store final : public Core::Store::BaseStore<OpposingTeamColorBoostingState> {
    void OnActivated() override;
};

class OpposingTeamColorBoostingFlow final : public TeamColorBoostingFlowCommonBase {
    void OnActivated() override;
    Task<OpposingTeamColorsParsedAction> OnOpposingTeamChanged(MatchInformationProcessedAction action);

    CancellationSource _filtering;
};

/// The colours that the opponent's eleven earns. The last result stays between matches.
struct OpposingTeamColorBoostingDerivativeState : TeamColorBoostingCommonDerivativeState {
    class Store;
};

class OpposingTeamColorBoostingDerivativeState::Store final
    : public Core::Store::BaseDerivativeStore<OpposingTeamColorBoostingDerivativeState> {
    /// What a simulation was made from. The players' state changes with every pass and tackle, and these do not.
    struct Inputs {
        Ref<TeamSquadData> Squad;
        std::vector<std::string> PlayerIds;
        UnlockableTeamColors Unlockable;

        bool operator==(const Inputs&) const = default;
    };

    void OnActivated() override;
    void InitializeRuntimeState() override { _simulated = {}; }
    void OnRawDataUpdated() override;

    Core::Inject<TeamColorBoostingCalculator> _teamColorBoostingCalculator;
    Inputs _simulated;
};

} // namespace VEXO::Game
