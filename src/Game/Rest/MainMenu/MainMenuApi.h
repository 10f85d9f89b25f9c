#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Fetches the resources `Missions` and `MissionGauges`.
class MissionsApi final : public BaseApi {
public:
    ApiTask<> GetMissions();
};

/// Fetches the resource `EventInstances`.
class EventsApi final : public BaseApi {
public:
    ApiTask<> GetEventsData();
};

/// Fetches the resource `NewsCenterInfo`, and news that the server has named.
class NewsCenterApi final : public BaseApi {
public:
    ApiTask<> RequestNewsCenterInfo();
    /// `url` is a path on the game server. One that does not begin with "/" is refused unsent.
    ApiTask<> GetNewsDetailInfo(const std::string& url);
};

/// Fetches the resource `SurveyInfo`, and reports that a survey was opened.
class SurveyApi final : public BaseApi {
public:
    ApiRequest<> GetSurveys();
    ApiRequest<> StartSurvey(const std::string& surveyId);
};

} // namespace VEXO::Game
