#include "Game/Store/TrainingCoach/TrainingCoachState.h"

#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

void TrainingCoachState::Store::OnActivated() {
    Register([](const TrainersDataUpdatedAction& action, TrainingCoachState& state) {
        state.UnfilteredTrainers = action.Data;
    });
    Register([](const FilteredCoachesDataUpdatedAction& action, TrainingCoachState& state) {
        state.TrainingCoaches = action.TrainingCoaches;
        state.ReserveTrainers = action.ReserveTrainers;
    });
}

FilteredCoachesDataUpdatedAction TrainingCoachFlow::FilterCoaches(const TrainerList& trainers,
                                                                  bool areSpecialCoachesOn) {
    FilteredCoachesDataUpdatedAction filtered{TrainerList(), TrainerList()};
    for (const auto& trainer : trainers) {
        const bool isCoach = trainer->Type == TrainingCoachHandler::NormalCoachType ||
                             (areSpecialCoachesOn && TrainingCoachHandler::IsSpecialCoach(*trainer));
        if (!isCoach)
            continue;
        filtered.TrainingCoaches->push_back(trainer);
        if (trainer->Train && trainer->Train->Players.empty())
            filtered.ReserveTrainers->push_back(trainer);
    }
    return filtered;
}

void TrainingCoachFlow::OnActivated() {
    ConnectToResource<TrainersDataUpdatedAction>(Server::ResourceEnums::Trainers,
                                                 &TrainingCoachState::UnfilteredTrainers);
    Register([](const TrainersDataUpdatedAction& action) {
        return FilterCoaches(action.Data, IsFeatureOn(FeatureSetConstants::FeatureSetIdSpecialCoach));
    });
}

} // namespace VEXO::Game
