#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Recruits, assigns and grows training coaches. The changes come back as resources.
class TrainingCoachApi final : public BaseApi {
public:
    /// The listed recruitment teams are guaranteed a grade-five candidate.
    ApiRequest<> UpdateTrainerCandidates(const std::vector<int>& ensuredTeams, std::int64_t cpValue);
    ApiTask<> UpgradeRecruitTeamLevel(int teamIndex, int nextLevel);
    ApiRequest<> HireTrainerCandidate(std::int64_t coachCode, bool isReplaced);
    ApiRequest<> FireTrainers(const std::vector<std::string>& trainerIds);

    ApiTask<> AssignTrainer(const std::string& trainerId, const std::string& squadId, const std::string& playerId);
    ApiTask<> UnAssignTrainer(const std::string& trainerId, const std::string& squadId, const std::string& playerId);
    ApiTask<> UnAssignAllForTrainer(const std::string& trainerId);
    ApiTask<> SwapTrainer(const std::string& srcTrainerId, const std::string& destTrainerId,
                          const std::string& squadId);
    /// `traits` holds the level to reach, by trait id.
    ApiTask<> LevelUpTrainer(const std::string& trainerId, const OrderedMap<std::int64_t, std::int64_t>& traits);
};

} // namespace VEXO::Game
