/*
 * Pins down the rules a match follows: the relay's address, the moment the match counts as
 * finished, substitutions, tactics, the states kept around it and the texts built while it runs.
 * The first tests call handlers and data classes directly, mostly with tables of input and
 * expected result. The store tests then register the states and flows they need, dispatch actions
 * with Do and read the outcome back with StateOf. Several tests carry state from one step to the
 * next, so their rows and calls have to stay in order.
 */
#include "Game/GameConfig.h"
#include "Game/Handlers/Matchup/MatchupHandler.h"
#include "Game/Handlers/Rank/RankHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Rest/ClientLogApi.h"
#include "Game/Store/Account/AccountFlow.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/ManagerModeMatch/ManagerModeSwapPlayersData.h"
#include "Game/Store/ManagerModeMatch/MatchTactics.h"
#include "Game/Store/Matchup/MatchupActions.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/PerformanceMeasure/PerformanceMeasureFlow.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/RankedManagerPreMatch/RankedManagerPreMatchState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "tests/Support/ClubTest.h"

#include <fmt/format.h>

namespace VEXO::Game {
namespace {

using enum PlayerPosition;

class RelayAddress : public Tests::EngineTest {
protected:
    // Wraps the address in the nested options of an otherwise default match and waits for the
    // asynchronous lookup, so the address is the one thing that differs between cases.
    ConnectionInfo InfoFor(const std::string& address) {
        const auto options = RefOf(Server::MatchOption{.Relayserver = RefOf(Server::MatchOption_Relayserver{address})});
        return Await(ConnectionHandler::GetConnectionInfo(RefOf(Server::Match{.Opts = options}), {}, {}, true, false));
    }
};

TEST_F(RelayAddress, IsAnIPv4HostWithAPortOrTheDefault) {
    // Without a host the relay is looked for on this machine alone, at the port given or the default.
    struct Case {
        const char* Address;
        const char* Expected;
        std::vector<IPAddress> LocalIps;
    };
    const Case cases[] = {
        {"10.0.0.5:7000", "10.0.0.5:7000", {}},
        {"10.0.0.5", "10.0.0.5:6316", {}},
        {"10.0.0.5:70000", "10.0.0.5:6316", {}},
        {"10.0.0.5:x", "10.0.0.5:6316", {}},
        {"10.0.0.5:7000:1", "10.0.0.5:7000", {}},
        {"localhost:80", "127.0.0.1:80", {}},
        {"", "255.255.255.255:6316", {IPAddress::Loopback()}},
        {":7000", "255.255.255.255:7000", {IPAddress::Loopback()}},
    };
    for (const auto& [address, expected, localIps] : cases) {
        const ConnectionInfo info = InfoFor(address);
        EXPECT_EQ((IPEndPoint{info.IPAddress, info.Port}).ToString(), expected) << address;
        EXPECT_EQ(info.LocalIpList, localIps) << address;
        EXPECT_TRUE(info.CanReachRelay()) << address;
    }
    // One log for each of the last two rows, which have no host. A further row of that kind raises
    // this count.
    EXPECT_EQ(TakeLogs("names no relay host"), 2);
}

// The server's "match_end" comes before the feed has played the match out: only its last half, or none known, ends it.
TEST(MatchEnd, ComesWithTheServersEndOnceTheFeedHasPlayedOutOrWithAGiveUpOrDismissal) {
    using enum MatchHalfType;
    namespace State = MatchServerState;
    // Giving up and dismissal end the match even at First or None. The feed's EndOfGame is not
    // enough by itself: while the server still says InMatchPlay, the match goes on.
    const std::tuple<const char*, MatchHalfType, bool> cases[] = {
        {State::MatchEnd, None, true},          {State::MatchEnd, EndOfGame, true},
        {State::MatchEnd, Second, false},       {State::MatchEnd, PenaltyShootOut, false},
        {State::MatchEndGiveUp, First, true},   {State::MatchDismiss, None, true},
        {State::InMatchPlay, EndOfGame, false}, {State::NotInMatch, None, false},
    };
    for (const auto& [state, half, isFinished] : cases)
        EXPECT_EQ(MatchupHandler::IsMatchFinished(state, half), isFinished) << state << " " << EnumName(half);
}

TEST(SwapPlayersData, MergesThePopupsSwapsIntoTheirNetEffect) {
    constexpr std::int64_t A = 1, B = 12, C = 3, D = 14;
    using OutAndIn = std::vector<std::pair<std::int64_t, std::int64_t>>;
    // Each row lists the swaps as made, then what is left to send, as out and in. In the third, A
    // leaves for B and then returns for C, so the net change is C out, B in. In the fourth, B and
    // C have each gone one way and back the other, which leaves A out, D in. A swap and its
    // reverse leave nothing to send.
    const std::pair<OutAndIn, OutAndIn> cases[] = {
        {{{A, B}, {B, A}}, {}},
        {{{A, B}, {B, D}}, {{A, D}}},
        {{{A, B}, {C, A}}, {{C, B}}},
        {{{A, B}, {C, D}, {B, C}}, {{A, D}}},
    };
    for (const auto& [made, expected] : cases) {
        // A new object for each row, since reserved swaps add up and would otherwise run into the
        // next case.
        ManagerModeSwapPlayersData data({}, 0);
        for (const auto& [out, in] : made)
            data.ReserveSwapPlayer(0, out, SUB, in, ST);
        OutAndIn sent;
        for (const PlayersSwap& swap : data.RequestReservedSwaps())
            sent.emplace_back(swap.OutPlayerId, swap.InPlayerId);
        EXPECT_EQ(sent, expected);
    }
}

TEST(SwapPlayersData, SendsSixAtOnceAndMovesOnlyTheUsersSlots) {
    // Gives both sides the same ids, from 0 to SquadSize - 1, so an id alone does not tell whose
    // slot it is. A lookup that ignored the side would move the home player as well.
    PlayerIndexToIdMap bothFieldTheSame;
    for (int index = 0; index < Feed::PlayerCount; ++index)
        bothFieldTheSame[index] = index % Feed::SquadSize;
    ManagerModeSwapPlayersData data(bothFieldTheSame, 1);
    // Seven swaps of distinct players, 0 to 6 out and 11 to 17 in. None cancels or chains with
    // another, so the merging cannot be what brings the number down to six.
    for (int starter = 0; starter < 7; ++starter)
        data.ReserveSwapPlayer(0, starter, SUB, 11 + starter, ST);

    EXPECT_EQ(data.RequestReservedSwaps().size(), 6u);
    // Home slot 0 also holds id 0 and keeps it. Away slot 18 held id 0, the first starter out, and
    // now holds 11. Slot 24 held 24 - 18 = 6, the seventh starter, whose swap was not among the
    // six.
    EXPECT_EQ(data.SlotMap().at(0), 0);
    EXPECT_EQ(data.SlotMap().at(18), 11);
    EXPECT_EQ(data.SlotMap().at(24), 6);
}

// Counted from zero the two instructions are numbers 32 and 33. Less the thirty of the first word,
// that makes them bits 2 and 3 of the second word, 0b0100 and 0b1000. The option 2 sets its own
// bit and leaves the default's beside it, hence 0b1100.
TEST(MatchInstructions, SetTheChosenOptionsBitAndItsDefaults) {
    const auto bitsOf = [](PlayerPosition position, const Server::Instructions& chosen) {
        return MatchTactics::GetPlayerInstructionsBitArray(
            {.Pos = static_cast<int>(position), .Instructions = RefOf(chosen)});
    };
    using Words = std::array<std::uint32_t, 2>;
    // Conservative and normal interceptions are the 33rd and 34th instructions, and a word holds thirty.
    EXPECT_EQ(bitsOf(CDM, {.In = 2}), (Words{0, 0b1100}));
    // With option 0 the default's bit 3 stands alone.
    EXPECT_EQ(bitsOf(CDM, {.In = 0}), (Words{0, 0b1000}));
    // The position decides too: the choice that sets two bits for a CDM sets none for a
    // goalkeeper.
    EXPECT_EQ(bitsOf(GK, {.In = 2}), Words{});
}

TEST(MatchMentality, MovesWorkRatesOneWayAndRestoresThemAtNeutral) {
    const std::vector positions{GK, RCB, LCB, CM, RS, LS};
    const auto record = RefOf(Server::TeamSquadList{.Id = "squad"});
    PlayerList players;
    for (const PlayerPosition position : positions) {
        // The slot's index is the number of players so far, so the position has to be added before
        // its player. All slots start with equal work rates of 2 and 2, the state that the checks
        // below compare with.
        record->Positions.push_back(
            RefOf(Server::Position{std::ssize(players), static_cast<int>(position), {2, 2, 0, 0}}));
        // The id goes into the squad's list and onto the card in one step, which keeps the two in
        // agreement.
        const auto card = RefOf(Server::Player{.Id = record->Pids.emplace_back(EnumName(position))});
        players.push_back(RefOf(PlayerExpanded{.ServerPlayer = card}));
    }
    const auto squad = TeamsHandler::GetTeamsSquadData({"squad"}, {record}, nullptr, nullptr).at(0);
    // Taken before any change, as the line-up that a return to neutral goes back to. A copy made
    // later would hold work rates already moved.
    const auto kickOff = TeamsHandler::CloneTeamSquadData(*squad);
    // Applies a change of mentality and returns the positions whose work rates then differ from 2
    // and 2, in slot order. The squad keeps the result, so each call has to start from the
    // mentality where the last one ended.
    const auto moved = [&](int from, int to) {
        // The squad has to hold the new mentality before the positions are worked out, because the
        // call below is handed only the old one separately.
        squad->LatestTactic()->Teamtactics->Teammentality = to;
        squad->LatestTactic()->Positions = MatchTactics::GetUpdatedPositions(*squad, *kickOff, players, from);
        std::vector<PlayerPosition> changed;
        for (const auto& slot : *squad->LatestTactic()->Positions) {
            // Positive when the first work rate leads after a raise, or the second after a cut.
            // From 3 to 5 the factor is 2, so the first may not fall below the second; from 3 to 0
            // it is -3 and the reverse holds. Untouched or restored slots give 0.
            const double lean = (slot->Starting[0] - slot->Starting[1]) * (to - from);
            EXPECT_GE(lean, 0);
            if (slot->Starting != std::vector<double>{2, 2, 0, 0})
                changed.push_back(PlayerPosition(slot->Pos));
        }
        return changed;
    };

    // Neutral is 3. Raising to 5 leaves the goalkeeper and LCB alone, while dropping to 0 leaves
    // the goalkeeper and LS.
    EXPECT_EQ(moved(3, 5), (std::vector{RCB, CM, RS, LS}));
    EXPECT_TRUE(moved(5, 3).empty());
    EXPECT_EQ(moved(3, 0), (std::vector{RCB, LCB, CM, RS}));
}

class MatchStores : public Tests::ClubTest {};

TEST_F(MatchStores, TemporarySquadsLastUntilTheRequestedMatchArrives) {
    registry.RegisterStores<ModifiedTeamSquadDataState, RankedManagerPreMatchState>();
    registry.RegisterFlows<RankedManagerPreMatchFlow>();
    // A reference into the state, so the checks further down see what later actions have made of
    // it.
    const auto& squads = StateOf<RankedManagerPreMatchState>().SquadIdToTemporarySquadsData;
    const auto squad = MakeRef<TeamSquadData>();
    // The same action is dispatched twice, so the different outcomes come from the screen action
    // between them and not from the match.
    const MatchInformationReceivedAction matched{RefOf(Server::Match{.State = 10})};

    Do(PreMatchScreenEnterAction{true});
    Do(PreMatchTemporarySquadCreatedAction{2, squad});
    // A temporary squad also becomes the modified squad of the other state, as the same object and
    // not a copy.
    EXPECT_TRUE(StateOf<ModifiedTeamSquadDataState>().ModifiedTeamSquadData == squad);
    Do(matched);
    Do(PreMatchScreenEnterAction{false});
    // The match that arrived after entering with true left the squads in place. Once the screen
    // has been entered with false, the next arrival clears them, and the pointer itself is then
    // null.
    EXPECT_TRUE(squads->at(2) == squad);
    Do(matched);
    EXPECT_FALSE(squads);
}

// The bridge sends the user's commands for this side, and the feed's indices are read by it.
TEST_F(MatchStores, TheUserPlaysOnTheLastSideThatListsHisNameAndStaysThereBetweenMatches) {
    registry.RegisterStores<AccountState, MatchupState, MatchDerivativeState>();
    registry.RegisterFlows<AccountFlow>();
    SignIn();
    const std::string me = StateOf<AccountState>().Account->Name;
    ASSERT_FALSE(me.empty());
    const auto sideListing = [](std::vector<std::string> names) {
        auto side = MakeRef<Server::MatchSide>();
        for (auto& name : names)
            side->Accounts.push_back(RefOf(Server::MatchJoinedAccount{.Name = std::move(name)}));
        return side;
    };
    const auto watchers = [](const std::string& name) {
        return RefOf(Server::NonPlayMatchSide{{RefOf(Server::MatchJoinedAccount{.Name = name})}});
    };
    // The rows run through one store, so their order matters: the three after the first admin row
    // expect either that side carried over or a new one found. Names must match in full, as the
    // trailing space shows. Without an away side even a home side that lists the user is passed
    // over. Observers and admins count as team side 1.
    const std::tuple<Server::Match, const char*, int> cases[] = {
        {{.Home = sideListing({me}), .Away = sideListing({"Rival"})}, "home", 0},
        {{.Home = sideListing({"Rival"}), .Away = sideListing({"Friend", me})}, "away", 1},
        {{.Home = sideListing({me}), .Away = sideListing({"Rival"}), .Observer = watchers(me)}, "observer", 1},
        // Nobody by that name, and a match without an away side: the last side found stands.
        {{.Home = sideListing({me}), .Away = sideListing({"Rival"}), .Admin = watchers(me)}, "admin", 1},
        {{.Home = sideListing({me + " "}), .Away = sideListing({"Rival"})}, "admin", 1},
        {{.Home = sideListing({me})}, "admin", 1},
        {{.Home = sideListing({"Rival"}), .Away = sideListing({me})}, "away", 1},
    };
    for (const auto& [match, side, teamSide] : cases) {
        Do(MatchInformationReceivedAction{RefOf(match)});
        const auto& derived = StateOf<MatchDerivativeState>();
        EXPECT_EQ(derived.UserSide, side);
        EXPECT_EQ(derived.TeamSide, teamSide) << side;
        EXPECT_EQ(derived.IsOurTeamAtHome, teamSide == 0) << side;
    }
    // Entering the screen drops the current match, while the side from the last row stays.
    Do(PreMatchScreenEnterAction{true});
    EXPECT_FALSE(StateOf<MatchupState>().CurrentMatch);
    EXPECT_EQ(StateOf<MatchDerivativeState>().UserSide, "away");
}

TEST_F(MatchStores, ASlowRelayAndADryFeedAreEachReportedOncePerLink) {
    Core::ServiceLocator::Emplace<ClientLogApi>();
    registry.RegisterStores<PublisherState, PerformanceMeasureState>();
    registry.RegisterFlows<PerformanceMeasureFlow>();
    SignIn();
    // Reads a flag that says whether a report went out, not how many did. A key absent from the
    // data makes at() throw.
    const auto wasSent = [&](const char* key) {
        return StateOf<PerformanceMeasureState>().ManagerModeData.at(key).Sent;
    };
    // Plays one reconnection and tells whether it was reported. Without a wait the start action is
    // left out and a whole minute passes, to show that nothing is measured when no start was
    // noted.
    const auto reconnectsAfter = [&](std::optional<TimeSpan> wait) {
        if (wait)
            Do(StartRelayServerAction{"reconnect"});
        Do(ManagerModeConnectingToRelayServerAction{});
        Skip(wait.value_or(1_min));
        Do(RelayServerInitAction{.IsReentry = true});
        return wasSent("reconnect");
    };

    // The limit lies between four and six seconds. The case that reports comes last, since the
    // flag could not tell a new report from an earlier one.
    EXPECT_FALSE(reconnectsAfter(4_s));
    EXPECT_FALSE(reconnectsAfter(std::nullopt));
    EXPECT_TRUE(reconnectsAfter(6_s));
    // The flag is checked before each empty key frame, so five of them must go unreported and the
    // sixth must set it.
    for (int count = 1; count <= 6; ++count) {
        EXPECT_FALSE(wasSent("bufferUnderrun"));
        Do(KeyFrameDataEmptyAction{});
    }
    EXPECT_TRUE(wasSent("bufferUnderrun"));
}

class MatchTexts : public Tests::EngineTest {
protected:
    // Members are initialised in the order declared, so the configuration is registered by the
    // time Localization is constructed.
    GameConfig& config = Core::ServiceLocator::Register(GameConfig::Load());
    Localization& localization = Core::ServiceLocator::Emplace<Localization>();
};

// These keys are put together while a match runs, so no scan of the sources finds them.
TEST_F(MatchTexts, ThoseBuiltAtRunTimeAreAllThere) {
    // Each number is how many variations an event has, counted from 1: OFFSIDE with 5 stands for
    // M_MANAGER_BE_CAST_OFFSIDE_1 to M_MANAGER_BE_CAST_OFFSIDE_5. A variation added to the game
    // needs its number raised here to be covered.
    const std::pair<const char*, int> commentaries[] = {
        {"OFFSIDE", 5},     {"INJURY", 5},   {"SHOTTING", 10},    {"TACKLE", 5},    {"PASS", 5},
        {"INJURYTIME", 5},  {"FOUL", 10},    {"YELLOW_CARD", 10}, {"RED_CARD", 10}, {"THROWIN", 5},
        {"CORNER_KICK", 5}, {"GOALKICK", 5}, {"PENALTYKICK", 5},  {"FREE_KICK", 5},
    };
    std::vector<std::string> keys = {"M_MANAGER_BE_CAST_HOME", "M_MANAGER_BE_CAST_AWAY"};
    for (const auto& [event, variations] : commentaries) {
        for (int variation = 1; variation <= variations; ++variation)
            keys.push_back(fmt::format("M_MANAGER_BE_CAST_{}_{}", event, variation));
    }
    for (int verdict = 1; verdict <= 3; ++verdict)
        keys.push_back(fmt::format("M_RANK_MATCH_RESULT_{}", verdict));
    for (int progress = 1; progress <= 4; ++progress)
        keys.push_back(fmt::format("RANK_MATCH_RESULT_DES_{}", progress));
    for (int match = 1; match <= 3; ++match)
        keys.push_back(fmt::format("M_MANAGER_PLACEMENT_GAME{}", match));

    for (const std::string& key : keys)
        EXPECT_NE(localization.GetString(key, ""), "") << key;
    // The added time comes as a bare number of minutes, so each of its lines names the unit.
    for (int variation = 1; variation <= 5; ++variation) {
        const std::string line = localization.GetString(fmt::format("M_MANAGER_BE_CAST_INJURYTIME_{}", variation), "");
        // The search is for the placeholder itself, as the text is fetched without its number
        // filled in.
        EXPECT_NE(line.find("{0} min"), std::string::npos) << line;
    }
    // Walks the handler's own table, so a division added there fails here until it has a name for
    // the manager mode.
    for (const auto& [division, code] : RankHandler::DivisionNames())
        EXPECT_NE(localization.GetDivisionName(static_cast<int>(ValueOf(division)), "manager"), "") << code;
}

} // namespace
} // namespace VEXO::Game
