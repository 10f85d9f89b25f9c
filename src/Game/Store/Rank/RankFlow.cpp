/*
 * Brings the server's rank records into the game and limits how often the three leaderboards are
 * asked for. League records are parsed by RankHandler and passed on together with their raw form.
 * A leaderboard's content arrives as a received action, not as the result of the request. Both a
 * received ranking and a refusal for want of a newer one put the board on hold; a timer ends the
 * hold and dispatches the board's allowed action. The holds, sequence ids and periods are kept per
 * board in _contexts.
 */
#include "Game/Store/Rank/RankFlow.h"

#include "Engine/Base/Random.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Store/Rank/RankActions.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::Store::AnyAction;

// What differs between the boards, so that one set of methods serves all three. The address of a
// board is its key in _contexts, so pass the constants below by pointer; a copy would have a
// context of its own.
struct RankFlow::Leaderboard {
    ApiRequest<> (RankModeApi::*Endpoint)(std::int64_t sequenceId);
    TimeSpan (*RefreshPeriod)(const StaticDataState&);
    AnyAction (*AllowedAction)();
};

namespace {

using Server::ErrorCodeGameServer;
using Server::ResourceEnums;
using namespace RankDivisionsTypes;

constexpr TimeSpan DefaultRefreshPeriod = 60_min;

// The member pointer is a template argument, so each table gets a plain function that fits
// RefreshPeriod. A missing table, a missing value and one of 0 or less all give the default, which
// also keeps the modulo in TimeToNextSnapshot from dividing by zero.
template <auto Config>
TimeSpan RefreshPeriodIn(const StaticDataState& tables) {
    const auto& config = tables.*Config;
    if (!config || !config->SnapshotRefreshPeriod || config->SnapshotRefreshPeriod->Value <= 0)
        return DefaultRefreshPeriod;
    return TimeSpan::FromMinutes(config->SnapshotRefreshPeriod->Value);
}

constexpr RankFlow::Leaderboard ManagerBoard{
    &RankModeApi::GetManager1Vs1RankingTop100, RefreshPeriodIn<&StaticDataState::GroupRankTableManageModeConfig>,
    []() -> AnyAction { return ManagerRankingInformationRequestingAllowedAction{}; }};
constexpr RankFlow::Leaderboard OneVsOneBoard{
    &RankModeApi::Get1Vs1RankingTop100, RefreshPeriodIn<&StaticDataState::GroupRankTableConfig>,
    []() -> AnyAction { return OneVsOneRankingInformationRequestingAllowedAction{}; }};
constexpr RankFlow::Leaderboard TwoVsTwoBoard{
    &RankModeApi::Get2Vs2RankingTop100, RefreshPeriodIn<&StaticDataState::GroupRankTable2Vs2Config>,
    []() -> AnyAction { return TwoVsTwoRankingInformationRequestingAllowedAction{}; }};

/// Keeps all clients from asking in the same instant.
TimeSpan RandomDelay() {
    return TimeSpan::FromMinutes(Random::Shared().Range(1.0, 3.0));
}

} // namespace

void RankFlow::OnActivated() {
    // Each connection joins a server resource, the action that announces it and its field in
    // RankState.
    ConnectToResource<RankedLeagueReceivedDataAction>(ResourceEnums::GroupRankedLeague, &RankState::RankInformationRaw);
    ConnectToResource<RankedLeagueManagerReceivedDataAction>(ResourceEnums::GroupRankedManagerLeague,
                                                             &RankState::RankManagerInformationRaw);
    ConnectToResource<RankedLeague2VS2ReceivedDataAction>(ResourceEnums::GroupRankedLeague2vs2,
                                                          &RankState::RankInformation2VS2Raw);
    ConnectToResource<ManagerModeRankingInformationReceivedDataAction>(ResourceEnums::GroupRankedManagerChampionsTop100,
                                                                       &RankState::ManagerModeRankingInformation);
    ConnectToResource<OneVsOneRankingInformationReceivedDataAction>(ResourceEnums::GroupRankedChampionsTop100,
                                                                    &RankState::OneVsOneRankingInformation);
    ConnectToResource<TwoVsTwoRankingInformationReceivedDataAction>(ResourceEnums::GroupRanked2vs2ChampionsTop100,
                                                                    &RankState::TwoVsTwoRankingInformation);
    ConnectToResource<ManagerModeDistributionInformationReceivedDataAction>(
        ResourceEnums::GroupRankedManagerDivisionDistribution, &RankState::ManagerModeRankingDistribution);
    ConnectToResource<ManagerModeChampionsStatusReceivedDataAction>(ResourceEnums::GroupRankedManagerChampionsStatus,
                                                                    &RankState::ManagerModeChampionsStatus);

    Register<RequestManagerRankingInformationAction>([this] { return RequestRanking(&ManagerBoard); });
    Register<RequestOneVsOneRankingInformationAction>([this] { return RequestRanking(&OneVsOneBoard); });
    Register<RequestTwoVsTwoRankingInformationAction>([this] { return RequestRanking(&TwoVsTwoBoard); });

    Register([this](const ManagerModeRankingInformationReceivedDataAction& action) {
        OnRankingReceived(&ManagerBoard, action.ManagerModeRankingInformation);
    });
    Register([this](const OneVsOneRankingInformationReceivedDataAction& action) {
        OnRankingReceived(&OneVsOneBoard, action.RankingInformation);
    });
    Register([this](const TwoVsTwoRankingInformationReceivedDataAction& action) {
        OnRankingReceived(&TwoVsTwoBoard, action.RankingInformation);
    });

    // The returned action is the next one in the chain, with the raw record beside the parsed one.
    Register([](const RankedLeagueReceivedDataAction& action) {
        return RankUpdatedAction{RankHandler::ParseRankData(*action.RankData, RankTypeGroup), action.RankData};
    });
    Register([](const RankedLeagueManagerReceivedDataAction& action) {
        return ManagerRankUpdatedAction{RankHandler::ParseRankData(*action.RankData, RankTypeManager), action.RankData};
    });
    Register([](const RankedLeague2VS2ReceivedDataAction& action) {
        return Rank2VS2UpdatedAction{RankHandler::ParseRankData(*action.RankData, RankType2VS2), action.RankData};
    });
}

