/*
 * Checks the rules by which a squad's formations, tactics, players and crest are worked out from
 * server data. The tests start from the hand-made squad of the fixture and mostly edit a clone of
 * it, or build small server records of their own. Squads, tactics and slots are found by index, so
 * much of the checking is about indices that are missing or out of range, and about edits that
 * must stay in the copy.
 */
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Server/AccountRecords.h"
#include "tests/Support/HandMadeSquad.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using Ids = std::vector<std::string>;

// Each swap starts from a fresh clone, so the results do not build on one another and Squad can be
// compared with its stored form afterwards. The arguments are indices into Players, where 18 is a
// card outside the squad.
struct SquadRulesTest : testing::Test, Tests::HandMadeSquad {
    Ref<TeamSquadData> AfterSwap(int first, int second) const {
        const auto copy = TeamsHandler::CloneTeamSquadData(*Squad);
        TeamsHandler::SwapPlayersInSquad(*copy, Positions(), *Players.at(first), *Players.at(second));
        return copy;
    }
};

TEST_F(SquadRulesTest, FormationsAreNamedAndRecognizedSlotForSlot) {
    const auto other = FormationOf({0, 3, 4, 6, 7, 9, 11, 17, 18, 19, 25});
    EXPECT_EQ(FormationsHandler::GetFormationName(*other), "4-2-3-1");
    // A line without players keeps its place in the name: five defenders, nobody in midfield and
    // five forwards give "5-0-5", not "5-5".
    EXPECT_EQ(FormationsHandler::GetFormationName(*FormationOf({0, 2, 4, 5, 6, 8, 23, 24, 25, 26, 27})), "5-0-5");

    const auto tactic = TeamsHandler::CloneTactic(*Squad->LatestTactic());
    // Formation is listed twice, so a match has to give the first index, 1. The lambda refers to
    // the tactic, so each call sees the edits made before it.
    const auto find = [&] { return FormationsHandler::FindFormation({other, Formation, Formation}, *tactic); };
    PositionList& slots = *tactic->Positions;
    EXPECT_EQ(FormationsHandler::GetFormationNameFromTactic(*tactic), "4-4-2");
    EXPECT_EQ(FormationsHandler::GetOffsetsYFromTactic(*tactic), Formation->OffsetY());

    // A shift of 0.00005 still counts as the same place. The later 0.0002 brings the total to
    // 0.00025, which no longer does.
    slots[3]->Starting[2] += 0.00005;
    EXPECT_EQ(find(), 1);
    std::swap(slots[1]->Pos, slots[2]->Pos);
    EXPECT_EQ(find(), -1) << "the fingerprint is the same, but the slots are not";
    // Put back first, so that the next mismatch can come from the offset alone.
    std::swap(slots[1]->Pos, slots[2]->Pos);
    slots[3]->Starting[2] += 0.0002;
    EXPECT_EQ(find(), -1);

    // A starting list too short to hold the offset reads as 0 instead of being indexed past its
    // end.
    slots[3]->Starting = {2};
    EXPECT_EQ(FormationsHandler::GetOffsetsXFromTactic(*tactic)[3], 0);
    tactic->Positions.reset();
    EXPECT_EQ(find(), -1);
    EXPECT_EQ(FormationsHandler::GetFormationNameFromTactic(*tactic), "");
}

TEST_F(SquadRulesTest, SavedTacticsAreLaidOverTheDefaults) {
    const auto records = ParseJson<ServerSquadList>(R"([
        {"_id": "c", "latest_tactic_idx": 12},
        {"_id": "a", "tactics": {"3": {"name": "basic tactics", "formation": 99},
                                 "5": {"name": "Mine", "teamtactics": {"defwidth": 9}}}}])");
    // The club's values are divided by ten and rounded, with halves going to the even number: 45
    // becomes 4, 55 becomes 6 and 46 becomes 5.
    const auto club = RefOf(SQLite::TeamTactic{.OffensiveWidth = 55, .DefensiveDepth = 46, .DefensiveWidth = 45});
    TeamExpanded team{RefOf(Server::Team{.Squadids = {"a", "b", "c"}, .Squadidx = 2})};
    team.TeamSquadDataList = TeamsHandler::GetTeamsSquadData(team.SquadIds(), records, Formation, club);

    EXPECT_FALSE(team.FindSquad(1));
    EXPECT_EQ(team.SelectedTeamSquadData()->Id(), "c") << "a missing squad must not shift the others";
    EXPECT_EQ(team.SelectedTeamSquadData()->LatestTacticId(), 0);
    EXPECT_EQ(team.FindSquad(0)->LatestTacticId(), 0);
    // The records come in the order c, a. Squad "a" had no index, so 0 is written into its record;
    // "c" keeps its 12 there, although its squad plays tactic 0.
    EXPECT_EQ(records.at(1)->LatestTacticIdx, 0) << "the record holds the tactic that its squad plays";
    EXPECT_EQ(records.at(0)->LatestTacticIdx, 12) << "a tactic that is named stays as it was";

    const TacticList& tactics = team.FindSquad(0)->Tactics;
    ASSERT_EQ(tactics.size(), 10u);
    const auto& fromClub = *tactics[0]->Teamtactics;
    EXPECT_EQ(std::tuple(fromClub.Defwidth, fromClub.Offwidth, fromClub.Defdepth), std::tuple(4, 6, 5));
    EXPECT_EQ(tactics[0]->Formation, 7);
    EXPECT_EQ(tactics[0]->Positions->size(), 18u);
    // Slot 3 was saved without settings, so it gets the complete preset and not the club's values:
    // defwidth is 5 here, 4 in slot 0. The preset's name sits inside the settings, and the
    // tactic's own name is cleared.
    EXPECT_EQ(ToJson(tactics[3]->Teamtactics), Json::Parse(R"({"defensivestyle": 3, "defwidth": 5, "defdepth": 4,
        "offensivestyle": 0, "offwidth": 3, "offplayerinbox": 5, "offcornerkick": 2, "offfreekick": 2,
        "teammentality": 3, "key": 1, "name": "basic tactics"})"));
    EXPECT_FALSE(tactics[3]->Name);
    EXPECT_EQ(tactics[3]->Formation, 99);
    EXPECT_EQ(tactics[5]->Name, "Mine");
    EXPECT_EQ(tactics[5]->Teamtactics->Defwidth, 9);

    EXPECT_EQ(TeamsHandler::GetTeamSquadDataVariant(*Squad, tactics, 5)->LatestTactic(), tactics[5]);
    EXPECT_THROW(TeamsHandler::GetTeamSquadDataVariant(*Squad, tactics, 10), std::out_of_range);
}

