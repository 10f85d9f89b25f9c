/*
 * Drives the sandbox's team and squad routes as a client would, and checks both the answer and
 * what the server then holds. Each test gets its own server and account from the fixture; requests
 * change the state, and a fresh GET /account, or a profile page for a rival, reads it back. Where
 * something has to be kept or brought up to date, the server is restarted between the change and
 * the reading. Several tests try refusals before the request that succeeds, which shows that a
 * refusal leaves the state usable.
 */
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/Geography.h"
#include "sandbox/World/World.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SeedClub.h"

#include <map>
#include <set>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

struct SandboxTeamsTest : Tests::EngineTest {
    // Asks the server anew at each call, so a value taken before a change can be compared with one
    // taken after it.
    Json Resource(ResourceEnums name) { return ResourceIn(server.Ask("GET /account", user), name); }

    TestSandbox server;
    TestUser user = server.SeedAccount();
};

TEST_F(SandboxTeamsTest, AClubIsFoundedOnceAndKept) {
    const Json before = Resource(ResourceEnums::Teams);
    EXPECT_EQ(before[0]["state"], "empty");
    EXPECT_EQ(before[1]["squadids"].Size(), 3u);
    EXPECT_TRUE(before[1]["group_ranked"]["jersey_code"]["home"].IsInteger());

    const Json club{{"teamid", Tests::SeededClub().TeamId}};
    // A refused id does not use up the founding, which the next request still gets; the same club
    // a second time is refused.
    EXPECT_EQ(server.Ask("POST /team/0", user, {{"teamid", -5}}).Get("result"), false);
    const Json founded = server.Ask("POST /team/0", user, club);
    EXPECT_EQ(server.Ask("POST /team/0", user, club).Get("result"), false);
    EXPECT_EQ(ResourceIn(founded, ResourceEnums::TeamSquadLists).Size(), 6u);

    // The founding's reply serves as the expected value, so it has to carry these three resources
    // whole, and the restarted server has to give them back unaltered.
    server.Restart();
    for (const auto name : {ResourceEnums::Teams, ResourceEnums::TeamSquadLists, ResourceEnums::Players})
        EXPECT_EQ(Resource(name), ResourceIn(founded, name));
}

/// Only a club of the world's leagues may be founded: the exhibition sides and the national teams hold squads worth
/// many clubs'. A refusal leaves the club to be founded.
TEST_F(SandboxTeamsTest, ANationalTeamOrAnExhibitionSideIsNoClubToFound) {
    const auto nationalTeam = std::ranges::find(World::Teams(), World::InternationalLeagueId, &World::Team::LeagueId);
    ASSERT_NE(nationalTeam, World::Teams().end());
    for (const std::int64_t teamId : {World::Geography::HallOfFameId, World::DefaultTeamId, nationalTeam->TeamId}) {
        SCOPED_TRACE(teamId);
        ASSERT_FALSE(World::GetTeam(teamId).IsClub());
        EXPECT_EQ(server.Ask("POST /team/0", user, {{"teamid", teamId}}).Get("result"), false);
    }
    EXPECT_EQ(Resource(ResourceEnums::Teams)[0]["state"], "empty");
    EXPECT_EQ(server.Ask("POST /team/0", user, {{"teamid", Tests::SeededClub().TeamId}}).Get("result"), true);
}

/// Nobody but the world names a computer-run owner or makes him rise, so one that an older sandbox saved under its own
/// name and level is shown, once the sandbox restarts, as the boards show him, even where no match draws him again;
/// nor is he then a member of the players' owners' club, which that sandbox made him.
TEST_F(SandboxTeamsTest, AComputerRunOwnerSavedByAnOlderSandboxTakesTheWorldsNameAndLevel) {
    const World::Manager& manager = World::Managers().front();
    const std::string oldName = World::GetTeam(manager.TeamId).Name;
    // With equal names the check after the restart would pass though nothing had been renamed.
    ASSERT_NE(oldName, manager.Name);
    std::string rivalId;
    // Makes the rival as the older sandbox left him: the club's name for his own, level 1 and
    // membership of a club system. Just his id leaves the closure, and later requests find him by
    // it.
    server.Run([&](Backend& host) {
        Account& rival = Teams::Opponent(host, manager.TeamId);
        rivalId = rival.Id();
        SetOwnerName(rival, oldName);
        rival.Edit<Profile>().Record.Levelinfo->Level = 1;
        rival.Edit<Profile>().Record.ClubSystemId = "touchline";
    });
    const auto profile = [&] {
        return ResourceIn(server.Ask("GET /user/profile/" + rivalId, user), ResourceEnums::UserProfile);
    };
    const auto shown = [&] {
        Json summary = profile();
        return std::pair{summary["account_summary"]["name"].AsString(),
                         summary["account_summary"]["level"]["level"].AsInt64()};
    };
    // The old values must be visible now, or the restart could not be shown to have replaced them.
    ASSERT_EQ(shown().first, oldName);
    ASSERT_TRUE(profile().Contains("club_system"));

    server.Restart();
    EXPECT_EQ(shown(), std::pair(manager.Name, Teams::ComputerRunOwnerLevel(manager.TeamId)));
    EXPECT_FALSE(profile().Contains("club_system"));
}

