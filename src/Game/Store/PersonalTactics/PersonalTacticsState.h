#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

/// The slots are edited in place, so pass a clone unless the squad itself is to change.
struct PersonalTacticsInitializedAction {
    PositionList Positions;
};
struct PersonalTacticsResetAction {
    PositionList Positions;
};
struct PersonalTacticsUpdatedAction {
    PositionList Positions;
};

/// `PositionIdx` is a slot's `Idx`.
struct ParticipationUpdatedAction {
    bool IsAttack = false;
    int Participation = 0;
    std::int64_t PositionIdx = 0;
};
struct InstructionUpdatedAction {
    Game::InstructionGroupType InstructionGroupType{};
    /// The option's index within its group.
    int InstructionTypeIndex = 0;
    std::int64_t PositionIdx = 0;
};
struct PersonalTacticsUpdateRedundantAction {};

struct PersonalTacticsSaveRequestedAction {
    Ref<Game::TeamExpanded> TeamExpanded;
    Ref<TeamSquadData> CurrentTeamSquadData;
};
struct PersonalTacticsSaveSuccessfulAction {};
struct PersonalTacticsSaveRedundantAction {};
struct PersonalTacticsSaveFailedAction {};

/// The working copy of a tactic's slots, with their work rates and instructions.
struct PersonalTacticsState : Core::Store::BaseState {
    class Store;

    PositionList Positions;
    /// Set by every update since the last initialization or reset. A save does not clear it.
    bool ModifiedStatus = false;
};

class PersonalTacticsState::Store final : public Core::Store::BaseStore<PersonalTacticsState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
