#pragma once

#include "Engine/Base/Ref.h"

namespace VEXO::Server {
struct SeasonInfo;
struct SeasonReward;
} // namespace VEXO::Server

namespace VEXO::Game {

struct OfficialMatchManagerModeButtonClickedAction {};

struct ManagerRankSeasonDataReceivedAction {
    Ref<Server::SeasonInfo> GroupRankedManagerSeasonInfo;
};
struct ManagerSeasonRewardDataReceivedAction {
    Ref<Server::SeasonReward> RankedManagerModeSeasonRewards;
};

// The turn of the season. A response follows only when the server has agreed.

struct RequestManagerRankClosePreviousSeasonAction {};
struct ResponseToManagerRankClosePreviousSeasonReceivedAction {};
struct RequestManagerRankOpenCurrentSeasonAction {};
struct ResponseToManagerRankOpenCurrentSeasonReceivedAction {};

/// Fetches the divisions' shares, then opens the season's rewards.
struct ManagerRankDistributionRequestedAction {};
struct SeasonRewardsScreenOpenedAction {};

} // namespace VEXO::Game
