#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game {

using TrainerList = std::vector<Ref<Server::Trainer>>;

struct TrainersDataUpdatedAction {
    TrainerList Data;
};
struct FilteredCoachesDataUpdatedAction {
    std::optional<TrainerList> TrainingCoaches;
    std::optional<TrainerList> ReserveTrainers;
};

/// The user's training coaches.
struct TrainingCoachState : Core::Store::BaseState {
    class Store;

    /// Every trainer of the account, as the server last sent them.
    TrainerList UnfilteredTrainers;
    /// The coaches that this client handles, in the server's order; absent until the trainers have arrived.
    std::optional<TrainerList> TrainingCoaches;
    /// Those of them that train nobody.
    std::optional<TrainerList> ReserveTrainers;
};

class TrainingCoachState::Store final : public Core::Store::BaseStore<TrainingCoachState> {
    void OnActivated() override;
};

class TrainingCoachFlow final : public Core::Store::BaseFlow {
public:
    /// Normal coaches, and special ones while the feature is on; other kinds of trainer are not coaches. A coach
    /// without a list of trainees is no reserve coach, since the server has not said that he trains nobody.
    static FilteredCoachesDataUpdatedAction FilterCoaches(const TrainerList& trainers, bool areSpecialCoachesOn);

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
