/*
 * Plays a seeded account through the ranked ladder on a test server and checks what the server
 * then reports: placement, cycles and their pay, ranks, boards, seasons and profiles. SeedMatches
 * plays a string of results, one letter a match, and returns the league as shown after the last of
 * them; the tests then ask again through Fetch and League, since some changes appear only at the
 * next request. The first three matches of a season are its placement and each cycle after them
 * has ten, which is why the result strings have the lengths they do. Division codes and ranks both
 * get smaller as the account rises.
 */
#include "Engine/Base/Encoding.h"
#include "Server/ClubRecords.h"
#include "Server/MatchRecords.h"
#include "Server/RankedRecords.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Leaderboards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/SeedLadder.h"
#include "tests/Support/ShortMatches.h"

#include <span>

namespace VEXO::Tests {
namespace {

using Server::ResourceEnums;

class LadderTest : public EngineTest {
protected:
    // Asks as the fixture's user, takes the named resource out of the reply and reads it as T. The
    // resource must be the one that the route answers with, in the form of T.
    template <class T>
    T Fetch(const std::string& request, ResourceEnums resource) {
        return FromJson<T>(Sandbox::ResourceIn(server.Ask(request, user), resource));
    }

    // The default request reads the league; the season tests pass the routes that close or open a
    // season, which answer with the same resource.
    Server::GroupRankedLeague League(const std::string& request = "GET /groupranked/managerleague") {
        return Fetch<Server::GroupRankedLeague>(request, ResourceEnums::GroupRankedManagerLeague);
    }

    // Copies the balance out of the account, so that a value read before some matches can be
    // subtracted from one read after them.
    BigInteger Bp() {
        BigInteger bp;
        server.Edit(user.Id, [&](Sandbox::Account& account) { bp = Sandbox::BpOf(account); });
        return bp;
    }

