#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// The web mall's event tabs and gachas, which arrive as resources.
class WebMallApi final : public BaseApi {
public:
    ApiTask<> GetWebMallInfo(std::optional<ReadAhead> ahead = {});
    ApiTask<> GetVisitedEventTabs(std::optional<ReadAhead> ahead = {});
    ApiTask<> PostVisitedEventTabs(const std::string& tabId, const std::vector<std::string>& visitedBannerIds);
    ApiRequest<> GetURLBannerValidationResult(const std::string& tabId, const std::string& bannerId);

    /// A gacha's opening and draws: a refusal that the caller does not intercept has the usual error popup. Their
    /// callers explain only the gacha's own conditions, so that a refusal kept from the central handler, such as the
    /// end of the event or the last roll spent, would leave the tap without a word.
    ApiRequest<> GetUserInfo(const std::string& eventId);
    ApiRequest<> PostRollSingle(const std::string& eventId);
    ApiRequest<> PostRollMulti(const std::string& eventId);
    /// The receipt of additional rewards: a refusal is the caller's to show.
    ApiTask<> ReceiveAdditionalAccumulateRewardsAll(const std::string& eventId);
    ApiTask<> ReceiveAdditionalContinuousRewardsAll(const std::string& eventId);
    ApiTask<> ReceiveAdditionalContinuousReward(const std::string& eventId);
    ApiTask<> ReceiveAdditionalAccumulateReward(const std::string& eventId, int index);

private:
    static ApiRequest<> PostToGacha(const RestPath& path, const Json& body);
};

} // namespace VEXO::Game
