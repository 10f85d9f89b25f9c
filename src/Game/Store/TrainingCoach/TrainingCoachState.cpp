#include "Game/Store/TrainingCoach/TrainingCoachState.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"
#include "Game/Rest/TrainingCoach/TrainingCoachApi.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {

using Core::ServiceLocator;
using Core::UI::PreviousPopupHandlingStrategy;

namespace {

/// The coach books, whose rows the growth tab shows.
const std::vector<std::string> GrowthMaterialCodes = {"101800004", "101800005", "101800006"};

TrainingCoachApi& Api() {
    return ServiceLocator::Get<TrainingCoachApi>();
}

/// Sends a call confirmed in a popup of `Config`, and closes the popup whatever the answer. A failure is delivered only
/// once its message has been read, so the popup goes as the failure comes: it lies under the message, and closing the
/// message shows the coach screen instead of the popup once more on its way out.
template <Core::UI::IPopupConfig Config>
ApiTask<> SendAndClose(ApiRequest<> request) {
    bool isClosed = false;
    const auto close = [&isClosed](const ApiError&) {
        isClosed = true;
        ServiceLocator::Get<Core::UI::IScreenManager>().ClosePopup<Config>();
        return false;
    };
    auto result = co_await Core::UI::WithLoadingOverlay(request.WithInterceptor(close).Send());
    if (!isClosed)
        ServiceLocator::Get<Core::UI::IScreenManager>().ClosePopup<Config>();
    co_return result;
}

std::int64_t CoachingPoints(const Core::Store::StoreRegistry& stores) {
    return stores.GetState<AccountState>().Currency().CoachingPoint;
}

} // namespace

void TrainingCoachState::Store::ExchangeCandidates(TrainingCoachState& state) {
    if (!state.NextCandidate)
        return;
    state.CurrentCandidate = MakeRef<Server::TrainerCandidate_Current>(Server::TrainerCandidate_Current{
        .A = state.NextCandidate->A, .B = state.NextCandidate->B, .C = state.NextCandidate->C});
    if (state.ResetAt)
        state.ResetAt = *state.ResetAt + TimeSpan::FromDays(1);
    state.NextCandidate = nullptr;
}

void TrainingCoachState::Store::RaiseTeamLevel(TrainingCoachState& state, int teamIndex, int nextLevel) {
    auto& levels = state.TrainerTeamInfos->RecruiterTeamLevels;
    if (teamIndex >= 0 && teamIndex < std::ssize(levels))
        levels[teamIndex] = nextLevel;
}

void TrainingCoachState::Store::RestoreTeamLevel(TrainingCoachState& state,
                                                 const RecruitmentTeamUpgradeFailedAction& failure) {
    const auto& levels = state.TrainerTeamInfos->RecruiterTeamLevels;
    if (failure.TeamIndex >= 0 && failure.TeamIndex < std::ssize(levels) &&
        levels[failure.TeamIndex] == failure.RaisedLevel)
        RaiseTeamLevel(state, failure.TeamIndex, failure.PreviousLevel);
}

void TrainingCoachState::Store::OnActivated() {
    Register([](const TrainerTeamInfosDataUpdatedAction& action, TrainingCoachState& state) {
        state.TrainerTeamInfos = action.Data ? action.Data : MakeRef<Server::TrainerTeamInfos>();
    });
    Register([](const TrainersDataUpdatedAction& action, TrainingCoachState& state) {
        state.UnfilteredTrainers = action.Data;
    });
    Register([](const FilteredCoachesDataUpdatedAction& action, TrainingCoachState& state) {
        state.TrainingCoaches = action.TrainingCoaches;
        state.ReserveTrainers = action.ReserveTrainers;
    });
    Register([](const TrainerCandidateWithExtraDataUpdatedAction& action, TrainingCoachState& state) {
        state.TrainerCandidate = action.Data;
        state.CurrentCandidate = action.Data ? action.Data->Current : nullptr;
        state.NextCandidate = action.Data ? action.Data->Next : nullptr;
        state.ResetAt = action.Data ? std::optional(action.Data->ResetAt) : std::nullopt;
    });
    Register(
        [](const TrainingCoachTabOpenedAction& action, TrainingCoachState& state) { state.OpenedTab = action.Tab; });
    Register<TrainingCoachExchangeCandidateAction>(&ExchangeCandidates);
    Register([](const RecruitmentTeamUpgradeConfirmedAction& action, TrainingCoachState& state) {
        RaiseTeamLevel(state, action.TeamIndex, action.NextLevel);
    });
    Register([](const RecruitmentTeamUpgradeFailedAction& action, TrainingCoachState& state) {
        RestoreTeamLevel(state, action);
    });
}

