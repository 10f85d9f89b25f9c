/*
 * Builds the queued requests that recruit, hire, dismiss, assign and level up coaches. Ids that
 * name the target mostly go in the path, and the new values in the body. Calls that end in As hand
 * back the request itself, while those that end in GetResult give a task for its outcome.
 */
#include "Game/Rest/TrainingCoach/TrainingCoachApi.h"

#include "Server/TrainerRecords.h"

namespace VEXO::Game {

ApiRequest<> TrainingCoachApi::UpdateTrainerCandidates(const std::vector<int>& ensuredTeams, std::int64_t cpValue) {
    const Server::UpdateTrainerCandidatesRequest body{ensuredTeams, cpValue};
    return As(Provider().PushPostAsync("/trainer/candidates", body));
}

ApiTask<> TrainingCoachApi::UpgradeRecruitTeamLevel(int teamIndex, int nextLevel) {
    // Carries the level to reach, not the number of levels to add.
    const Server::UpgradeRecruitTeamRequest body{nextLevel};
    return GetResult(Provider().PushPutAsync(Path("/trainer/recruit/growth/{}", teamIndex), body));
}

ApiRequest<> TrainingCoachApi::HireTrainerCandidate(std::int64_t coachCode, bool isReplaced) {
    return As(Provider().PushPostAsync("/trainer", Server::HireTrainerCandidateRequest{coachCode, isReplaced}));
}

ApiRequest<> TrainingCoachApi::FireTrainers(const std::vector<std::string>& trainerIds) {
    // All the ids go in one request, so dismissing several coaches takes a single call.
    return As(Provider().PushPostAsync("/trainer/delete", Server::TrainersFireRequest{trainerIds}));
}

ApiTask<> TrainingCoachApi::AssignTrainer(const std::string& trainerId, const std::string& squadId,
                                          const std::string& playerId) {
    const Server::TrainerAssignRequest body{playerId};
    return GetResult(Provider().PushPutAsync(Path("/trainer/appointment/{}/{}", trainerId, squadId), body));
}

ApiTask<> TrainingCoachApi::UnAssignTrainer(const std::string& trainerId, const std::string& squadId,
                                            const std::string& playerId) {
    // Uses the same body as AssignTrainer; the path alone tells a withdrawal from an appointment.
    const Server::TrainerAssignRequest body{playerId};
    return GetResult(Provider().PushPutAsync(Path("/trainer/withdrawal/{}/{}", trainerId, squadId), body));
}

ApiTask<> TrainingCoachApi::UnAssignAllForTrainer(const std::string& trainerId) {
    // Needs no squad or player, and sends no body.
    return GetResult(Provider().PushPutAsync(Path("/trainer/withdrawalall/{}", trainerId)));
}

ApiTask<> TrainingCoachApi::SwapTrainer(const std::string& srcTrainerId, const std::string& destTrainerId,
                                        const std::string& squadId) {
    // The first coach and the squad are in the path, the coach to exchange with in the body.
    const Server::TrainerSwapRequest body{destTrainerId};
    return GetResult(Provider().PushPutAsync(Path("/trainer/exchange/{}/{}", srcTrainerId, squadId), body));
}

ApiTask<> TrainingCoachApi::LevelUpTrainer(const std::string& trainerId,
                                           const OrderedMap<std::int64_t, std::int64_t>& traits) {
    // The body is a plain list of pairs in the map's order. Trait 7 to level 3 becomes one entry
    // of 7 and 3, and an empty map an empty list.
    std::vector<Server::CoachGrowthRequestSerializableTrait> body;
    for (const auto& [traitId, level] : traits)
        body.push_back({traitId, level});
    return GetResult(Provider().PushPutAsync(Path("/trainer/growth/{}", trainerId), body));
}

} // namespace VEXO::Game
