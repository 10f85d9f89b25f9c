/*
 * Checks the rules on crests and on the roster update by sending requests for one account that
 * already has a club. A helper reduces each reply to its result flag, while other state is set up
 * or read directly on the account. The order of steps is itself under test.
 */
#include "sandbox/Endpoints/Wardrobe.h"

#include "sandbox/Endpoints/Roster.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Sandbox {
namespace {

class WardrobeTest : public Tests::EngineTest {
protected:
    bool Accepts(std::string_view request, const Json& body = {}) {
        return FromJson<bool>(server.Ask(request, user, body)["result"]);
    }

    // The value is default-constructed and then assigned inside the edit, so what read returns
    // must be a default-constructible object, not a reference.
    template <class Read>
    auto Inspect(Read read) {
        std::invoke_result_t<Read, const Account&> value;
        server.Edit(user.Id, [&](const Account& account) { value = read(account); });
        return value;
    }

    TestSandbox server;
    const TestUser user = Tests::SeedClub(server);
};

TEST_F(WardrobeTest, ACrestMustBeOwnedAndIsTakenOffWhenItExpiresOffline) {
    const auto special = std::ranges::find_if(World::Teams(), [](const World::Team& team) {
        return team.LeagueId == World::SpecialLeagueId && team.TeamId != World::DefaultTeamId;
    });
    const Json request{{"crestcode", special->TeamId}};
    EXPECT_FALSE(Accepts("POST /team/crestcode", request));

    server.Run([&](Backend& host) { Wardrobe::GrantCrest(host, host.Accounts().At(user.Id), special->TeamId, 1_min); });
    EXPECT_TRUE(Accepts("POST /team/crestcode", request));

    // No request falls between the grant's end and GET /account, so the expiry has to show when
    // the account is next asked for.
    server.AdvanceClock(1_min);
    const Json teams = ResourceIn(server.Ask("GET /account", user), Server::ResourceEnums::Teams);
    EXPECT_EQ(FromJson<std::vector<Ref<Server::Team>>>(teams).at(1)->GroupRanked->CrestCode, World::DefaultTeamId);
    EXPECT_FALSE(Accepts("POST /team/crestcode", request));
}

TEST_F(WardrobeTest, TheRosterUpdateGoesInOrderAndPaysOnce) {
    EXPECT_FALSE(Accepts("PUT /account/roster/update"));
    server.Edit(user.Id, Roster::Outdate);
    EXPECT_FALSE(Accepts("PUT /account/roster/confirm"));
    EXPECT_FALSE(Accepts("POST /team/club/change", {{"teamid", Tests::SeededClub().TeamId}}));

    const BigInteger before = Inspect(BpOf);
    // The last confirmation is repeated: it is accepted again, yet the total below holds one
    // payment of 620'000.
    for (const auto step : {"PUT /account/roster/update", "PUT /team/groupranked/confirm", "PUT /team/club/confirm",
                            "PUT /account/roster/confirm", "PUT /account/roster/confirm"})
        EXPECT_TRUE(Accepts(step)) << step;
    EXPECT_EQ(Inspect(BpOf), before + 620'000);
}

} // namespace
} // namespace VEXO::Sandbox
