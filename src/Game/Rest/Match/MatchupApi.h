#pragma once

#include "Game/Rest/Api.h"
#include "Server/MatchRecords.h"
#include "Server/RankedRecords.h"

namespace VEXO::Game {

/// Enters, follows and leaves a ranked manager-mode match.
class MatchupApi final : public BaseApi {
public:
    ApiTask<> SaveCustomSquadAndTacticDefaultForRankedManagerMode(const std::string& teamId,
                                                                  const std::string& matchType,
                                                                  const Server::MatchSquadAndTacticSaveRequest& data);
    /// The match itself arrives by push.
    ApiTask<> StartManagerModeMatchup(const Server::MatchRequest& matchData);
    ApiRequest<> RequestMatchupCancel();
    /// The bare response: no error handling runs.
    Task<Core::Rest::ResponseContext> RequestMatchAbandonment();
    ApiTask<> RequestMatchEndInformation();
    /// Empty after a failure.
    Task<Ref<Server::MobileManagerMatchState>> RequestMatchState();

    /// These three fail silently.
    ApiTask<> RequestCurrentMatchInformation();
    ApiRequest<Server::ManagerModeTimeLimitResponse> GetManagerModeTimeLimit();
    ApiRequest<> CheckMatchState();
};

/// The ranked leagues, seasons and leaderboards, which arrive as resources.
class RankModeApi final : public BaseApi {
public:
    ApiTask<> GetGroupRankModeInfo(std::optional<ReadAhead> ahead = {});
    ApiTask<> GetGroupRank2VS2Info(std::optional<ReadAhead> ahead = {});
    ApiTask<> GetGroupRankManagerInfo(std::optional<ReadAhead> ahead = {});
    ApiTask<> GetGroupRankManagerSeasonInfo(std::optional<ReadAhead> ahead = {});
    ApiTask<> PostManagerNewSeasonShowed();
    ApiTask<> PostManagerOldSeasonClosed();
    ApiTask<> GetGroupRankManagerDistribution();
    ApiTask<Server::ManagerModeResetTimeResponse> GetGroupRankManagerResetTime();

    /// A refusal of these four is the caller's to show.
    ApiRequest<> GetGroupRankManagerPlayCount();
    ApiRequest<> GetManager1Vs1RankingTop100(std::int64_t sequenceId);
    ApiRequest<> Get1Vs1RankingTop100(std::int64_t sequenceId);
    ApiRequest<> Get2Vs2RankingTop100(std::int64_t sequenceId);
};

} // namespace VEXO::Game
