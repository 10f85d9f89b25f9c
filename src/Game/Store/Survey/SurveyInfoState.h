#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Server/SurveyRecords.h"

namespace VEXO::Game {

struct SurveyInfoUpdatedAction {
    Ref<Server::SurveyInfo> SurveyInfo;
};
struct SurveyStartedAction {
    std::string SurveyId;
};
struct SurveyPopupInactiveSurveyErrorShowedAction {};

namespace SurveyHandler {

/// Both ends of its time are excluded.
bool IsSurveyActive(const Server::Survey& survey, DateTime syncedTime);
/// Those that are active and meant for the account, the weightiest first.
std::vector<Ref<Server::Survey>> GetActiveSurveysForAccount(const Server::SurveyInfo& info,
                                                            const std::string& accountId, DateTime syncedTime);

} // namespace SurveyHandler

struct SurveyInfoState : Core::Store::BaseState {
    class Store;

    Ref<Server::SurveyInfo> SurveyInfo;
};

class SurveyInfoState::Store final : public Core::Store::BaseStore<SurveyInfoState> {
    void OnActivated() override;
};

/// Fetches the surveys after the boot and with every change of mode. It sends nothing while their feature is off.
class SurveyInfoFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    Task<> FetchSurveys();
    Task<> ReportStart(SurveyStartedAction action);
};

} // namespace VEXO::Game
