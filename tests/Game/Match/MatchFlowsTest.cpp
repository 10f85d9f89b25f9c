/*
 * Takes matches through the game's flows, from the request for an opponent to the facts screen,
 * against a sandbox server and its relay. A test dispatches the actions that the screens would
 * send; the flows then talk to the server and the match loop, and the outcome is read from the
 * stores, the screen on top and the requests and commands that the sandbox has noted. KickOff()
 * comes before anything that needs a running match, since it sets the length, finds an opponent
 * and goes through loading. While waiting for a screen the fixture also registers for the feed
 * again whenever the link has been replaced.
 */
#include "Core/SocketIO/SocketIOProvider.h"
#include "Core/UI/ApplicationActions.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/Rest/Match/MatchupApi.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeBeFlow.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchActions.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchFlow.h"
#include "Game/Store/ManagerModeMatch/ManagerModeMatchStates.h"
#include "Game/Store/Matchup/MatchLoadingFlow.h"
#include "Game/Store/Matchup/MatchupFlow.h"
#include "Game/Store/Matchup/MatchupPlayersState.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/OpposingTeamColorBoost/OpposingTeamColorBoosting.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/RankedManagerHud/RankedManagerHudState.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/ServerInfo/ServerInfoState.h"
#include "Game/Store/Socket/SocketFlow.h"
#include "Game/Store/SquadManagement/SquadManagementFlow.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/RankedFantasyManagerMode/Facts/MatchFactRows.h"
#include "sandbox/Endpoints/Matches.h"
#include "tests/Support/ClubTest.h"
#include "tests/Support/ShortMatches.h"

#include <algorithm>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using Sandbox::Refusal;
using enum MatchupStates;

/// The match's flows against the sandbox and its relay. The fixture does what the loading screen and the HUD would.
class MatchFlows : public Tests::ClubTest {
protected:
    // Services come first, then stores, then flows, and only then the login, so that everything
    // that reacts to it is already in place.
    MatchFlows() {
        ServiceLocator::Emplace<Core::SocketIOProvider>().SetConnectionUri(server.Url());
        ServiceLocator::Emplace<Core::VexNetwork::NetworkHandler>();
        ServiceLocator::Emplace<ClientLogApi>();
        ServiceLocator::Emplace<TeamColorBoosting>();
        ServiceLocator::Emplace<TeamColorBoostingCalculator>();
        registry.RegisterStores<AccountState, ServerInfoState, SquadManagementState, ModifiedTeamSquadDataState,
                                RankState, SeasonState, MatchupState, MatchupPlayersState, PersonalTacticsState,
                                ManagerModeMatchFactState, ManagerModeSwappedPlayersState, RankedManagerHudState,
                                TeamColorBoostingState, TeamInfoState, OpposingTeamColorBoostingState,
                                CurrentTeamDerivativeState, TeamColorBoostingDerivativeState,
                                OpposingTeamColorBoostingDerivativeState, MatchDerivativeState>();
        registry.RegisterFlows<SocketFlow, AccountFlow, SquadManagementFlow, ManagerModeMatchFlow, MatchupFlow,
                               ManagerModeMatchFactState::Flow, TeamColorBoostingFlow, OpposingTeamColorBoostingFlow,
                               ManagerModeBeFlow, MatchLoadingFlow>();
        SignIn();
        registry.Dispatch(LoginSuccessfulAction{user.Token});
        // The boot is reported as finished only once the server sees the user's socket, over which
        // it pushes resources such as matches.
        EXPECT_TRUE(RunUntil([&] { return server.IsConnected(user.Id); }));
        Do(BootFinishedAction{});
    }

    const MatchupState& Matchup() const { return StateOf<MatchupState>(); }
    const MatchupPlayersState& Sides() const { return StateOf<MatchupPlayersState>(); }
    const ManagerModeSwappedPlayersState& Swapped() const { return StateOf<ManagerModeSwappedPlayersState>(); }
    Ref<TeamSquadData> Squad() const { return StateOf<ModifiedTeamSquadDataState>().ModifiedTeamSquadData; }
    int OurSide() const { return StateOf<MatchDerivativeState>().TeamSide; }
    int TimesOpened(const char* screen) const { return std::ranges::count(screens.Requests, screen); }

