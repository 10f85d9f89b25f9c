#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct UpdateTrainerCandidatesRequest {
    /// The recruitment teams that are guaranteed a grade-five candidate.
    std::optional<std::vector<int>> EnsureLevelTeam;
    std::optional<std::int64_t> CoachingPoint;
    static const Schema& Keys();
};

struct UpgradeRecruitTeamRequest {
    std::optional<int> Level;
    static const Schema& Keys();
};

struct HireTrainerCandidateRequest {
    std::optional<std::int64_t> Code;
    std::optional<bool> IsReplaced;
    static const Schema& Keys();
};

struct TrainerAssignRequest {
    std::string PlayerId;
    static const Schema& Keys();
};

struct TrainerSwapRequest {
    std::string TargetId;
    static const Schema& Keys();
};

struct TrainersFireRequest {
    std::vector<std::string> TrainerIds;
    static const Schema& Keys();
};

struct CoachGrowthRequestSerializableTrait {
    std::optional<std::int64_t> TraitId;
    std::optional<std::int64_t> TraitLevel;
    static const Schema& Keys();
};

struct Trainer_Recruit {
    std::string Team;
    static const Schema& Keys();
};

struct Trainer_Train {
    /// Levels by trait id.
    OrderedMap<std::string, std::int64_t> Traits;
    /// The card that the coach trains, by squad id. A coach whose record has no such map at all is neither
    /// assigned nor in reserve.
    std::optional<OrderedMap<std::string, std::string>> Players;
    static const Schema& Keys();
};

/// A training coach that the user owns.
struct Trainer {
    std::string Id;
    std::string Aid;
    std::int64_t Code = 0;
    /// "train" or "special_train".
    std::string Type;
    std::int64_t Grade = 0;
    Ref<Trainer_Recruit> Recruit;
    Ref<Trainer_Train> Train;
    /// The player classes that the coach can be assigned to.
    std::vector<std::int64_t> Class;
    /// By trait id.
    OrderedMap<std::string, std::int64_t> MaxLevels;
    static const Schema& Keys();
};

struct TrainerTeamInfos {
    std::string Id;
    std::vector<std::int64_t> RecruiterTeamLevels;
    std::string AppointmentViewMode;
    std::optional<bool> IsUpdated;
    static const Schema& Keys();
};

struct TrainerCandidateInfo {
    std::optional<std::int64_t> Code;
    std::optional<std::int64_t> Grade;
    OrderedMap<std::string, std::int64_t> Traits;
    static const Schema& Keys();
};

/// The candidates of the recruitment teams 0, 1 and 2.
struct TrainerCandidateSlates {
    std::vector<Ref<TrainerCandidateInfo>> A;
    std::vector<Ref<TrainerCandidateInfo>> B;
    std::vector<Ref<TrainerCandidateInfo>> C;
    static const Schema& Keys();
};
using TrainerCandidate_Current = TrainerCandidateSlates;
using TrainerCandidate_Next = TrainerCandidateSlates;

/// The coaches on offer; `Next` replaces `Current` at `ResetAt`.
struct TrainerCandidateWithExtraData {
    std::string Id;
    std::string Aid;
    DateTime CreatedAt;
    DateTime UpdatedAt;
    Ref<TrainerCandidate_Current> Current;
    Ref<TrainerCandidate_Next> Next;
    DateTime ResetAt;
    static const Schema& Keys();
};

/// The coach of a card in one squad.
struct TrainerInfo {
    std::string Trainerid;
    OrderedMap<std::string, std::int64_t> Traits;
    std::optional<std::int64_t> TrainerGrade;
    std::optional<std::int64_t> SquadIdx;
    std::optional<std::int64_t> Teamtype;
    static const Schema& Keys();
};

struct TrainerTypeInfo {
    std::string Trainerid;
    OrderedMap<std::string, std::int64_t> MaxLevels;
    std::string Type;
    static const Schema& Keys();
};

/// A coach that a special pack can give.
struct SpecialCoach {
    std::int64_t CoachId = 0;
    std::int64_t Grade = 0;
    std::int64_t TraitCount = 0;
    std::int64_t TraitStartLv = 0;
    std::vector<std::int64_t> FixedTraits;
    std::vector<std::int64_t> CandidateTraits;
    static const Schema& Keys();
};

} // namespace VEXO::Server