    // Members are initialised in the order of their declaration, and SeedClub needs the server, so
    // the server must stay above the user.
    Sandbox::TestSandbox server;
    Sandbox::TestUser user = SeedClub(server);
};

TEST_F(LadderTest, TheLastPlacementMatchShowsNoVerdictButTheNextRequestDoes) {
    const auto shown = SeedMatches(server, user, "WWL");
    // The reply to the third match still holds all three results, with 0 for the division not yet
    // announced.
    EXPECT_EQ(shown.Divisions->CycleResults.size(), 3);
    EXPECT_EQ(shown.PlacementResultDivision, 0);

    const auto placed = League();
    EXPECT_EQ(placed.PlacementResultDivision, 2800);
    EXPECT_EQ(placed.Division, 2800);
    EXPECT_TRUE(placed.Divisions->CycleResults.empty());
    // The longest run in WWL is its two opening wins.
    EXPECT_EQ(placed.SeasonRecords->Maxstreaks, 2);
    // The owner's profile gives the same best run, not the one that the loss has ended.
    const auto profile = Fetch<Server::UserProfile>("GET /user/profile/" + user.Id, ResourceEnums::UserProfile);
    EXPECT_EQ(profile.GroupRankedManagerLeague->Maxstreaks, 2);
}

TEST_F(LadderTest, ACycleEndsByItsScoreAndPays) {
    // Three lost placement matches put the account in 3100, where the first case starts.
    SeedMatches(server, user, "LLL");
    struct Case {
        const char* Results;
        int From;
        int To;
        int Pay;
    };
    // The cases share one account and must stay in this order, since each starts in the division
    // where the one before ended. They cover staying at the bottom, going up with six wins,
    // staying with five wins and two draws, and going down with three wins. The pay depends on
    // both division and outcome: staying is worth 100,000 in 3100 and 200,000 in 3000.
    for (const auto& [results, from, to, pay] :
         {Case{"LLLLLLLLLL", 3100, 3100, 100'000}, Case{"WWWWWWLLLL", 3100, 3000, 250'000},
          Case{"WWWWWDDLLL", 3000, 3000, 200'000}, Case{"WWWLLLLLLL", 3000, 3100, 100'000}}) {
        SCOPED_TRACE(results);
        const BigInteger before = Bp();
        const auto shown = SeedMatches(server, user, results);
        EXPECT_TRUE(shown.Concluded);
        EXPECT_EQ(shown.Divisions->CycleResults.size(), 10);
        EXPECT_EQ(shown.PrevDivision, from);
        EXPECT_EQ(shown.Division, to);
        EXPECT_EQ(Bp() - before, BigInteger(pay));
        // The end of a cycle belongs to the reply after its last match; the next reading of the
        // league must no longer report it.
        EXPECT_FALSE(League().Concluded);
    }
    // The last case went back down to 3100, but the best division reached is kept.
    EXPECT_EQ(League().MaxDivision, 3000);
}

// The best rank is the highest place that the account has held: losses that drop it lower leave it where it was.
TEST_F(LadderTest, TheBestRankIsTheHighestPlaceHeld) {
    SeedMatches(server, user, "WWL");
    const auto risen = SeedMatches(server, user, "WWWWW");
    ASSERT_GT(risen.Maxranking, 0);
    const auto fallen = SeedMatches(server, user, "LLLL");
    // A larger number is a lower place. Without a real drop, the check below would hold even if
    // the best rank merely followed the current one.
    ASSERT_GT(Sandbox::Leaderboards::RankOf(fallen), risen.Maxranking) << "the losses have dropped the account";
    EXPECT_EQ(fallen.Maxranking, risen.Maxranking);
}

TEST_F(LadderTest, WinningEverythingTopsTheBoardWithoutJoiningTheChampions) {
    // Three placement matches and twenty cycles of ten make 203, so the last win also ends a
    // cycle.
    const auto league = SeedMatches(server, user, std::string(203, 'W'));
    EXPECT_EQ(league.Division, 1000);
    EXPECT_EQ(Sandbox::Leaderboards::RankOf(league), 1);

    const std::string route = "GET /groupranked/managerleague/champions/top100/";
    const auto board =
        Fetch<Server::GroupRankedChampionsTop100>(route + "0", ResourceEnums::GroupRankedManagerChampionsTop100);
    ASSERT_EQ(board.Top100.size(), 100);
    EXPECT_EQ(board.Top100.front()->Accountid, user.Id);
}

// The dashboard lists what each outcome of a cycle pays in each division, so the table names only outcomes that
// the ladder has: none goes up from the division below the champions, none goes down from the bottom.
TEST_F(LadderTest, ACyclesRewardIsOfferedOnlyForAnOutcomeThatTheLadderHas) {
    const auto& rows = Sandbox::Tables::Rows().StaticgroupranktablemanagemodeDivisionConclusionReward;
    // The rows are keyed by the division's code as text, from "1000" at the top to "3100" at the
    // bottom.
    ASSERT_EQ(rows.size(), 16);
    for (const auto& [division, row] : rows) {
        SCOPED_TRACE(division);
        EXPECT_EQ(row->Promotion->Itemid1.has_value(), division != "1000");
        EXPECT_EQ(row->Promotion->Count1.has_value(), division != "1000");
        EXPECT_TRUE(row->Stay->Itemid1 && row->Stay->Count1);
        EXPECT_EQ(row->Relegation->Itemid1.has_value(), division != "3100");
    }

    // At the top a cycle won outright stays, and pays what staying is listed at.
    SeedMatches(server, user, std::string(203, 'W'));
    // The 203 matches end exactly with a cycle, whose pay is already in this balance, so the
    // difference below is the pay of the next ten matches alone.
    const BigInteger before = Bp();
    const auto shown = SeedMatches(server, user, std::string(10, 'W'));
    EXPECT_TRUE(shown.Concluded);
    EXPECT_EQ(shown.PrevDivision, 1000);
    EXPECT_EQ(shown.Division, 1000);
    EXPECT_EQ(Bp() - before, BigInteger(*rows.at("1000")->Stay->Count1));
}

TEST_F(LadderTest, EachModesBoardRanksItsOwnRatings) {
    // Fetches the board of one mode and returns its hundred ratings, having checked that they run
    // from the highest down. The route is given without its ending, which is the same for each
    // mode.
    const auto ratings = [&](const std::string& league, ResourceEnums mode) {
        const auto board = Fetch<Server::GroupRankedChampionsTop100>(league + "/champions/top100/0", mode);
        std::vector<double> elos;
        for (const auto& entry : board.Top100)
            elos.push_back(entry->Elo);
        EXPECT_EQ(elos.size(), 100);
        EXPECT_TRUE(std::ranges::is_sorted(elos, std::greater()));
        return elos;
    };
    const auto manager = ratings("GET /groupranked/managerleague", ResourceEnums::GroupRankedManagerChampionsTop100);
    const auto single = ratings("GET /grouprankedleague", ResourceEnums::GroupRankedChampionsTop100);
    const auto pairs = ratings("GET /grouprankedleague/2vs2", ResourceEnums::GroupRanked2vs2ChampionsTop100);
    // Compares each pair of boards once. A few ratings may be equal by chance, but boards filled
    // from the same list would share all hundred.
    for (const auto& [one, other] : {std::pair(&manager, &single), {&manager, &pairs}, {&single, &pairs}}) {
        const auto shared =
            std::ranges::count_if(*one, [&](double elo) { return std::ranges::count(*other, elo) > 0; });
        EXPECT_LT(shared, 5);
    }
}

TEST_F(LadderTest, ASeasonIsClosedOnlyOnceItIsOverAndIsFiledOnce) {
    const std::string close = "POST /groupranked/managerleague/season/close";
    const auto oldSeason = SeedMatches(server, user, "WWW").Seasonid;
    // While the season still runs, the request is refused and nothing is closed.
    EXPECT_EQ(server.Ask(close, user)["result"], Json(false));

    AdvanceToNextSeason(server);
    // The same route answers the first request after the season's end with the reward, and the
    // next with a league that announces a new season. The season is then opened by a route of its
    // own.
    EXPECT_FALSE(Fetch<Server::SeasonReward>(close, ResourceEnums::SeasonReward).Division->Reward.empty());
    EXPECT_TRUE(League(close).Newseason);

    const auto opened = League("POST /groupranked/managerleague/season");
    EXPECT_NE(opened.Seasonid, oldSeason);
    EXPECT_FALSE(opened.Newseason || opened.SeasonClose);
    EXPECT_EQ(opened.PlacementResultDivision, 0);

    const auto history = Fetch<std::vector<Ref<Server::SeasonHistory>>>("GET /user/profile/season/2/history/" + user.Id,
                                                                        ResourceEnums::GroupRankedManagerHistories);
    // By now the close has been asked for three times, once too early and twice after the end.
    // Filing the old season at each of the last two would have made a third entry.
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[1]->Seasonid, oldSeason);
    EXPECT_EQ(history[1]->Record->Wons, 3);
}

/// A row of a board opens the profile of the owner it names, which shows that mode's record and place as the board
/// does, and whatever that profile says of his seasons could have been played: no win without a goal, and no more wins
/// than the longest winning run leaves room for.
TEST_F(LadderTest, AManagerOnABoardIsTheOwnerHisProfileShowsWithASeasonThatCouldHaveBeenPlayed) {
    // Draws and losses cut the wins into at most one more stretch than there are of them, and no
    // stretch is longer than the best run. With 2 draws, 1 loss and a best run of 3 there are 4
    // stretches, so 12 wins are possible and 13 are not.
    const auto playable = [](const Server::UserProfile_Record& record, std::int64_t goals, std::int64_t run) {
        const std::int64_t others = record.Draws + record.Losts;
        return goals >= record.Wons && run <= record.Wons && run * (others + 1) >= record.Wons;
    };
    const auto profileOf = [&](const std::string& id) {
        return Fetch<Server::UserProfile>("GET /user/profile/" + id, ResourceEnums::UserProfile);
    };
    const auto members = [&] {
        return Fetch<Server::ClubDashboardInfo>("GET /clubsystem/touchline/info", ResourceEnums::ClubDashboardInfo)
            .MemberCnt;
    };
    // Counted before any profile is fetched, so that an owner added to the user's club by a lookup
    // would show at the end.
    const auto membersBefore = members();
    // The profile's league of the board's mode.
    const auto leagueOf = [](const Server::UserProfile& profile,
                             ResourceEnums mode) -> const Server::UserProfile_GroupRankedLeague* {
        if (mode == ResourceEnums::GroupRankedManagerChampionsTop100)
            return profile.GroupRankedManagerLeague.Get();
        if (mode == ResourceEnums::GroupRankedChampionsTop100)
            return profile.GroupRankedLeague.Get();
        return profile.GroupRankedLeague2Vs2.Get();
    };
    for (const auto& [league, mode] :
         {std::pair("/groupranked/managerleague", ResourceEnums::GroupRankedManagerChampionsTop100),
          {"/grouprankedleague", ResourceEnums::GroupRankedChampionsTop100},
          {"/grouprankedleague/2vs2", ResourceEnums::GroupRanked2vs2ChampionsTop100}}) {
        const auto board =
            Fetch<Server::GroupRankedChampionsTop100>("GET " + std::string(league) + "/champions/top100/0", mode);
        // Taking the first six rows of the span below is undefined on a shorter board, so the test
        // has to stop here if there are fewer.
        ASSERT_GE(board.Top100.size(), 6);
        for (const auto& row : std::span(board.Top100).first(6)) {
            SCOPED_TRACE(row->Details->Name);
            // His name, as a player types it from the board, finds him before he has been met or looked up.
            const auto named = profileOf("name/" + Encoding::PercentEncode(row->Details->Name));
            const auto profile = profileOf(row->Accountid);
            EXPECT_EQ(named.Aid, profile.Aid);
            EXPECT_EQ(profile.AccountSummary->Name, row->Details->Name);
            EXPECT_EQ(profile.AccountSummary->Level->Level, row->Details->Accountlevel);
            const auto& ranked = *profile.ClubRankedLeague;
            EXPECT_TRUE(playable(*ranked.Record, ranked.Goal, ranked.Maxstreaks));
            const auto& manager = *profile.GroupRankedManagerLeague;
            EXPECT_TRUE(playable(*manager.Record, manager.Goals, manager.Maxstreaks));
            // The pointer is null if the profile has no league of this mode, so it is asserted
            // before its fields are read.
            const auto* shown = leagueOf(profile, mode);
            ASSERT_TRUE(shown) << "the board's mode has a league on the profile";
            EXPECT_EQ(shown->Rank, row->Rank);
            EXPECT_EQ(std::tuple(shown->Record->Wons, shown->Record->Draws, shown->Record->Losts),
                      std::tuple(row->Details->Wons, row->Details->Draws, row->Details->Losts));
            EXPECT_TRUE(playable(*shown->Record, shown->Goals, shown->Maxstreaks));
            // A missing goal count is taken as 0, which passes only if the record has no wins.
            EXPECT_GE(profile.ClubLeague->Goal.value_or(0), profile.ClubLeague->Record->Wons);
        }
    }
    EXPECT_EQ(members(), membersBefore) << "the owners looked up are the world's, not the owners' club's";
    // The owner's own club has played no club-team matches here, so his profile holds no record of them.
    const auto own = profileOf(user.Id);
    EXPECT_FALSE(own.ClubRankedLeague);
    ASSERT_TRUE(own.ClubLeague);
    EXPECT_NE(own.ClubLeague->Teamcode, 0);
    EXPECT_FALSE(own.ClubLeague->Record);
    EXPECT_FALSE(own.ClubLeague->Rank);
}

/// A computer-run owner is met in the user's division, and his profile then shows him there, whatever it showed of him
/// before.
TEST_F(LadderTest, ARivalMetInAMatchShowsTheDivisionHeWasMetInOnHisProfile) {
    SeedMatches(server, user, "WWL");
    const auto placed = League();
    // Makes sure that the user has been placed, so that the rival is compared with a division that
    // was really given.
    ASSERT_NE(placed.PlacementResultDivision, 0);
    ShortMatches matches(server);
    matches.Start(user);
    const auto match = Fetch<Server::Match>("POST /match/info", ResourceEnums::Match);
    // The user may be on either side, so the rival is the first account of the side that he does
    // not play.
    const auto& rival = *(match.Home->IsPlayedBy(user.Id) ? match.Away : match.Home)->Accounts.front();
    EXPECT_EQ(rival.Divisions->Division, placed.Division);
    const auto profile = Fetch<Server::UserProfile>("GET /user/profile/" + rival.Id, ResourceEnums::UserProfile);
    // The match and the profile come from separate requests; both must give the rival the user's
    // division, and he must be past his own placement.
    EXPECT_EQ(profile.GroupRankedManagerLeague->Division, placed.Division);
    EXPECT_FALSE(profile.GroupRankedManagerLeague->IsPlacement);
    EXPECT_TRUE(profile.ClubRankedLeague) << "a computer-run owner has played with his club";
}

} // namespace
} // namespace VEXO::Tests
