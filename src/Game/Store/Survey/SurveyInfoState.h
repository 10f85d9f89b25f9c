#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Server/AccountRecords.h"
#include "Server/SurveyRecords.h"

#include <map>
#include <memory>

namespace VEXO::Game {

struct SurveyInfoUpdatedAction {
    Ref<Server::SurveyInfo> SurveyInfo;
};
struct SurveyStartedAction {
    std::string SurveyId;
};
struct SurveyPopupInactiveSurveyErrorShowedAction {};

/// Who a survey is meant for.
class ISurveyTargetCondition {
public:
    virtual ~ISurveyTargetCondition() = default;
    virtual bool EvaluateForTarget(const Server::Account& account) const = 0;
};
using SurveyTargetConditionMap = std::map<std::string, std::shared_ptr<const ISurveyTargetCondition>>;

namespace SurveyHandler {

/// Both ends of its time are excluded.
bool IsSurveyActive(const Server::Survey& survey, DateTime syncedTime);
/// A survey without a condition in the map is meant for nobody.
bool IsSurveyActiveForAccount(const Server::Survey& survey, DateTime syncedTime, const Server::Account& account,
                              const SurveyTargetConditionMap& targetConditions);
/// In their order.
std::vector<Ref<Server::Survey>> GetActiveSurveysForAccount(const std::vector<Ref<Server::Survey>>& surveys,
                                                            const Server::Account& account, DateTime syncedTime,
                                                            const SurveyTargetConditionMap& targetConditions);
/// The weightiest first; equal weights keep their order.
std::vector<Ref<Server::Survey>> SortSurveys(std::vector<Ref<Server::Survey>> surveys);
/// One condition for each survey id: everybody without a target condition or with one of an unknown type (which is
/// logged), the listed accounts for type 1. Of two surveys with the same id the first one's counts.
SurveyTargetConditionMap BuildTargetConditions(const Server::SurveyInfo& info);

} // namespace SurveyHandler

struct SurveyInfoState : Core::Store::BaseState {
    class Store;

    Ref<Server::SurveyInfo> SurveyInfo;
    /// Null exactly while `SurveyInfo` is.
    std::shared_ptr<const SurveyTargetConditionMap> SurveyTargetConditions;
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