Observable<Ref<Server::TrainerCandidate_Current>>
TrainingCoachState::Store::SelectCurrentTrainerCandidate(CancellationToken token) const {
    return SelectReactive(&TrainingCoachState::CurrentCandidate, std::move(token));
}

Observable<Ref<Server::TrainerCandidate_Next>>
TrainingCoachState::Store::SelectNextTrainerCandidate(CancellationToken token) const {
    return SelectReactive(&TrainingCoachState::NextCandidate, std::move(token));
}

Observable<std::optional<DateTime>> TrainingCoachState::Store::SelectResetTime(CancellationToken token) const {
    return SelectReactive(&TrainingCoachState::ResetAt, std::move(token));
}

Observable<std::vector<std::int64_t>>
TrainingCoachState::Store::SelectRecruiterTeamLevels(CancellationToken token) const {
    return SelectReactiveNotNull(&TrainingCoachState::TrainerTeamInfos, std::move(token))
        .Select([](const Ref<Server::TrainerTeamInfos>& infos) { return infos->RecruiterTeamLevels; });
}

Observable<TrainerList> TrainingCoachState::Store::SelectTrainingCoaches(CancellationToken token) const {
    return SelectReactive(&TrainingCoachState::TrainingCoaches, std::move(token))
        .Where([](const std::optional<TrainerList>& coaches) { return coaches.has_value(); })
        .Select([](const std::optional<TrainerList>& coaches) { return *coaches; });
}

Observable<TrainingCoachScreenTab> TrainingCoachState::Store::SelectOpenedTab(CancellationToken token) const {
    return SelectReactiveDistinct(&TrainingCoachState::OpenedTab, std::move(token));
}

TrainingCoachSelectors::Conditions
TrainingCoachSelectors::RecruitConditionsOf(const std::vector<std::int64_t>& levels,
                                            const Server::StaticPLAYER_GROWTH* growth) {
    Conditions conditions;
    const auto& localization = ServiceLocator::Get<Localization>();
    for (int index = 0; index < std::ssize(levels); ++index) {
        const auto name = localization.GetRecruitTeamName(index);
        if (!name || name->empty())
            continue;
        const auto* row = growth ? growth->RecruitCondition.TryGet(std::to_string(levels[index])) : nullptr;
        conditions[*name] = row ? *row : nullptr;
    }
    return conditions;
}

