#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// The web mall's event tabs and gachas, which arrive as resources.
class WebMallApi final : public BaseApi {
public:
    ApiTask<> GetWebMallInfo();
    ApiTask<> GetVisitedEventTabs();
    ApiTask<> PostVisitedEventTabs(const std::string& tabId, const std::vector<std::string>& visitedBannerIds);
    ApiRequest<> GetURLBannerValidationResult(const std::string& tabId, const std::string& bannerId);

    /// A refusal of any gacha call is the caller's to show.
    ApiRequest<> GetUserInfo(const std::string& eventId);
    ApiRequest<> PostRollSingle(const std::string& eventId);
    ApiRequest<> PostRollMulti(const std::string& eventId);
    ApiTask<> ReceiveAdditionalAccumulateRewardsAll(const std::string& eventId);
    ApiTask<> ReceiveAdditionalContinuousRewardsAll(const std::string& eventId);
    ApiTask<> ReceiveAdditionalContinuousReward(const std::string& eventId);
    ApiTask<> ReceiveAdditionalAccumulateReward(const std::string& eventId, int index);

private:
    static ApiRequest<> PostToGacha(const RestPath& path, const Json& body);
};

} // namespace VEXO::Game
