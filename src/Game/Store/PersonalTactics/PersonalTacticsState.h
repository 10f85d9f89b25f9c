#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

/// The working copy takes these slots as they are: pass a clone unless they are to stay shared with their squad.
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

struct PersonalTacticsSaveRequestedAction {
    Ref<Game::TeamExpanded> TeamExpanded;
    Ref<TeamSquadData> CurrentTeamSquadData;
};
struct PersonalTacticsSaveSuccessfulAction {};
struct PersonalTacticsSaveRedundantAction {};
struct PersonalTacticsSaveFailedAction {};
/// A slot's edit that left the slots as they were.
struct PersonalTacticsUpdateRedundantAction {};

/// The working copy of a tactic's slots, with their work rates and instructions.
struct PersonalTacticsState : Core::Store::BaseState {
    class Store;

    PositionList Positions;
    /// Set by every update since the last initialization or reset. A save does not clear it.
    bool ModifiedStatus = false;
    /// Rises with every update that changes the slots, so that a reader can tell an edit from one that changed nothing.
    int Revision = 0;
};

/// The slots with the edit made, the edited slot a new one; none when the edit changes nothing or names no slot.
std::optional<PositionList> EditedSlots(const PositionList& slots, const ParticipationUpdatedAction& edit);
std::optional<PositionList> EditedSlots(const PositionList& slots, const InstructionUpdatedAction& edit);

class PersonalTacticsState::Store final : public Core::Store::BaseStore<PersonalTacticsState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
