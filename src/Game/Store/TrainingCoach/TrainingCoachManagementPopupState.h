#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Teams/TeamModel.h"
#include "Server/Static/GrowthRows.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game {

struct TrainingCoachState;

using CoachManagementTabs = TrainingCoachManagementPopupConfig::CoachManagementTabs;

/// The coach that the management popup shows, and the squad it was opened from.
struct TrainingCoachManagementPopupContext {
    Ref<Server::Trainer> Trainer;
    Ref<TeamSquadData> SquadData;
};

struct TrainingCoachManagementPopupRequestedAction {
    Ref<Server::Trainer> Trainer;
    Ref<TeamSquadData> SquadData;
    CoachManagementTabs ActiveTabOnOpen = CoachManagementTabs::Info;
};

/// What the management popup shows, and the tab it opens on.
struct TrainingCoachManagementPopupState : Core::Store::BaseState {
    class Store;

    std::optional<TrainingCoachManagementPopupContext> Context;
    CoachManagementTabs ActiveTabOnOpen = CoachManagementTabs::Info;

    /// The coach of the context as the server last sent him: the record that the popup opened with is replaced
    /// whenever the coaches arrive again. Null without a context.
    Ref<Server::Trainer> CurrentTrainer(const TrainingCoachState& coaches) const;
};

class TrainingCoachManagementPopupState::Store final
    : public Core::Store::BaseStore<TrainingCoachManagementPopupState> {
    void OnActivated() override;
};

/// One trait of the growth plan: where it stands, how far it can go, and where the user wants it.
struct TraitGrowthData {
    std::int64_t DesiredLevel = 0;
    std::int64_t MaxLevel = 0;
    std::int64_t BaseLevel = 0;
    bool operator==(const TraitGrowthData&) const = default;
};

using TraitsGrowthData = OrderedMap<std::int64_t, TraitGrowthData>;

struct SetCoachGrowthParamsAction {
    TraitsGrowthData TraitsGrowthData;
};
struct DesiredTraitLevelUpAction {
    std::int64_t TraitId = 0;
};
struct DesiredTraitLevelDownAction {
    std::int64_t TraitId = 0;
};

/// The growth plan of the coach in the management popup, in the order of his traits. It keeps the levels from before
/// a growth until the popup is asked for again, which is what the growth result compares with.
struct TrainingCoachGrowthState : Core::Store::BaseState {
    class Store;

    TraitsGrowthData TraitsGrowthDataDict;
};

class TrainingCoachGrowthState::Store final : public Core::Store::BaseStore<TrainingCoachGrowthState> {
public:
    /// Each keeps the desired level between the base and the ceiling; an unknown trait is logged and ignored.
    static void RaiseDesiredLevel(TrainingCoachGrowthState& state, std::int64_t traitId);
    static void LowerDesiredLevel(TrainingCoachGrowthState& state, std::int64_t traitId);

private:
    void OnActivated() override;
};

/// Opens the management popup with its context and a fresh growth plan already in the stores.
class TrainingCoachManagementPopupFlow final : public Core::Store::BaseFlow {
public:
    /// Each known trait of the coach, from his present level, with the ceiling of his grade.
    static TraitsGrowthData BuildGrowthPlan(const Server::Trainer& coach,
                                            const Server::StaticRows<Server::StaticTRAININGCOACH_TRAITS>& rows,
                                            const Server::StaticPLAYER_GROWTH& growth);

private:
    void OnActivated() override;
    void OnRequested(const TrainingCoachManagementPopupRequestedAction& action);
};

} // namespace VEXO::Game
