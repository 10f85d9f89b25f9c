/*
 * Requests the main menu's missions, events, news and surveys, returning call outcomes without a
 * typed body.
 */
#include "Game/Rest/MainMenu/MainMenuApi.h"

namespace VEXO::Game {

ApiTask<> MissionsApi::GetMissions() {
    return GetResult(Provider().PushGetAsync("/mission"));
}

ApiTask<> EventsApi::GetEventsData() {
    return GetResult(Provider().SendGetAsync("/events"));
}

ApiTask<> NewsCenterApi::RequestNewsCenterInfo() {
    return GetResult(Provider().SendGetAsync("/newscenter/info"));
}

// Verbatim takes the address as given, with no placeholders filled in.
ApiTask<> NewsCenterApi::GetNewsDetailInfo(const std::string& url) {
    return GetResult(Provider().SendGetAsync(RestPath::Verbatim(url)));
}

ApiRequest<> SurveyApi::GetSurveys() {
    return As(Provider().SendGetAsync("/survey"));
}

// The id travels in the path and no body is sent.
ApiRequest<> SurveyApi::StartSurvey(const std::string& surveyId) {
    return As(Provider().SendPostAsync(Path("/survey/start/{}", surveyId)));
}

} // namespace VEXO::Game