TEST_F(SquadRulesTest, ServerNumbersOutsideTheListsNameNobody) {
    for (const std::int64_t slot : {-1, 10}) {
        const TeamSquadData squad{RefOf(Server::TeamSquadList{.LatestTacticIdx = slot}), Squad->Tactics};
        EXPECT_EQ(squad.LatestTactic(), Squad->Tactics[0]) << slot;
    }

    const struct {
        std::optional<std::int64_t> Idx;
        std::optional<std::string> Player;
    } cases[] = {{0, "p0"}, {17, "p17"}, {18, {}}, {-1, {}}, {{}, {}}};
    for (const auto& [idx, player] : cases) {
        const Server::Position position{.Idx = idx};
        EXPECT_EQ(Squad->GetPlayerIdAtPosition(position), player);
        EXPECT_EQ(Squad->IsPlayerIdAtPosition(position), player.has_value());
    }
}

TEST_F(SquadRulesTest, SwapsChangeOnlyTheCopy) {
    Squad->Positions()[9]->Instructions = RefOf(Server::Instructions{.Ar = 2});
    // Taken after the instructions are set and before the first swap, so the comparison at the end
    // covers the swaps alone.
    const Json stored = Squad->TeamSquadList;

    // Two starters keep their places in the player list and trade what their slots hold: position,
    // starting point and instructions. Slot 1 therefore keeps idx 1 but now has the instructions
    // given to slot 9.
    const auto starters = AfterSwap(9, 1);
    EXPECT_EQ(starters->PlayerIds(), Squad->PlayerIds());
    EXPECT_EQ(starters->Captain(), "p9");
    EXPECT_EQ(ToJson(starters->LatestTactic()->Positions->at(1)),
              Json::Parse(R"({"idx": 1, "pos": 24, "starting": [2, 2, 0.5625, 0.28125], "instructions": {"AR": 2}})"));
    EXPECT_EQ(starters->Tactics[1]->Positions->at(1)->Pos, 3) << "the other tactics stay";

    // When one of the two is not a starter, the player list itself changes, and the newcomer takes
    // over the captaincy and the kicks of the man he replaces. The order of the arguments must not
    // matter.
    for (const auto& bench : {AfterSwap(9, 12), AfterSwap(12, 9)}) {
        EXPECT_EQ((Ids{bench->PlayerIds()[9], bench->PlayerIds()[12], bench->Captain()}), (Ids{"p12", "p9", "p12"}));
        EXPECT_EQ(bench->Kickers(), (Ids{"p12", "p10"}));
    }
    for (const auto& outside : {AfterSwap(10, 18), AfterSwap(18, 10)}) {
        EXPECT_EQ(outside->PlayerIds()[10], "p18");
        EXPECT_EQ(outside->Kickers(), (Ids{"p9", "p18"}));
    }
    EXPECT_EQ(ToJson(Squad->TeamSquadList), stored);
}

TEST_F(SquadRulesTest, TheLogoFollowsTheAccountAndThenTheTypeOfTeam) {
    Server::Account account;
    const auto team = RefOf(Server::Team{.GroupRanked = RefOf(Server::Team_GroupRanked{.CrestCode = 55})});
    const auto logo = [&] {
        return TeamsHandler::GetTeamLogo(TeamExpanded{team}, account, nullptr, TeamCrestSize::Large,
                                         TeamCrestBrightness::Dark)
            .RelativePath;
    };
    EXPECT_EQ(logo(), "common/crests/dark/large/d113715.png");
    team->Teamtype = 1;
    EXPECT_EQ(logo(), "common/crests/dark/large/d55.png");
    team->Teamtype = 2;
    EXPECT_THROW(logo(), ArgumentError);
    // The account's choice is looked at before the type of team, so type 2, which threw a moment
    // ago, now gets a path.
    account.UseClubSystemLogo = true;
    EXPECT_EQ(logo(), "common/crests/dark/large/d.png");
}

} // namespace
} // namespace VEXO::Game