    bool Reaches(const char* screen, TimeSpan limit = 30_s) {
        return RunUntil(
            [&] {
                // Checked at each poll, because a link may be replaced at any time while waiting.
                // A plain RunUntil() would leave the new link without feed handlers.
                FollowNewLink();
                return screens.GetTopScreenName() == screen;
            },
            limit);
    }

    // No screen has this name, so the wait runs for the whole span while new links are still
    // followed. The result is of no interest.
    void Watch(TimeSpan span) { std::ignore = Reaches("nowhere", span); }

    void RequestMatch() {
        Do(RankedManagerModeMatchRequested{RefOf(Server::MatchRequest{.SquadId = 0, .TacticId = 0, .MatchType = 52})});
    }

    void FindOpponent() {
        RequestMatch();
        ASSERT_EQ(screens.GetTopScreenName(), ScreenNames::MatchmakingScreen);
        // Matchmaking runs on the server's clock, so this is moved instead of waiting.
        // DataProcessed then says that both sides' players have been worked out from the match.
        server.AdvanceClock(Sandbox::Matches::MatchmakingTime);
        ASSERT_TRUE(RunUntil([&] { return Sides().DataProcessed; }));
    }

    void Load() {
        CancellationSource screen;
        screens.Navigate(ScreenNames::MatchLoadingScreen);
        registry.Dispatch(MatchLoadingScreenShowed{screen.Token()});
        ASSERT_TRUE(RunUntil([&] { return screens.GetTopScreenName() == ScreenNames::RankedManagerHudScreen; }));
        // The loading screen's token lives until the HUD is on top; cancelling it earlier would be
        // as if the screen had been left.
        screen.Cancel();
        registry.Dispatch(MatchupAnimationEndedAction{});
        registry.Dispatch(GameScreenShownAction{});
        // The loop plays only after the relay start has been reported, and Listen() follows at
        // once so that the handlers are there when play begins.
        registry.Dispatch(MatchNotificationsRelayStartAction{true});
        Listen();
    }

    void KickOff(TimeSpan length = 1_min) {
        // Set before an opponent is sought, so that the match is created with this length.
        server.Run([&](Sandbox::Backend& host) { host.SetMatchLength(length); });
        FindOpponent();
        Load();
    }

    void Listen() {
        // Assigning drops the handlers of the previous link. The action with false then takes back
        // the request to register, or FollowNewLink() would register again at each poll.
        feed = DispatchFeedActions(loop);
        registry.Dispatch(RankedManagerHudReRegisterFeEventAction{false});
    }

    void FollowNewLink() {
        if (StateOf<RankedManagerHudState>().IsRankedManagerHudReRegister)
            Listen();
    }

    // Goes from the slot in the latest tactic to an index into the squad's ids, and from there to
    // the player. After a substitution the same slot gives the newcomer, so a test that needs the
    // old player has to fetch him beforehand.
    Ref<PlayerExpanded> Ours(int slot) const {
        return FindPlayer(Sides().OurPlayers,
                          Squad()->PlayerIds().at(*Squad()->LatestTactic()->Positions->at(slot)->Idx));
    }

    void Substitute(const Ref<PlayerExpanded>& starter, const Ref<PlayerExpanded>& substitute) {
        // The positions are those from before the swap, and both of the first two actions carry
        // them. The swap action takes the substitute first and the starter second.
        const auto positions = PlayerPositionHandler::GetPlayersPositionsInSquad(Sides().OurPlayers, Squad());
        Do(RankedTeamFormationPopupOpenedAction{positions});
        Do(FieldAndSubPlayerPositionsSwappedAction{Squad(), positions, substitute, starter});
        Do(RankedTeamFormationPopupManuallyClosedAction{Squad()});
    }

