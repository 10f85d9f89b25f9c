/*
 * Holds the reducers of the tactic's working copy. Initialization and reset replace the slots and
 * clear the modified flag; updates and single edits go through one helper that sets the flag and
 * raises the revision together. An edit replaces the edited slot with a changed clone in a new
 * list, and yields nothing when it would make no difference.
 */
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"

#include "Game/Handlers/Players/InstructionsHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

/// The slots with a new copy of the one at `positionIdx`, changed by `edit`, which tells whether it changed anything.
template <class Edit>
std::optional<PositionList> WithSlotEdited(const PositionList& slots, std::int64_t positionIdx, const Edit& edit) {
    const auto found = std::ranges::find_if(slots, [=](const auto& each) { return each->Idx == positionIdx; });
    if (found == slots.end())
        return std::nullopt;
    // The slot may be shared with a squad, so the edit is made on a clone. If it turns out to
    // change nothing, the clone is dropped.
    const Ref<Server::Position> slot = TeamsHandler::ClonePosition(**found);
    if (!edit(*slot))
        return std::nullopt;
    PositionList edited = slots;
    // The new list has the same order, so the index found in the old one holds. The other slots
    // stay shared between both lists.
    edited[found - slots.begin()] = slot;
    return edited;
}

void Update(PersonalTacticsState& state, PositionList positions) {
    state.Positions = std::move(positions);
    state.ModifiedStatus = true;
    ++state.Revision;
}

} // namespace

std::optional<PositionList> EditedSlots(const PositionList& slots, const ParticipationUpdatedAction& edit) {
    const int rate =
        edit.IsAttack ? TacticConstants::AttackParticipationIndex : TacticConstants::DefenseParticipationIndex;
    return WithSlotEdited(slots, edit.PositionIdx, [&](Server::Position& slot) {
        // A slot whose list of rates is too short for this index counts as unchanged rather than
        // being extended.
        if (rate >= std::ssize(slot.Starting) || slot.Starting[rate] == edit.Participation)
            return false;
        slot.Starting[rate] = edit.Participation;
        return true;
    });
}

std::optional<PositionList> EditedSlots(const PositionList& slots, const InstructionUpdatedAction& edit) {
    // Checked before the slots are searched, so an undefined group throws even when no slot
    // matches.
    if (!IsEnumDefined(edit.InstructionGroupType))
        throw ArgumentError("InstructionGroupTypeEnum had not have a properly bound value: InstructionGroupType " +
                            EnumName(edit.InstructionGroupType));
    return WithSlotEdited(slots, edit.PositionIdx, [&](Server::Position& slot) {
        // A slot may come without instructions, and the option below needs a record to live in.
        if (!slot.Instructions)
            slot.Instructions = MakeRef<Server::Instructions>();
        auto& option = *slot.Instructions.*InstructionsHandler::MemberOf(edit.InstructionGroupType);
        // The exchange returns the former option: going from 1 to 2 compares 1 with 2 and tells a
        // change, while setting 2 again tells none.
        return std::exchange(option, edit.InstructionTypeIndex) != edit.InstructionTypeIndex;
    });
}

void PersonalTacticsState::Store::OnActivated() {
    Register<PersonalTacticsInitializedAction, PersonalTacticsResetAction>(
        [](const auto& action, PersonalTacticsState& state) {
            // The revision is left alone, as it counts updates and not replacements of this kind.
            state.Positions = action.Positions;
            state.ModifiedStatus = false;
        });
    Register([](const PersonalTacticsUpdatedAction& action, PersonalTacticsState& state) {
        Update(state, action.Positions);
    });
    // An edit is a pure change of the slots: this reducer makes it on a copy, and no `PersonalTacticsUpdatedAction`
    // follows. Those that follow the slots in a match listen to the edits themselves.
    Register<ParticipationUpdatedAction, InstructionUpdatedAction>([](const auto& edit, PersonalTacticsState& state) {
        // Without a result the state is not touched. The unchanged revision is how the flow
        // recognises a redundant edit.
        if (auto edited = EditedSlots(state.Positions, edit))
            Update(state, std::move(*edited));
    });
}

} // namespace VEXO::Game
