#include "Game/Store/Survey/SurveyInfoState.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Rest/MainMenu/MainMenuApi.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Server/ResourceEnums.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

constexpr std::int64_t SurveyConditionTypeAccountId = 1;

/// A condition of an unknown type admits everybody.
bool IsMeantFor(const Server::Survey& survey, const std::string& accountId) {
    const auto& condition = survey.TargetCondition;
    return !condition || condition->Type != SurveyConditionTypeAccountId ||
           std::ranges::count(condition->Accountids, accountId) > 0;
}

void WarnOfUnknownConditions(const Server::SurveyInfo& info) {
    for (const auto& survey : info.Surveys) {
        if (const auto& condition = survey->TargetCondition;
            condition && condition->Type != SurveyConditionTypeAccountId)
            Loggers::DefaultLogger.LogWarning("Unknown target condition type=" + std::to_string(condition->Type) +
                                              " for survey!");
    }
}

} // namespace

bool SurveyHandler::IsSurveyActive(const Server::Survey& survey, DateTime syncedTime) {
    return survey.StartAt < syncedTime && syncedTime < survey.EndAt;
}

std::vector<Ref<Server::Survey>> SurveyHandler::GetActiveSurveysForAccount(const Server::SurveyInfo& info,
                                                                           const std::string& accountId,
                                                                           DateTime syncedTime) {
    auto surveys = info.Surveys;
    std::erase_if(surveys, [&](const auto& survey) {
        return !IsSurveyActive(*survey, syncedTime) || !IsMeantFor(*survey, accountId);
    });
    std::ranges::stable_sort(surveys, std::greater(), [](const auto& survey) { return survey->Weight; });
    return surveys;
}

void SurveyInfoState::Store::OnActivated() {
    Register([](const SurveyInfoUpdatedAction& action, SurveyInfoState& state) {
        state.SurveyInfo = action.SurveyInfo;
        if (action.SurveyInfo)
            WarnOfUnknownConditions(*action.SurveyInfo);
    });
}

void SurveyInfoFlow::OnActivated() {
    ConnectToResource<SurveyInfoUpdatedAction>(Server::ResourceEnums::SurveyInfo, &SurveyInfoState::SurveyInfo);
    Register<ChangeGameModeAction, BootCompletedAction, SurveyPopupInactiveSurveyErrorShowedAction>(
        &SurveyInfoFlow::FetchSurveys);
    Register(&SurveyInfoFlow::ReportStart);
}

Task<> SurveyInfoFlow::FetchSurveys() {
    if (IsFeatureOn(FeatureSetConstants::FeatureSetIdSurvey))
        co_await Core::ServiceLocator::Get<SurveyApi>().GetSurveys().Send();
}

Task<> SurveyInfoFlow::ReportStart(SurveyStartedAction action) {
    if (IsFeatureOn(FeatureSetConstants::FeatureSetIdSurvey))
        co_await Core::ServiceLocator::Get<SurveyApi>().StartSurvey(action.SurveyId).Send();
}

} // namespace VEXO::Game