    /// The shirt numbers that the pitch would show for a side.
    std::set<std::int64_t> NumbersOnPitch(int side) const {
        // Being a set, it counts different numbers: a size of 11 also proves that no number is
        // shown twice.
        std::set<std::int64_t> numbers;
        for (int token = 0; token < loop.SimUpdater()->PlayerLeft(side); ++token)
            numbers.insert(loop.SimUpdater()->GetPlayerData(side, token).value().Jersey);
        return numbers;
    }

    // Adds up one counter, chosen by a pointer to member, over the players in the side's id map.
    int FeedTotal(int side, int PlayersInMatchInfo::* counter) const {
        int total = 0;
        for (const auto& [playerId, index] : Sides().IdMapOf(side))
            total += Sides().InfoOf(side, playerId).*counter;
        return total;
    }

    // Waits for the facts screen, then compares the players' counters that the feed has filled
    // with the facts and the result that the server reports.
    void ExpectFeedAgreesWithServer() {
        ASSERT_TRUE(Reaches(ScreenNames::MatchFactsAndRewardsScreen, 2_min));
        const auto fact = StateOf<ManagerModeMatchFactState>().MatchFact;
        // The feed's second counts of shots and tackles are goals and nothing; the server's, shots on target and
        // tackles won.
        const auto withoutSecondCounts = [](UI::MobileManagerMatchFactData facts) {
            facts.Shots.at(1) = facts.Tackles.at(1) = 0;
            return facts;
        };
        for (const int side : {0, 1})
            EXPECT_EQ(withoutSecondCounts(UI::CreateSideDataFromServerData(Sides(), side)),
                      withoutSecondCounts(UI::CreateSideDataFromFacts(*(side == 0 ? fact->Home : fact->Away))));
        EXPECT_EQ(FeedTotal(0, &PlayersInMatchInfo::Goal), Matchup().CurrentMatch->Result->Homescore);
        EXPECT_EQ(FeedTotal(1, &PlayersInMatchInfo::Goal), Matchup().CurrentMatch->Result->Awayscore);
        EXPECT_EQ(FeedTotal(0, &PlayersInMatchInfo::PassAttempts), fact->Home->Passes.at(0));
        EXPECT_EQ(FeedTotal(1, &PlayersInMatchInfo::PassAttempts), fact->Away->Passes.at(0));
        // Without passes the equalities above could hold as zero against zero.
        EXPECT_GT(fact->Home->Passes.at(0) + fact->Away->Passes.at(0), 0);
        EXPECT_EQ(server.Requests("POST /match/end/mobile").size(), 1u);
        // The HUD must have been opened once, however often the link was replaced in between.
        EXPECT_EQ(TimesOpened(ScreenNames::RankedManagerHudScreen), 1);
        EXPECT_FALSE(loop.IsConnectedToRelayServer());
    }

    // Shared end of the tests in which a match falls through: the user is back before matchmaking,
    // with no match held and no link open.
    void ExpectFreeToPlayAgain() {
        EXPECT_TRUE(Reaches(ScreenNames::PreMatchScreen));
        EXPECT_EQ(Matchup().MatchingState, NotInMatchNotWaiting);
        EXPECT_FALSE(Matchup().CurrentMatch);
        EXPECT_FALSE(loop.IsConnectedToRelayServer());
    }

    Tests::ShortMatches matches{server};
    ManagerModeLoop& loop = ServiceLocator::Register(CreateManagerModeLoop());
    std::vector<Subscription> feed;
};

