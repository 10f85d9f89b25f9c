/*
 * Keeps the list of surveys, decides which of them an account is offered, and reports the start of
 * one. A fetched list comes back through the resource connection as an action, and the store keeps
 * it together with the conditions built from it. The handler's functions hold no state: they
 * filter and sort what they are passed, so a caller hands them the list, the conditions and the
 * synced time. When the outcome of a reported start is unclear, the flow reads the list again to
 * settle it.
 */
#include "Game/Store/Survey/SurveyInfoState.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Rest/MainMenu/MainMenuApi.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Server/ResourceEnums.h"

#include <algorithm>
#include <set>

namespace VEXO::Game {
namespace {

constexpr std::int64_t _surveyConditionTypeAccountID = 1;

class AllSurveyTargetCondition final : public ISurveyTargetCondition {
public:
    bool EvaluateForTarget(const Server::Account&) const override { return true; }
};

// Copies the ids into a set, so that a check needs no walk through the list and repeated ids do no
// harm. An empty list matches nobody.
class AccountIdsSurveyTargetCondition final : public ISurveyTargetCondition {
public:
    explicit AccountIdsSurveyTargetCondition(const std::vector<std::string>& accountIds)
        : _accountIds(accountIds.begin(), accountIds.end()) {}
    bool EvaluateForTarget(const Server::Account& account) const override { return _accountIds.contains(account.Id); }

private:
    std::set<std::string> _accountIds;
};

} // namespace

bool SurveyHandler::IsSurveyActive(const Server::Survey& survey, DateTime syncedTime) {
    // With a start of 1000 and an end of 2000, 1001 and 1999 are active but 1000 and 2000 are not.
    // A survey that starts and ends at the same moment is never active.
    return survey.StartAt < syncedTime && syncedTime < survey.EndAt;
}

bool SurveyHandler::IsSurveyActiveForAccount(const Server::Survey& survey, DateTime syncedTime,
                                             const Server::Account& account,
                                             const SurveyTargetConditionMap& targetConditions) {
    const auto condition = targetConditions.find(survey.Id);
    // The check against `end()` has to stay before the dereference.
    return IsSurveyActive(survey, syncedTime) && condition != targetConditions.end() &&
           condition->second->EvaluateForTarget(account);
}

std::vector<Ref<Server::Survey>>
SurveyHandler::GetActiveSurveysForAccount(const std::vector<Ref<Server::Survey>>& surveys,
                                          const Server::Account& account, DateTime syncedTime,
                                          const SurveyTargetConditionMap& targetConditions) {
    std::vector<Ref<Server::Survey>> active;
    // Each entry is dereferenced unchecked, so the list must hold no null.
    std::ranges::copy_if(surveys, std::back_inserter(active), [&](const auto& survey) {
        return IsSurveyActiveForAccount(*survey, syncedTime, account, targetConditions);
    });
    return active;
}

std::vector<Ref<Server::Survey>> SurveyHandler::SortSurveys(std::vector<Ref<Server::Survey>> surveys) {
    // Weights 1, 5, 5 become 5, 5, 1, with the two fives still in the order they came. The list is
    // taken by value, so sorting it leaves the caller's own order alone.
    std::ranges::stable_sort(surveys, std::greater(), [](const auto& survey) { return survey->Weight; });
    return surveys;
}

SurveyTargetConditionMap SurveyHandler::BuildTargetConditions(const Server::SurveyInfo& info) {
    SurveyTargetConditionMap conditions;
    for (const auto& survey : info.Surveys) {
        // Set before the target is looked at, so a survey with an unknown type keeps this
        // condition and is still shown.
        std::shared_ptr<const ISurveyTargetCondition> condition = std::make_shared<AllSurveyTargetCondition>();
        if (const auto& target = survey->TargetCondition) {
            if (target->Type == _surveyConditionTypeAccountID)
                condition = std::make_shared<AccountIdsSurveyTargetCondition>(target->Accountids);
            else
                Loggers::DefaultLogger.LogWarning("Unknown target condition type=" + std::to_string(target->Type) +
                                                  " for survey!");
        }
        // `emplace` leaves an existing entry as it is, which is why the first of two equal ids
        // wins.
        conditions.emplace(survey->Id, std::move(condition));
    }
    return conditions;
}

void SurveyInfoState::Store::OnActivated() {
    Register([](const SurveyInfoUpdatedAction& action, SurveyInfoState& state) {
        state.SurveyInfo = action.SurveyInfo;
        // Cleared first, so that a null list does not leave the conditions of the previous one
        // behind.
        state.SurveyTargetConditions = nullptr;
        if (action.SurveyInfo)
            state.SurveyTargetConditions = std::make_shared<const SurveyTargetConditionMap>(
                SurveyHandler::BuildTargetConditions(*action.SurveyInfo));
    });
}

void SurveyInfoFlow::OnActivated() {
    ConnectToResource<SurveyInfoUpdatedAction>(Server::ResourceEnums::SurveyInfo, &SurveyInfoState::SurveyInfo);
    Register<ChangeGameModeAction, BootCompletedAction, SurveyPopupInactiveSurveyErrorShowedAction>(
        &SurveyInfoFlow::FetchSurveys);
    Register(&SurveyInfoFlow::ReportStart);
}

Task<> SurveyInfoFlow::FetchSurveys() {
    // The reply is not read here; the list reaches the state through the connection made in
    // `OnActivated`.
    if (IsFeatureOn(FeatureSetConstants::FeatureSetIdSurvey))
        co_await Core::ServiceLocator::Get<SurveyApi>().GetSurveys().Send();
}

Task<> SurveyInfoFlow::ReportStart(SurveyStartedAction action) {
    if (!IsFeatureOn(FeatureSetConstants::FeatureSetIdSurvey))
        co_return;
    const auto result = co_await Core::ServiceLocator::Get<SurveyApi>().StartSurvey(action.SurveyId).Send();
    // Nothing is left to find out after a success, or after an error that rules out that the
    // server acted.
    if (result.IsSuccess || !result.Error->MayHaveBeenCarriedOut())
        co_return;
    // The answer would have brought the list without the started survey; the account's reload does not bring it, so
    // it is read again until it is the server's.
    const auto isStarted = [this, id = action.SurveyId] {
        // Reads the state afresh at each call. While there is no list the answer is no, since its
        // absence proves nothing. After starting A out of A and B, a list with only B counts as
        // started.
        const auto& info = GetState<SurveyInfoState>().SurveyInfo;
        return info && std::ranges::none_of(info->Surveys, [&](const auto& survey) { return survey->Id == id; });
    };
    co_await FindOutWhetherCarriedOut(isStarted, [this] { return FetchSurveys(); }, FlowCancellationToken());
}

} // namespace VEXO::Game