TEST_F(SandboxTeamsTest, ANewAccountHasTwoTeamsToPlayAndSparesOfEveryKind) {
    server.Ask("POST /team/0", user, {{"teamid", Tests::SeededClub().TeamId}});
    const Json cards = Resource(ResourceEnums::Players);
    const Json squads = Resource(ResourceEnums::TeamSquadLists);
    const Json teams = Resource(ResourceEnums::Teams);
    for (const Json& team : teams.Items())
        EXPECT_NE(team["state"], "empty");

    std::map<std::string, const Json*> byId;
    for (const Json& card : cards.Items())
        byId[card["_id"].AsString()] = &card;
    std::set<std::string> inSquads;
    for (const Json& squad : squads.Items()) {
        // A set drops repeated ids, so a squad of eighteen that names one card twice would count
        // 17 here and fail.
        std::set<std::string> members;
        for (const Json& id : squad["pids"].Items()) {
            members.insert(id.AsString());
            // Stops the test at an unknown id: operator[] in the next check would otherwise insert
            // a null pointer and dereference it.
            ASSERT_TRUE(byId.contains(id.AsString()));
            EXPECT_EQ((*byId[id.AsString()])["state"], "registered");
        }
        EXPECT_EQ(members.size(), 18u) << "eighteen distinct cards";
        inSquads.insert(members.begin(), members.end());
    }

    std::set<std::int64_t> classes;
    std::set<std::int64_t> grades;
    std::set<std::string> states;
    int spares = 0;
    for (const auto& [id, card] : byId) {
        if (inSquads.contains(id))
            continue;
        ++spares;
        // Dividing by a million drops the last six digits: a spid of 300'176'580 counts as class
        // 300.
        classes.insert((*card)["spid"].AsInt64() / 1'000'000);
        grades.insert((*card)["grade"].AsInt64());
        states.insert((*card)["state"].AsString());
    }
    EXPECT_GE(spares, 20);
    EXPECT_GE(classes.size(), 3u);
    EXPECT_GE(grades.size(), 3u);
    EXPECT_EQ(states, (std::set<std::string>{"registered", "reserve"}));
}