TEST_F(MatchFlows, PlaysAWholeMatchThroughTwentyPercentLoss) {
    // Set before the kick-off, so joining and loading have to get through the losses too.
    matches.SetFaults({.Loss = 0.2, .Duplication = 0.05, .Jitter = 60_ms});
    KickOff(20_s);
    // Either side can be ours, so the tests derive indices from OurSide() and don't assume home.
    EXPECT_EQ(Sides().IsPlayerHomeTeam, OurSide() == 0);
    EXPECT_EQ(Squad()->ServerTactics().size(), 10u);
    EXPECT_TRUE(StateOf<OpposingTeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData);
    Watch(1_s);
    EXPECT_EQ(NumbersOnPitch(0).size(), 11u);
    EXPECT_EQ(NumbersOnPitch(1).size(), 11u);

    ExpectFeedAgreesWithServer();
    EXPECT_TRUE(apiErrors.empty());
    // Closing the facts screen is what lets go of the match: the state returns to idle and the
    // players' counters are emptied.
    Do(ManagerModeMatchFactsAndRewardsScreenClosedAction{});
    EXPECT_EQ(Matchup().MatchingState, NotInMatchNotWaiting);
    EXPECT_TRUE(Sides().AdditionalInfo.empty());
}

TEST_F(MatchFlows, KeepsItsSubstitutionsThroughAnOutageAndAPause) {
    KickOff(50_s);
    const auto leaving = Ours(9);
    const auto entering = Ours(14);
    Substitute(leaving, entering);
    // The substitution has to be confirmed before the link fails, as the test is about keeping it
    // and not about sending it.
    ASSERT_TRUE(RunUntil([&] { return Swapped().ConfirmedSubstitutionsOut.contains(leaving->Id); }));

    matches.SetFaults({.Loss = 1});
    // Longer than the ten seconds of silence that the loop bears. The 14 s after it leave time to
    // connect and catch up.
    Watch(12_s);
    matches.SetFaults({});
    Watch(14_s);
    EXPECT_TRUE(loop.IsReadyToPlay());

    Do(Core::UI::AppPauseStatusChangedAction{true});
    EXPECT_FALSE(loop.IsConnectedToRelayServer());
    Do(ResumeWhileManagerModeMatchAction{});
    Watch(5_s);
    // Outage and pause together have produced a single re-entry command.
    EXPECT_EQ(matches.Commands<Q7FeEventCommandReentry>().size(), 1u);
    EXPECT_EQ(Swapped().ConfirmedSubstitutionsOut, std::set{leaving->Id});
    // The replayed feed reports the substitution again, and it must be neither lost nor undone by
    // that.
    EXPECT_EQ(Ours(9), entering);
    EXPECT_TRUE(NumbersOnPitch(OurSide()).contains(*entering->UserAssignedJerseyNumber()));
    EXPECT_FALSE(NumbersOnPitch(OurSide()).contains(*leaving->UserAssignedJerseyNumber()));
    ExpectFeedAgreesWithServer();
}