Task<> RankFlow::RequestRanking(const Leaderboard* board) {
    // A request during a hold is dropped, not queued; the board's allowed action tells when asking
    // makes sense again.
    if (_contexts[board].IsHeld)
        co_return;

    // Taken before the wait, so the check after it concerns the session that sent the request.
    const auto session = FlowCancellationToken();
    // The id of the last ranking received goes along with the request.
    auto request = (Core::ServiceLocator::Get<RankModeApi>().*board->Endpoint)(_contexts[board].SequenceId);
    request.WithInterceptor(InterceptCodes(ErrorCodeGameServer::NO_LEADERBOARD_SNAPSHOT_YET,
                                           ErrorCodeGameServer::CHAMPION_LEADERBOARD_DUPLICATE_QUERY));
    const auto result = co_await request.Send();
    // A success needs nothing here, because OnRankingReceived sets the hold. Errors other than the
    // two intercepted codes leave the board free for another try, and a cancelled session starts
    // no timer.
    if (result.IsSuccess || !result.Error->IsIntercepted || session.IsCancellationRequested())
        co_return;

    // Without a snapshot, asking again is pointless until the next one is due. A duplicate query
    // only waits the random one to three minutes.
    const bool isEarly = result.Error->HasCode(ErrorCodeGameServer::NO_LEADERBOARD_SNAPSHOT_YET);
    Hold(board, isEarly ? TimeToNextSnapshot(board) : RandomDelay());
}

// Serves all three boards, which requires the manager and 2vs2 records to convert to the 1vs1
// type. A ranking without a sequence id changes nothing and sets no hold.
void RankFlow::OnRankingReceived(const Leaderboard* board, const Ref<Server::GroupRankedChampionsTop100>& ranking) {
    if (!ranking || !ranking->Sequenceid)
        return;
    _contexts[board].SequenceId = *ranking->Sequenceid;
    Hold(board, TimeToNextSnapshot(board));
}

TimeSpan RankFlow::TimeToNextSnapshot(const Leaderboard* board) {
    // Looked up once per board and then kept, the default included.
    auto& period = _contexts[board].CachedRefreshPeriod;
    if (!period)
        period = board->RefreshPeriod(GetState<StaticDataState>());

    // The periods are counted from the first instant of the calendar.
    const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
    // With a period of 60 minutes at 14:20, 20 minutes have passed, so 40 remain and the hold
    // lasts 41 to 43. Exactly on the hour the remainder is 0 and a full period is waited, plus the
    // delay. Synchronized time keeps a wrong device clock from shifting this.
    return *period - TimeSpan::FromTicks(now.Ticks() % period->Ticks()) + RandomDelay();
}

void RankFlow::Hold(const Leaderboard* board, TimeSpan duration) {
    _contexts[board].IsHeld = true;
    // The hold is lifted before the action is returned, so a request made in answer to it is not
    // dropped. Capturing the pointer is enough, because the boards are constants that live as long
    // as the program.
    Timer(duration, [this, board] {
        _contexts[board].IsHeld = false;
        return board->AllowedAction();
    });
}

} // namespace VEXO::Game
