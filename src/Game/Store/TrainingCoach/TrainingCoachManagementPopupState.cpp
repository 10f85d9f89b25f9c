/*
 * A popup request feeds two stores: one takes the context and first tab from the action itself,
 * the other a growth plan that the flow builds from static data and dispatches. The plan holds a
 * base, desired and maximum level per trait, and the level actions move only the desired one
 * within those bounds.
 */
#include "Game/Store/TrainingCoach/TrainingCoachManagementPopupState.h"

#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"

#include <fmt/format.h>

namespace VEXO::Game {

Ref<Server::Trainer> TrainingCoachManagementPopupState::CurrentTrainer(const TrainingCoachState& coaches) const {
    // A request without a trainer still sets a context, so both are checked.
    if (!Context || !Context->Trainer)
        return nullptr;
    if (coaches.TrainingCoaches)
        for (const auto& coach : *coaches.TrainingCoaches)
            if (coach->Id == Context->Trainer->Id)
                return coach;
    // Reached when the list has not arrived or no longer holds this id, so a non-null result does
    // not prove that the coach is still listed.
    return Context->Trainer;
}

void TrainingCoachManagementPopupState::Store::OnActivated() {
    Register([](const TrainingCoachManagementPopupRequestedAction& action, TrainingCoachManagementPopupState& state) {
        state.Context = TrainingCoachManagementPopupContext{action.Trainer, action.SquadData};
        state.ActiveTabOnOpen = action.ActiveTabOnOpen;
    });
    // Changes nothing, but the popup's tabs read the coach again.
    Register([](const TrainingCoachManagementPopupRefreshContextAction&, TrainingCoachManagementPopupState&) {});
}

namespace {

// The pointer leads into the state's own map, so callers change the plan in place.
TraitGrowthData* PlannedTrait(TrainingCoachGrowthState& state, std::int64_t traitId) {
    auto* data = state.TraitsGrowthDataDict.TryGet(traitId);
    if (!data)
        Loggers::DefaultLogger.LogError(fmt::format("Trait with id {} is not set!", traitId));
    return data;
}

} // namespace

void TrainingCoachGrowthState::Store::RaiseDesiredLevel(TrainingCoachGrowthState& state, std::int64_t traitId) {
    // With base 3 and maximum 5, raises go 3, 4, 5 and then change nothing.
    if (auto* data = PlannedTrait(state, traitId); data && data->DesiredLevel < data->MaxLevel)
        ++data->DesiredLevel;
}

void TrainingCoachGrowthState::Store::LowerDesiredLevel(TrainingCoachGrowthState& state, std::int64_t traitId) {
    // The same trait comes back down from 5 to 3 and stops there, since the base is the level
    // already reached.
    if (auto* data = PlannedTrait(state, traitId); data && data->BaseLevel < data->DesiredLevel)
        --data->DesiredLevel;
}

void TrainingCoachGrowthState::Store::OnActivated() {
    Register([](const SetCoachGrowthParamsAction& action, TrainingCoachGrowthState& state) {
        // Replaces the whole plan, including desired levels chosen earlier.
        state.TraitsGrowthDataDict = action.TraitsGrowthData;
    });
    Register([](const DesiredTraitLevelUpAction& action, TrainingCoachGrowthState& state) {
        RaiseDesiredLevel(state, action.TraitId);
    });
    Register([](const DesiredTraitLevelDownAction& action, TrainingCoachGrowthState& state) {
        LowerDesiredLevel(state, action.TraitId);
    });
}

TraitsGrowthData
TrainingCoachManagementPopupFlow::BuildGrowthPlan(const Server::Trainer& coach,
                                                  const Server::StaticRows<Server::StaticTRAININGCOACH_TRAITS>& rows,
                                                  const Server::StaticPLAYER_GROWTH& growth) {
    TraitsGrowthData plan;
    if (!coach.Train)
        return plan;
    for (const auto& [id, row] : rows) {
        if (!row)
            continue;
        // The coach's levels are keyed by the id as text, the plan by number: trait 12 is looked
        // up as "12", and a missing entry counts as level 0.
        const auto key = std::to_string(row->TraitId);
        const auto* level = coach.Train->Traits.TryGet(key);
        const auto base = level ? *level : 0;
        const auto ceiling = TrainingCoachHandler::GetTraitMaxLevel(coach, row, growth);
        // Desired starts equal to base, so an untouched plan asks for no growth.
        plan[row->TraitId] = TraitGrowthData{.DesiredLevel = base, .MaxLevel = ceiling, .BaseLevel = base};
    }
    return plan;
}

void TrainingCoachManagementPopupFlow::OnActivated() {
    Register(&TrainingCoachManagementPopupFlow::OnRequested);
}

// The stores hold the context, the first tab and the plan before the popup opens and reads them.
void TrainingCoachManagementPopupFlow::OnRequested(const TrainingCoachManagementPopupRequestedAction& action) {
    // Without a trainer no plan is dispatched, and the growth store keeps what it had.
    if (action.Trainer) {
        const auto& statics = GetStore<StaticDataState::Store>();
        std::vector<std::string> ids;
        if (action.Trainer->Train)
            for (const auto& [id, level] : action.Trainer->Train->Traits)
                ids.push_back(id);
        const auto& growth = statics.PlayerGrowth();
        // Missing growth data still dispatches an empty plan, which clears the one of the coach
        // shown before.
        Dispatch(SetCoachGrowthParamsAction{
            growth ? BuildGrowthPlan(*action.Trainer, statics.GetCoachTraits(ids), *growth) : TraitsGrowthData()});
    }
    OpenPopup(TrainingCoachManagementPopupConfig{}, PopupStrategy::Keep).Forget();
}

} // namespace VEXO::Game
