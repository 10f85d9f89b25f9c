/*
 * Binds the fields of the trainer structs to their JSON key names, one VEXO_RECORD block per
 * struct, with each Key pairing a key string with a pointer to the member that holds the value.
 * The blocks hold no logic and depend on no order of calls; they describe requests, owned
 * trainers, candidates and special coaches. Larger records reach smaller ones through their
 * members: a trainer holds its recruit and train parts, and the candidate record holds a current
 * and a next slate of candidate lists. Both slates are aliases of one struct, so a single block
 * serves them.
 */
#include "Server/TrainerRecords.h"

namespace VEXO::Server {

// The key string is the outside contract and the member name is internal, so the two may differ:
// TraitLevel travels as "level" and Id as "_id". Renaming a member breaks the build here, while a
// mistyped key still compiles. So does swapping two members of the same type, such as TraitCount
// and TraitStartLv. A field added to a struct needs its own Key, because nothing in the struct
// itself names one.
VEXO_RECORD(UpdateTrainerCandidatesRequest, Key("ensure_level_team", &UpdateTrainerCandidatesRequest::EnsureLevelTeam),
            Key("coaching_point", &UpdateTrainerCandidatesRequest::CoachingPoint))

VEXO_RECORD(UpgradeRecruitTeamRequest, Key("level", &UpgradeRecruitTeamRequest::Level))

VEXO_RECORD(HireTrainerCandidateRequest, Key("code", &HireTrainerCandidateRequest::Code),
            Key("is_replaced", &HireTrainerCandidateRequest::IsReplaced))

VEXO_RECORD(TrainerAssignRequest, Key("playerid", &TrainerAssignRequest::PlayerId))

VEXO_RECORD(TrainerSwapRequest, Key("targetid", &TrainerSwapRequest::TargetId))

VEXO_RECORD(TrainersFireRequest, Key("trainerids", &TrainersFireRequest::TrainerIds))

VEXO_RECORD(CoachGrowthRequestSerializableTrait, Key("traitid", &CoachGrowthRequestSerializableTrait::TraitId),
            Key("level", &CoachGrowthRequestSerializableTrait::TraitLevel))

VEXO_RECORD(Trainer_Recruit, Key("team", &Trainer_Recruit::Team))

VEXO_RECORD(Trainer_Train, Key("traits", &Trainer_Train::Traits), Key("players", &Trainer_Train::Players))

VEXO_RECORD(Trainer, Key("_id", &Trainer::Id), Key("aid", &Trainer::Aid), Key("code", &Trainer::Code),
            Key("type", &Trainer::Type), Key("grade", &Trainer::Grade), Key("recruit", &Trainer::Recruit),
            Key("train", &Trainer::Train), Key("class", &Trainer::Class), Key("max_levels", &Trainer::MaxLevels))

VEXO_RECORD(TrainerTeamInfos, Key("_id", &TrainerTeamInfos::Id),
            Key("recruiter_team_levels", &TrainerTeamInfos::RecruiterTeamLevels),
            Key("appointment_view_mode", &TrainerTeamInfos::AppointmentViewMode),
            Key("is_updated", &TrainerTeamInfos::IsUpdated))

VEXO_RECORD(TrainerCandidateInfo, Key("code", &TrainerCandidateInfo::Code), Key("grade", &TrainerCandidateInfo::Grade),
            Key("traits", &TrainerCandidateInfo::Traits))

VEXO_RECORD(TrainerCandidateSlates, Key("a", &TrainerCandidateSlates::A), Key("b", &TrainerCandidateSlates::B),
            Key("c", &TrainerCandidateSlates::C))

VEXO_RECORD(TrainerCandidateWithExtraData, Key("_id", &TrainerCandidateWithExtraData::Id),
            Key("aid", &TrainerCandidateWithExtraData::Aid),
            Key("created_at", &TrainerCandidateWithExtraData::CreatedAt),
            Key("updated_at", &TrainerCandidateWithExtraData::UpdatedAt),
            Key("current", &TrainerCandidateWithExtraData::Current), Key("next", &TrainerCandidateWithExtraData::Next),
            Key("reset_at", &TrainerCandidateWithExtraData::ResetAt))

VEXO_RECORD(TrainerInfo, Key("trainerid", &TrainerInfo::Trainerid), Key("traits", &TrainerInfo::Traits),
            Key("trainer_grade", &TrainerInfo::TrainerGrade), Key("squad_idx", &TrainerInfo::SquadIdx),
            Key("teamtype", &TrainerInfo::Teamtype))

VEXO_RECORD(TrainerTypeInfo, Key("trainerid", &TrainerTypeInfo::Trainerid),
            Key("max_levels", &TrainerTypeInfo::MaxLevels), Key("type", &TrainerTypeInfo::Type))

VEXO_RECORD(SpecialCoach, Key("coach_id", &SpecialCoach::CoachId), Key("grade", &SpecialCoach::Grade),
            Key("trait_count", &SpecialCoach::TraitCount), Key("trait_start_lv", &SpecialCoach::TraitStartLv),
            Key("fixed_traits", &SpecialCoach::FixedTraits), Key("candidate_traits", &SpecialCoach::CandidateTraits))

} // namespace VEXO::Server