TEST_F(SandboxTeamsTest, AnIllegalSquadIsRefusedAndChangesNothing) {
    const Json before = Resource(ResourceEnums::TeamSquadLists);
    const Json& squad = before[0];
    const std::string route = "POST /teamsquadlist/" + squad["tid"].AsString() + "/0";
    // Built from the squad as the server holds it, so that each fault below is the one thing wrong
    // with the body.
    const Json legal{{"captain", squad["captain"]},
                     {"kickers", squad["kickers"]},
                     {"pids", squad["pids"]},
                     {"positions", squad["positions"]},
                     {"tactic_idx", 0}};

    // Each entry spoils one thing in a fresh copy of the legal body: among them a card listed
    // twice, two slots with the same position, and an idx of 18, one past the last of the eighteen
    // slots.
    const std::function<void(Json&)> faults[] = {
        [](Json& body) { body["pids"][17] = body["pids"][16]; },
        [](Json& body) { body["pids"][17] = "0123456789abcdef01234567"; },
        [](Json& body) { body.Erase("captain"); },
        [](Json& body) { body["positions"][2]["pos"] = body["positions"][1]["pos"]; },
        [](Json& body) { body["positions"][11]["pos"] = 1; },
        [](Json& body) { body["positions"][17]["idx"] = 18; },
        [](Json& body) { body.Erase("positions"); },
        [](Json& body) { body["tactic_idx"] = 10; },
        // A slot of figures or ids of the client's own, which the squad would keep.
        [](Json& body) { body["positions"][17]["starting"] = Json::Array(5'000, Json(0.5)); },
        [](Json& body) { body["positions"][3]["_id"] = std::string(5'000, 'a'); },
        [](Json& body) { body["positions"][12]["id"] = std::string(5'000, 'a'); },
    };
    for (const auto& spoil : faults) {
        Json body = legal;
        spoil(body);
        EXPECT_EQ(server.Ask(route, user, body).Get("result"), false) << body;
    }
    EXPECT_EQ(server.Ask(route, server.SeedAccount("2002"), legal).Get("result"), false);
    EXPECT_EQ(Resource(ResourceEnums::TeamSquadLists), before);

    // A late save for another slot selects neither that slot nor its squad.
    const std::string team = squad["tid"].AsString();
    // The ranked match gets tactic 6 and squad 2, play outside a match tactic 4 and squad 0; the
    // checks at the end tell the two choices apart by these numbers.
    server.Ask("PUT /team/" + team + "/tacticidx/52", user, {{"tacticidx", 6}, {"squadidx", 2}});
    server.Ask("PUT /team/" + team + "/tacticidx/0", user, {{"tacticidx", 4}, {"squadidx", 0}});
    // The client chooses for outside a match (0) and for the ranked match (52) only.
    for (const std::string matchType : {"7", "-1", "x"})
        EXPECT_EQ(server.Ask("PUT /team/" + team + "/tacticidx/" + matchType, user, {{"tacticidx", 1}, {"squadidx", 1}})
                      .Get("result"),
                  false)
            << matchType;
    // Moves the selection to squad 1; the save that follows is for squad 0 and tactic 0, and must
    // select neither.
    server.Ask("PUT /teamsquadlist/" + team + "/1", user, {{"tactic_idx", 0}});
    EXPECT_EQ(server.Ask(route, user, legal).Get("result"), true);
    const Json teams = Resource(ResourceEnums::Teams);
    const Json squads = Resource(ResourceEnums::TeamSquadLists);
    EXPECT_EQ(teams[1]["squadidx"], 1);
    EXPECT_EQ(teams[1]["squad_idx"]["52"], 2);
    // Still 4, as chosen for squad 0, although the legal save just sent named tactic 0.
    EXPECT_EQ(squads[0]["latest_tactic_idx"], 4);
    EXPECT_EQ(squads[2]["tactics_idx"]["52"], 6);
    // The one key is 52: the choice for 0 went to squadidx instead, and the refused match types
    // left no entry.
    EXPECT_EQ(teams[1]["squad_idx"].Size(), 1u) << teams[1]["squad_idx"];
    EXPECT_EQ(squads[1]["tactics_idx"].Size(), 0u) << squads[1]["tactics_idx"];
}

// A tactic's name has a character of its own and at most twenty, whatever their bytes; a refused one keeps the last.
TEST_F(SandboxTeamsTest, ATacticIsRenamedWithinTwentyCharacters) {
    const std::string team = Resource(ResourceEnums::TeamSquadLists)[0]["tid"].AsString();
    const auto rename = [&](const std::string& name) {
        return server.Ask("PUT /teamsquadlist/" + team + "/0/0/name", user, {{"name", name}}).Get("result");
    };
    const auto shown = [&] { return Resource(ResourceEnums::TeamSquadLists)[0]["tactics"]["0"]["name"]; };
    // Each letter takes two bytes in UTF-8, so the name has 20 characters in 40 bytes, and a limit
    // on bytes would turn it away.
    std::string accented;
    for (int letter = 0; letter < 20; ++letter)
        accented += "\u00e9";
    EXPECT_NE(rename(accented), false);
    EXPECT_EQ(shown(), Json(accented));
    EXPECT_NE(rename("Twenty letters, even"), false);
    for (const std::string& refused : {std::string("Twenty letters, even!"), std::string("   "), std::string()})
        EXPECT_EQ(rename(refused), false) << "\"" << refused << "\"";
    EXPECT_EQ(shown(), Json("Twenty letters, even"));
}

} // namespace
} // namespace VEXO::Sandbox
