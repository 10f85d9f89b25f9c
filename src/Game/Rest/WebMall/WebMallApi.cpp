/*
 * Sends the web mall's requests, differing in who deals with an error. The mall's info and visited
 * tabs end in `GetResult` and give a plain task. The banner check, the gacha's opening and the
 * rolls give an `ApiRequest`, which the caller can still work on. The four reward receipts build a
 * body, pass it to `PostToGacha` and call `Send` themselves, so their callers get a task.
 */
#include "Game/Rest/WebMall/WebMallApi.h"

#include "Server/WebMallRecords.h"

namespace VEXO::Game {

ApiTask<> WebMallApi::GetWebMallInfo(std::optional<ReadAhead> ahead) {
    return GetResult(SendGet("/webmall/info", ahead));
}

ApiTask<> WebMallApi::GetVisitedEventTabs(std::optional<ReadAhead> ahead) {
    return GetResult(SendGet("/webmall/visited/eventtab", ahead));
}

ApiTask<> WebMallApi::PostVisitedEventTabs(const std::string& tabId, const std::vector<std::string>& visitedBannerIds) {
    const Server::WebMallPostVisitedEventTabsRequest body{tabId, visitedBannerIds};
    return GetResult(Provider().SendPostAsync("/webmall/visited/eventtab", body));
}

ApiRequest<> WebMallApi::GetURLBannerValidationResult(const std::string& tabId, const std::string& bannerId) {
    return As(Provider().SendGetAsync(Path("/webmall/eventtab/{}/banner/{}/validate", tabId, bannerId)));
}

ApiRequest<> WebMallApi::GetUserInfo(const std::string& eventId) {
    return As(Provider().SendGetAsync(Path("/webmall/user/{}", eventId)));
}

// Single and multiple rolls send the same body, the event alone; the path is what tells them
// apart.
ApiRequest<> WebMallApi::PostRollSingle(const std::string& eventId) {
    return As(Provider().SendPostAsync("/webmall/roll/single", Server::WebMallGachaRollRequest{eventId}));
}

ApiRequest<> WebMallApi::PostRollMulti(const std::string& eventId) {
    return As(Provider().SendPostAsync("/webmall/roll/multi", Server::WebMallGachaRollRequest{eventId}));
}

ApiTask<> WebMallApi::ReceiveAdditionalAccumulateRewardsAll(const std::string& eventId) {
    const Server::WebMallGachaReceiveAllAdditionalRewardsRequest body{eventId};
    return PostToGacha("/webmall/accumulate/reward/all", body).Send();
}

ApiTask<> WebMallApi::ReceiveAdditionalContinuousRewardsAll(const std::string& eventId) {
    const Server::WebMallGachaReceiveAllAdditionalRewardsRequest body{eventId};
    return PostToGacha("/webmall/continuous/reward/all", body).Send();
}

ApiTask<> WebMallApi::ReceiveAdditionalContinuousReward(const std::string& eventId) {
    const Server::WebMallGachaReceiveContinuousRewardRequest body{eventId};
    return PostToGacha("/webmall/continuous/reward/receive", body).Send();
}

// An accumulated reward is picked by `index`, where the body for a continuous one names the event
// alone.
ApiTask<> WebMallApi::ReceiveAdditionalAccumulateReward(const std::string& eventId, int index) {
    const Server::WebMallGachaReceiveAccumulateRewardRequest body{eventId, index};
    return PostToGacha("/webmall/accumulate/reward/receive", body).Send();
}

// The one place that sets the receipts' error handling: a receipt that posted without it would
// bring up the central handling of server errors as well as the caller's own.
ApiRequest<> WebMallApi::PostToGacha(const RestPath& path, const Json& body) {
    return As(Provider().SendPostAsync(path, body).WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

} // namespace VEXO::Game