Observable<TrainingCoachSelectors::Conditions>
TrainingCoachSelectors::SelectRecruitConditions(const Core::Store::StoreRegistry& registry, CancellationToken token) {
    const auto& statics = registry.GetStore<StaticDataState::Store>();
    return registry.GetStore<TrainingCoachState::Store>()
        .SelectRecruiterTeamLevels(std::move(token))
        .Select([&statics](const std::vector<std::int64_t>& levels) {
            return RecruitConditionsOf(levels, statics.PlayerGrowth().Get());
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
        if (TrainingCoachHandler::IsReserveCoach(*trainer))
            filtered.ReserveTrainers->push_back(trainer);
    }
    return filtered;
}

void TrainingCoachFlow::OnActivated() {
    ConnectToResource<TrainerTeamInfosDataUpdatedAction>(Server::ResourceEnums::TrainerTeamInfos,
                                                         &TrainingCoachState::TrainerTeamInfos);
    ConnectToResource<TrainersDataUpdatedAction>(Server::ResourceEnums::Trainers,
                                                 &TrainingCoachState::UnfilteredTrainers);
    ConnectToResource<TrainerCandidateWithExtraDataUpdatedAction>(Server::ResourceEnums::TrainerCandidateWithExtraData,
                                                                  &TrainingCoachState::TrainerCandidate);
    Register(&TrainingCoachFlow::OnTrainerCandidatesUpdateRequested);
    Register(&TrainingCoachFlow::OnInstantRecruitmentConfirmed);
    Register(&TrainingCoachFlow::OnFireTrainingCoach);
    Register(&TrainingCoachFlow::OnGrowTrainingCoach);
    Register(&TrainingCoachFlow::OnRecruitmentTeamUpgradeConfirmed);
    Register([](const TrainersDataUpdatedAction& action) {
        return FilterCoaches(action.Data, IsFeatureOn(FeatureSetConstants::FeatureSetIdSpecialCoach));
    });
    Register<TrainingCoachTabOpenedAction>(&TrainingCoachFlow::OnTrainingCoachTabOpened);
}

void TrainingCoachFlow::OnTrainerCandidatesUpdateRequested(const TrainerCandidatesUpdateRequestedAction& action) {
    Api().UpdateTrainerCandidates(action.FiveGradeTrainerEnsuredTeamList, action.CpValue).Send().Forget();
}

Task<> TrainingCoachFlow::OnInstantRecruitmentConfirmed(InstantRecruitmentConfirmedAction action) {
    if (_isRecruiting)
        co_return;
    _isRecruiting = true;
    const ScopeExit done([this] { _isRecruiting = false; });
    const std::int64_t pointsBefore = CoachingPoints(Registry());
    // Only the base cost is the server's to check; it prices the guarantees itself.
    const auto result = co_await SendAndClose<InstantRecruitmentConfirmationPopupConfig>(
        Api().UpdateTrainerCandidates(action.FiveGradeGuaranteeTeamList, action.BaseCostCp));
    // The slate that the reloads bring shows the outcome; the points spent tell that it was bought.
    if (!result.IsSuccess && result.Error->MayHaveBeenCarriedOut())
        co_await FindOutWhetherCarriedOut([&] { return CoachingPoints(Registry()) < pointsBefore; },
                                          FlowCancellationToken());
}

bool TrainingCoachFlow::IsOnStaff(const std::string& coachId) const {
    const auto& coaches = GetState<TrainingCoachState>().TrainingCoaches;
    return coaches && std::ranges::any_of(*coaches, [&](const auto& coach) { return coach->Id == coachId; });
}

Task<> TrainingCoachFlow::OnFireTrainingCoach(FireTrainingCoachAction action) {
    // While a dismissal whose answer was lost is looked into, the coach may still be listed; a second one is not sent.
    if (_isFiring || !IsOnStaff(action.CoachId))
        co_return;
    _isFiring = true;
    const ScopeExit done([this] { _isFiring = false; });
    const auto result = co_await SendAndClose<TrainingCoachManagementPopupConfig>(Api().FireTrainers({action.CoachId}));
    // The staff that the reloads bring shows the outcome, as the answer's would have.
    if (!result.IsSuccess && result.Error->MayHaveBeenCarriedOut())
        co_await FindOutWhetherCarriedOut([&] { return !IsOnStaff(action.CoachId); }, FlowCancellationToken());
}

Task<> TrainingCoachFlow::OnGrowTrainingCoach(GrowTrainingCoachAction action) {
    if (_isGrowing)
        co_return;
    _isGrowing = true;
    const ScopeExit done([this] { _isGrowing = false; });
    const std::int64_t pointsBefore = CoachingPoints(Registry());
    const auto result =
        co_await Core::UI::WithLoadingOverlay(Api().LevelUpTrainer(action.CoachId, action.DesiredTraitLevels));
    // A growth is paid for whether or not a trait grows: the points spent tell of one whose answer was lost, and the
    // result popup then reads the coach that the reloads brought.
    const auto isPaid = [&] { return CoachingPoints(Registry()) < pointsBefore; };
    if (result.IsSuccess ||
        (result.Error->MayHaveBeenCarriedOut() && co_await FindOutWhetherCarriedOut(isPaid, FlowCancellationToken())))
        OpenPopup(TrainingCoachGrowthResultPopupConfig{}, PreviousPopupHandlingStrategy::HideAndRemoveFromHistory)
            .Forget();
}

Task<std::optional<RecruitmentTeamUpgradeFailedAction>>
TrainingCoachFlow::OnRecruitmentTeamUpgradeConfirmed(RecruitmentTeamUpgradeConfirmedAction action) {
    // The popup raises a team by one level at a time.
    const RecruitmentTeamUpgradeFailedAction failed{action.TeamIndex, action.NextLevel, action.NextLevel - 1};
    // The level has been raised in place: one that is not sent, while an earlier upgrade is looked into, is taken back.
    if (_isUpgrading)
        co_return failed;
    _isUpgrading = true;
    const ScopeExit done([this] { _isUpgrading = false; });
    const auto result =
        co_await Core::UI::WithLoadingOverlay(Api().UpgradeRecruitTeamLevel(action.TeamIndex, action.NextLevel));
    if (result.IsSuccess)
        co_return std::nullopt;
    // A refused upgrade is taken back too: no team record follows a refusal to set the level right again.
    if (!result.Error->MayHaveBeenCarriedOut())
        co_return failed;
    // Of an upgrade whose answer was lost, the level shown is taken back too, and the team records that the reloads
    // bring then show whether the server made it.
    Dispatch(failed);
    const auto isRaised = [&] {
        const auto& levels = GetState<TrainingCoachState>().TrainerTeamInfos->RecruiterTeamLevels;
        return action.TeamIndex >= 0 && action.TeamIndex < std::ssize(levels) &&
               levels.at(action.TeamIndex) == action.NextLevel;
    };
    co_await FindOutWhetherCarriedOut(isRaised, FlowCancellationToken());
    co_return std::nullopt;
}

void TrainingCoachFlow::OnTrainingCoachTabOpened() {
    ServiceLocator::Get<StaticDataApiWrapper>()
        .FetchStaticItems(GetState<StaticDataState>().Items, GrowthMaterialCodes, false, FlowCancellationToken())
        .Forget();
}

} // namespace VEXO::Game