TEST_F(MatchFlows, SendsTheManagersCommands) {
    KickOff();
    // Nothing has changed yet. With the two changes below that makes three updates in quick
    // succession, of which one command results, carrying the last value, 6.
    Do(ManagerModeMatchMentalityBarUpdatedAction{});
    for (const int mentality : {5, 6}) {
        // Changes the stored squad in place, since Squad() hands out a reference to it.
        Squad()->LatestTactic()->Teamtactics->Teammentality = mentality;
        Do(ManagerModeMatchMentalityBarUpdatedAction{});
    }
    Watch(2_s);
    ASSERT_EQ(matches.Commands<Q7FeEventCommandMentality>().size(), 1u);
    EXPECT_EQ(matches.Commands<Q7FeEventCommandMentality>()[0].Tactic.TeamMentality, 6);

    const auto leaving = Ours(5);
    const auto entering = Ours(13);
    // Read before the swap: the slot keeps its position and only the player in it changes.
    const std::int64_t position = Squad()->LatestTactic()->Positions->at(5)->Pos;
    Substitute(leaving, entering);
    EXPECT_EQ(Swapped().RequestedSubstitutionsIn, std::set{entering->Id});
    const auto swap = matches.Commands<Q7FeEventCommandSwapPlayer>().at(0);
    EXPECT_EQ(swap.Num, 1);
    // Feed indices count 18 to a side, so slots 5 and 13 are 5 and 13 at home but 23 and 31 away.
    EXPECT_EQ(swap.SwapPlayers->at(0), (SwapPlayerDef{18 * OurSide() + 5, 18 * OurSide() + 13}));
    const auto setting = matches.Commands<Q7FeEventCommandChangeSquadSetting>().at(0);
    EXPECT_EQ(setting.Flags, 37);
    EXPECT_EQ(setting.SquadPlayerInfos->at(5).Pos, position);
    EXPECT_EQ(setting.SquadPlayerInfos->at(5).PosAtkWorkRate, 3);

    // A requested substitution leaves the set when the relay's report of it arrives. The short
    // wait after it lets the pitch catch up.
    ASSERT_TRUE(RunUntil([&] { return Swapped().RequestedSubstitutionsIn.empty(); }));
    Watch(300_ms);
    EXPECT_TRUE(NumbersOnPitch(OurSide()).contains(*entering->UserAssignedJerseyNumber()));

    Do(ModifiedTeamTacticsUpdatedAction{Squad()});
    Do(RankedTeamTacticsSaveRequestedAction{Squad()});
    Do(RankedTeamTacticsSaveRequestedAction{Squad()});
    const auto tactics = matches.Commands<Q7FeEventCommandTactic>();
    EXPECT_EQ(*tactics.at(0).Flags, (std::vector{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Parentheses make this ten zeros, where braces would make the two elements 10 and 0. Between
    // the two saves nothing has changed, so no flag is set.
    EXPECT_EQ(*tactics.at(1).Flags, std::vector(10, 0));
}

TEST_F(MatchFlows, FollowsAnOpponentsSwapOnceHoweverOftenItIsReported) {
    KickOff();
    const int side = 1 - OurSide();
    const auto positionOf = [&](int place) {
        return PlayerPositionHandler::GetPlayerPositionInSquad(*Sides().OpponentPlayers.at(place),
                                                               Sides().OpponentTeam);
    };
    const PlayerPosition vacated = positionOf(7);
    const Ref<TeamSquadData> before = Sides().OpponentTeam;
    const std::vector<std::string> cardsBefore = Sides().OpponentSide->Squad->Pids;
    // Applying the swap blindly a second time would send 7 back to the pitch and 15 back to the
    // bench.
    for (int report = 0; report < 2; ++report) {
        Do(Q7FeEventTeamEventSwapPlayerReceivedAction{
            Q7FeEventTeamEventSwapPlayer({side, 18 * side + 7, 18 * side + 15})});
        EXPECT_EQ(positionOf(7), PlayerPosition::SUB);
        EXPECT_EQ(positionOf(15), vacated);
    }
    // The state holds new copies: the match's record and what a reader kept from before the swap are as they were.
    EXPECT_EQ(PlayerPositionHandler::GetPlayerPositionInSquad(*Sides().OpponentPlayers.at(7), before), vacated);
    const auto& match = *Matchup().CurrentMatch;
    EXPECT_EQ((side == 0 ? match.Home : match.Away)->Squad->Pids, cardsBefore);
}

TEST_F(MatchFlows, RatesTheOpponentsNewElevenUnderTheColoursThatItEarnsAtOnce) {
    KickOff();
    const int side = 1 - OurSide();
    // Dispatched without letting a frame pass, so the table below is read before the derived store
    // has seen the swap.
    registry.Dispatch(Q7FeEventTeamEventSwapPlayerReceivedAction{
        Q7FeEventTeamEventSwapPlayer({side, 18 * side + 3, 18 * side + 16})});
    std::map<std::int64_t, ManagerModePlayer> shown;
    for (const auto& [playerId, index] : Sides().IdMapOf(side))
        shown.emplace(playerId, loop.GetPlayerInfo(index).value());

    // The derived store follows the swap only at its next pass, and the table had it from the swap on.
    Step();
    const auto& calculator = ServiceLocator::Get<PlayerOvrCalculator>();
    const auto colours = StateOf<OpposingTeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
    // The newcomer himself must earn a boost, or ratings made without the new colours could pass
    // as well.
    ASSERT_TRUE(colours && colours->FulfilledColorBoosts.contains(Sides().OpponentPlayers.at(16)->ServerPlayerId()));
    int onPitch = 0;
    for (const auto& player : Sides().OpponentPlayers) {
        const auto position = PlayerPositionHandler::GetPlayerPositionInSquad(*player, Sides().OpponentTeam);
        // Only those on the pitch are compared. The count at the end makes sure that all eleven
        // were.
        if (!PlayerPositionHandler::IsFieldPlayerPosition(position))
            continue;
        ++onPitch;
        EXPECT_EQ(shown.at(player->Id).Ovr,
                  calculator.GetFinalOvrForSquad(*player, *Sides().OpponentTeam, {.TeamColorBoostData = colours}))
            << player->ServerPlayerId();
    }
    EXPECT_EQ(onPitch, 11);
}

TEST_F(MatchFlows, ReentersARunningMatchAndCatchesUpWithItsSubstitutions) {
    KickOff(25_s);
    // The id is kept and not the player, because the stores are reset below and build their
    // players anew.
    const std::int64_t enteringId = Ours(12)->Id;
    Substitute(Ours(3), Ours(12));
    Watch(8_s);

    // As after a restart of the client, nothing of the match is left.
    loop.DisconnectRelayServer();
    registry.StoreOf(typeid(MatchupState)).Reset();
    registry.StoreOf(typeid(MatchupPlayersState)).Reset();
    Do(ManagerModeMatchRelayServerDisconnectedAction{});
    // Makes the later count of HUD openings start at the re-entry.
    screens.Requests.clear();

    ASSERT_TRUE(Await(ServiceLocator::Get<MatchupApi>().RequestCurrentMatchInformation()).IsSuccess);
    Do(BootFinishedReenteringRankedManagerModeAction{});
    // The server's match still has the line-up of the kick-off. The substitution comes back only
    // with the feed, after Load().
    EXPECT_NE(Ours(3)->Id, enteringId);
    Load();
    Watch(1_s);
    EXPECT_EQ(Ours(3)->Id, enteringId);
    EXPECT_EQ(Swapped().ConfirmedSubstitutionsOut.size(), 1u);
    ExpectFeedAgreesWithServer();
}

TEST_F(MatchFlows, CancelsUnlessTheMatchIsMadeAndRegistersAgainAfterAnyOtherFailure) {
    RequestMatch();
    Do(TryToCancelMatchupAction{});
    ExpectFreeToPlayAgain();

    RequestMatch();
    // Refused once. The flow takes a refused cancellation as a reason to register again, so the
    // count is 3: the two requests made here and that one.
    server.Refuse("POST /match/cancel", Refusal::BadRequest("no"), 1);
    Do(TryToCancelMatchupAction{});
    EXPECT_EQ(server.Requests("POST /m/match/register/rank").size(), 3u);
    EXPECT_EQ(Matchup().MatchingState, InMatchNotWaiting);

    server.Refuse("POST /match/cancel", Refusal::BadRequest("no"), 1);
    // Now registering fails as well, which leaves nothing to wait for, and the user is set free.
    server.Refuse("POST /m/match/register/rank", Refusal::BadRequest("no"), 1);
    Do(TryToCancelMatchupAction{});
    ExpectFreeToPlayAgain();

    // The refusals above may have left errors, and the last part has to show that it adds none.
    apiErrors.clear();
    FindOpponent();
    // With the match already made, the attempt is passed over: match and screen stay, and no error
    // is raised.
    Do(TryToCancelMatchupAction{});
    EXPECT_TRUE(Matchup().CurrentMatch);
    EXPECT_EQ(screens.GetTopScreenName(), ScreenNames::MatchmakingScreen);
    EXPECT_TRUE(apiErrors.empty());
}

TEST_F(MatchFlows, AServersDismissalIsLeftToTheScreenOnTopWithoutAskingForTheEnd) {
    FindOpponent();
    // Kept so that it can be put back after each case, whether or not the case let go of it.
    const Ref<Server::Match> match = Matchup().CurrentMatch;
    // Before the kick-off the loading flow takes it up; on the boot's loading screen the match is simply let go.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {ScreenNames::MatchmakingScreen, ScreenNames::MatchmakingScreen, true},
        {ScreenNames::MatchLoadingScreen, ScreenNames::MatchLoadingScreen, true},
        {ScreenNames::DataPreloadingScreen, ScreenNames::DataPreloadingScreen, false},
        {ScreenNames::RankedManagerHudScreen, ScreenNames::MatchFactsAndRewardsScreen, true},
    };
    for (const auto& [screen, next, keepsMatch] : cases) {
        screens.Navigate(screen);
        Do(MatchStateReceivedAction{RefOf(Server::MobileManagerMatchState{"match_dismiss"})});
        EXPECT_EQ(screens.GetTopScreenName(), next);
        EXPECT_EQ(Matchup().CurrentMatch != nullptr, keepsMatch) << screen;
        EXPECT_TRUE(server.Requests("POST /match/end/mobile").empty()) << screen;

        // Clears what the dismissal left behind and then hands the same match in again, so that
        // each screen starts from the same state.
        Do(ManagerModeMatchRelayServerDisconnectedAction{});
        Do(MatchInformationReceivedAction{match});
    }
}

TEST_F(MatchFlows, AbandoningShowsTheFactsWithoutAForfeitWin) {
    KickOff();
    Do(AbandonMatchConfirmedAction{});
    EXPECT_EQ(screens.GetTopScreenName(), ScreenNames::MatchFactsAndRewardsScreen);
    EXPECT_TRUE(Matchup().MatchAbandoned);
    // The user's own abandonment must not be shown as a win by the opponent's forfeit.
    EXPECT_FALSE(Matchup().MatchEndedByForfeit);
    EXPECT_EQ(Matchup().ServerState(), "not_in_match");
}

TEST_F(MatchFlows, AFailedAbandonmentFreesTheUser) {
    KickOff();
    // The request to end the match gets no answer, so the user must be freed without the server's
    // consent.
    server.Drop("POST /match/end/mobile");
    Do(AbandonMatchConfirmedAction{});
    ExpectFreeToPlayAgain();
}

TEST_F(MatchFlows, AMatchLostToAServerRestartFreesTheUserWhetherPlayingOrPaused) {
    for (const bool isPaused : {false, true}) {
        KickOff();
        if (isPaused)
            Do(PauseWhileManagerModeMatchAction{});
        // The running match is gone with the restart. In the paused round the flow is resumed only
        // afterwards and has to find that out then.
        server.Restart();
        if (isPaused)
            Do(ResumeWhileManagerModeMatchAction{});
        ExpectFreeToPlayAgain();
        // The next round needs the user's socket again, as in the constructor.
        ASSERT_TRUE(RunUntil([&] { return server.IsConnected(user.Id); }));
    }
}

TEST_F(MatchFlows, AMatchThatCannotBeReadIsReported) {
    FindOpponent();
    // A deep copy, because the players are held by reference and a plain copy would change the
    // match in the store too.
    const Server::Match match = DeepCopy(*Matchup().CurrentMatch);
    // One player with an id that can't be resolved is enough to make the whole match unreadable.
    match.Away->Players.back()->Spid = 999'999'999;
    server.Push(user.Id, Sandbox::ResourceList().Send(Server::ResourceEnums::Match, match));

    ASSERT_TRUE(Reaches(GenericErrorPopupConfig::PopupName));
    Answer<GenericErrorPopupConfig>();
    EXPECT_TRUE(Sides().DataProcessingFailed);
    // The log has to name the offending id, so that the report says which player was at fault.
    EXPECT_GT(TakeLogs("999999999"), 0);
}

} // namespace
} // namespace VEXO::Game
