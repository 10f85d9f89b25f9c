#pragma once

#include "Engine/Base/Ref.h"
#include "Server/RankedRecords.h"

namespace VEXO::Game {

struct RankData;

// The league records as they arrive, and once parsed.

struct RankedLeagueReceivedDataAction {
    Ref<Server::GroupRankedLeague> RankData;
};
struct RankedLeagueManagerReceivedDataAction {
    Ref<Server::GroupRankedManagerLeague> RankData;
};
struct RankedLeague2VS2ReceivedDataAction {
    Ref<Server::GroupRankedLeague2vs2> RankData;
};

struct RankUpdatedAction {
    Ref<Game::RankData> RankData;
    Ref<Server::GroupRankedLeague> RankDataRaw;
};
struct ManagerRankUpdatedAction {
    Ref<Game::RankData> RankData;
    Ref<Server::GroupRankedManagerLeague> RankDataRaw;
};
struct Rank2VS2UpdatedAction {
    Ref<Game::RankData> RankData;
    Ref<Server::GroupRankedLeague2vs2> RankDataRaw;
};

// The leaderboards. A request is ignored until the server can have a newer snapshot.

struct RequestManagerRankingInformationAction {};
struct RequestOneVsOneRankingInformationAction {};
struct RequestTwoVsTwoRankingInformationAction {};

struct ManagerRankingInformationRequestingAllowedAction {};
struct OneVsOneRankingInformationRequestingAllowedAction {};
struct TwoVsTwoRankingInformationRequestingAllowedAction {};

struct ManagerModeRankingInformationReceivedDataAction {
    Ref<Server::GroupRankedManagerChampionsTop100> ManagerModeRankingInformation;
};
struct OneVsOneRankingInformationReceivedDataAction {
    Ref<Server::GroupRankedChampionsTop100> RankingInformation;
};
struct TwoVsTwoRankingInformationReceivedDataAction {
    Ref<Server::GroupRanked2vs2ChampionsTop100> RankingInformation;
};

struct ManagerModeChampionsStatusReceivedDataAction {
    Ref<Server::GroupRankedManagerChampionsStatus> ManagerModeChampionsStatus;
};
struct ManagerModeDistributionInformationReceivedDataAction {
    Ref<Server::GroupRankedManagerDivisionDistribution> ManagerModeDistributionInformation;
};

/// The season was asked for, whatever the answer; the mode can now decide whether it opens.
struct SeasonDataUpdatedOnClickingManagerModeButtonAction {};

} // namespace VEXO::Game
