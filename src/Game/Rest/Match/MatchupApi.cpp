/*
 * Sends the requests around a ranked match and the ranked leagues. Most methods hand a provider
 * request to GetResult or As, and return an outcome without a typed body. Two exceptions matter:
 * abandoning a match returns the raw response, and asking for the match state extracts a record
 * from the reply. The methods otherwise differ mainly in who deals with an error.
 */
#include "Game/Rest/Match/MatchupApi.h"

#include "Game/Rest/ReplyResources.h"
#include "Server/CommonRecords.h"

namespace VEXO::Game {
namespace {

// Finishing and abandoning post to the same path, so this number is all that tells the server
// which one happened. Swapping the two constants would compile and report the wrong ending.
constexpr Server::MobileMatchEndRequest MatchFinished{1};
constexpr Server::MobileMatchEndRequest MatchAbandoned{33};

/// The server expects this text, not the flag.
constexpr auto Acknowledgement = "false";

// Suppresses the shared handling of server refusals only, which makes the caller responsible for
// looking at the outcome.
ApiRequest<> LeavingRefusalsToCaller(Core::Rest::RestRequest request) {
    return As(request.WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

} // namespace

// Team "t1" and match type "rank" give "/team/t1/tacticidx/rank". Both are strings, so swapped
// arguments would compile.
ApiTask<>
MatchupApi::SaveCustomSquadAndTacticDefaultForRankedManagerMode(const std::string& teamId, const std::string& matchType,
                                                                const Server::MatchSquadAndTacticSaveRequest& data) {
    return GetResult(Provider().PushPutAsync(Path("/team/{}/tacticidx/{}", teamId, matchType), data));
}

ApiTask<> MatchupApi::StartManagerModeMatchup(const Server::MatchRequest& matchData) {
    return GetResult(Provider().SendPostAsync("/m/match/register/rank", matchData));
}

// The request has nothing to say, but still posts an empty record as its body.
ApiRequest<> MatchupApi::RequestMatchupCancel() {
    return As(Provider().SendPostAsync("/match/cancel", Server::EmptyRequest{}));
}

// Calls Send directly instead of going through GetResult or As, so the caller has to inspect the
// response's status itself.
Task<Core::Rest::ResponseContext> MatchupApi::RequestMatchAbandonment() {
    return Provider().SendPostAsync("/match/end/mobile", MatchAbandoned).Send();
}

ApiTask<> MatchupApi::RequestMatchEndInformation() {
    return GetResult(Provider().SendPostAsync("/match/end/mobile", MatchFinished));
}

// Takes the first record of the reply whatever its name, so it relies on the server putting the
// match state first.
Task<Ref<Server::MobileManagerMatchState>> MatchupApi::RequestMatchState() {
    return GetFirstResource<Server::MobileManagerMatchState>(Provider().SendGetAsync("/match/state"));
}

ApiTask<> MatchupApi::RequestCurrentMatchInformation() {
    return GetResult(Provider()
                         .SendPostAsync("/match/info", Server::EmptyRequest{})
                         .WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiRequest<Server::ManagerModeTimeLimitResponse> MatchupApi::GetManagerModeTimeLimit() {
    return As<Server::ManagerModeTimeLimitResponse>(
        Provider().PushGetAsync("/match/managermode/time/limit").WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

// Asks the same path as RequestMatchState but returns just the outcome, and suppresses all error
// handling.
ApiRequest<> MatchupApi::CheckMatchState() {
    return As(Provider().PushGetAsync("/match/state").WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

// The optional read-ahead is handed to PushGet unchanged, as in the three methods that follow;
// leaving it out passes an empty optional.
ApiTask<> RankModeApi::GetGroupRankModeInfo(std::optional<ReadAhead> ahead) {
    return GetResult(PushGet("/grouprankedleague", ahead));
}

ApiTask<> RankModeApi::GetGroupRank2VS2Info(std::optional<ReadAhead> ahead) {
    return GetResult(PushGet("/grouprankedleague/2vs2", ahead));
}

ApiTask<> RankModeApi::GetGroupRankManagerInfo(std::optional<ReadAhead> ahead) {
    return GetResult(PushGet("/groupranked/managerleague", ahead));
}

ApiTask<> RankModeApi::GetGroupRankManagerSeasonInfo(std::optional<ReadAhead> ahead) {
    return GetResult(PushGet("/groupranked/managerleague/season", ahead));
}

// Posts to the path that GetGroupRankManagerSeasonInfo reads, so the HTTP method separates
// fetching the season from acknowledging it.
ApiTask<> RankModeApi::PostManagerNewSeasonShowed() {
    return GetResult(Provider().PushPostAsync("/groupranked/managerleague/season", Acknowledgement));
}

ApiTask<> RankModeApi::PostManagerOldSeasonClosed() {
    return GetResult(Provider().PushPostAsync("/groupranked/managerleague/season/close", Acknowledgement));
}

ApiTask<> RankModeApi::GetGroupRankManagerDistribution() {
    return GetResult(Provider().PushGetAsync("/groupranked/managerleague/distribution"));
}

ApiTask<Server::ManagerModeResetTimeResponse> RankModeApi::GetGroupRankManagerResetTime() {
    return GetResult<Server::ManagerModeResetTimeResponse>(Provider().PushGetAsync("/match/managermode/time/reset"));
}

ApiRequest<> RankModeApi::GetGroupRankManagerPlayCount() {
    return LeavingRefusalsToCaller(Provider().PushGetAsync("/match/managermode/count"));
}

// Manager mode has its own leaderboard path, separate from the two below, though all three take
// the same kind of sequence id. For 2vs2, id 7 gives "/grouprankedleague/2vs2/champions/top100/7".
ApiRequest<> RankModeApi::GetManager1Vs1RankingTop100(std::int64_t sequenceId) {
    return LeavingRefusalsToCaller(
        Provider().PushGetAsync(Path("/groupranked/managerleague/champions/top100/{}", sequenceId)));
}

ApiRequest<> RankModeApi::Get1Vs1RankingTop100(std::int64_t sequenceId) {
    return LeavingRefusalsToCaller(Provider().PushGetAsync(Path("/grouprankedleague/champions/top100/{}", sequenceId)));
}

ApiRequest<> RankModeApi::Get2Vs2RankingTop100(std::int64_t sequenceId) {
    return LeavingRefusalsToCaller(
        Provider().PushGetAsync(Path("/grouprankedleague/2vs2/champions/top100/{}", sequenceId)));
}

} // namespace VEXO::Game
