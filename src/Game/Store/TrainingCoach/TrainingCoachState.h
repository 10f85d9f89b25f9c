#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Engine/Tasks/Reactive.h"
#include "Server/Static/GrowthRows.h"
#include "Server/TrainerRecords.h"

#include <map>

namespace VEXO::Game {

using TrainerList = std::vector<Ref<Server::Trainer>>;

/// The tabs of the coach screen.
enum class TrainingCoachScreenTab { Recruitment, Assignment, Management };

struct TrainingCoachTabOpenedAction {
    TrainingCoachScreenTab Tab{};
};
struct TrainersDataUpdatedAction {
    TrainerList Data;
};
struct FilteredCoachesDataUpdatedAction {
    std::optional<TrainerList> TrainingCoaches;
    std::optional<TrainerList> ReserveTrainers;
};
struct TrainerTeamInfosDataUpdatedAction {
    Ref<Server::TrainerTeamInfos> Data;
};
struct TrainerCandidateWithExtraDataUpdatedAction {
    Ref<Server::TrainerCandidateWithExtraData> Data;
};
/// The listed recruitment teams are guaranteed a grade-five candidate.
struct TrainerCandidatesUpdateRequestedAction {
    std::vector<int> FiveGradeTrainerEnsuredTeamList;
    int CpValue = 0;
};
struct RecruitmentTeamUpgradeConfirmedAction {
    int TeamIndex = 0;
    int NextLevel = 0;
};
/// The server refused an upgrade: the team is back at the level it had.
struct RecruitmentTeamUpgradeFailedAction {
    int TeamIndex = 0;
    int RaisedLevel = 0;
    int PreviousLevel = 0;
};
struct InstantRecruitmentConfirmedAction {
    std::int64_t BaseCostCp = 0;
    std::int64_t TotalCostCp = 0;
    std::vector<int> FiveGradeGuaranteeTeamList;
};
struct FireTrainingCoachAction {
    std::string CoachId;
};
struct GrowTrainingCoachAction {
    std::string CoachId;
    /// The level to reach, by trait id.
    OrderedMap<std::int64_t, std::int64_t> DesiredTraitLevels;
};
/// The reset time has passed: the next slate is the current one.
struct TrainingCoachExchangeCandidateAction {};

/// The user's training coaches, the recruitment teams and their slates of candidates.
struct TrainingCoachState : Core::Store::BaseState {
    class Store;

    Ref<Server::TrainerCandidate_Current> CurrentCandidate;
    Ref<Server::TrainerCandidate_Next> NextCandidate;
    std::optional<DateTime> ResetAt;
    /// The candidate record as it was last received.
    Ref<Server::TrainerCandidateWithExtraData> TrainerCandidate;
    Ref<Server::TrainerTeamInfos> TrainerTeamInfos = MakeRef<Server::TrainerTeamInfos>();
    /// Every trainer of the account, as the server last sent them.
    TrainerList UnfilteredTrainers;
    /// The coaches that this client handles, in the server's order; absent until the trainers have arrived.
    std::optional<TrainerList> TrainingCoaches;
    /// Those of them that train nobody.
    std::optional<TrainerList> ReserveTrainers;
    TrainingCoachScreenTab OpenedTab = TrainingCoachScreenTab::Recruitment;
};

class TrainingCoachState::Store final : public Core::Store::BaseStore<TrainingCoachState> {
public:
    // Each yields the value at once and again after every change of the store, until the token ends.
    Observable<Ref<Server::TrainerCandidate_Current>> SelectCurrentTrainerCandidate(CancellationToken token) const;
    Observable<Ref<Server::TrainerCandidate_Next>> SelectNextTrainerCandidate(CancellationToken token) const;
    Observable<std::optional<DateTime>> SelectResetTime(CancellationToken token) const;
    Observable<std::vector<std::int64_t>> SelectRecruiterTeamLevels(CancellationToken token) const;
    /// Holds back until the coaches have arrived.
    Observable<TrainerList> SelectTrainingCoaches(CancellationToken token) const;
    /// Each change of tab once: a change of the coaches leaves the open tab, its selection and its context alone.
    Observable<TrainingCoachScreenTab> SelectOpenedTab(CancellationToken token) const;

    /// The slate moves on a day; without a next slate nothing changes.
    static void ExchangeCandidates(TrainingCoachState& state);
    /// A level in place, before the server has confirmed it; an index beyond the teams changes nothing.
    static void RaiseTeamLevel(TrainingCoachState& state, int teamIndex, int nextLevel);
    /// Takes back a raise that the server refused, unless a record of the server has set the level since. A refusal
    /// sends no new record, so without this the panel would go on showing a level that was never bought.
    static void RestoreTeamLevel(TrainingCoachState& state, const RecruitmentTeamUpgradeFailedAction& failure);

private:
    void OnActivated() override;
};

class TrainingCoachSelectors {
public:
    using Conditions = std::map<std::string, Ref<Server::StaticPLAYER_GROWTH_RecruitCondition>>;

    /// For each list of team levels: the recruitment condition of every named team's level, by the team's name; none
    /// for a level without one.
    static Observable<Conditions> SelectRecruitConditions(const Core::Store::StoreRegistry& registry,
                                                          CancellationToken token = {});
    static Conditions RecruitConditionsOf(const std::vector<std::int64_t>& levels,
                                          const Server::StaticPLAYER_GROWTH* growth);
};

class TrainingCoachFlow final : public Core::Store::BaseFlow {
public:
    /// Normal coaches, and special ones while the feature is on; other kinds of trainer are not coaches. A coach
    /// without a list of trainees is no reserve coach, since the server has not said that he trains nobody.
    static FilteredCoachesDataUpdatedAction FilterCoaches(const TrainerList& trainers, bool areSpecialCoachesOn);

private:
    void OnActivated() override;
    void OnTrainerCandidatesUpdateRequested(const TrainerCandidatesUpdateRequestedAction& action);
    Task<> OnInstantRecruitmentConfirmed(InstantRecruitmentConfirmedAction action);
    Task<> OnFireTrainingCoach(FireTrainingCoachAction action);
    Task<> OnGrowTrainingCoach(GrowTrainingCoachAction action);
    Task<std::optional<RecruitmentTeamUpgradeFailedAction>>
    OnRecruitmentTeamUpgradeConfirmed(RecruitmentTeamUpgradeConfirmedAction action);
    void OnTrainingCoachTabOpened();
    bool IsOnStaff(const std::string& coachId) const;

    /// A dismissal, growth, slate bought or team upgrade is under way, or its lost answer is being looked into:
    /// another of its kind is not sent meanwhile.
    bool _isFiring = false;
    bool _isGrowing = false;
    bool _isRecruiting = false;
    bool _isUpgrading = false;
};

} // namespace VEXO::Game
