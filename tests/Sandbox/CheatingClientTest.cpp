// A client that wants free value, over HTTP: a one-time step repeated, in a row and on two connections at once, and
// steps that the wizard would make once made many times. Whatever it sends, every change of its holdings must be one
// that a rule explains, and the books must hold no fault.

#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Roster.h"
#include "sandbox/World/World.h"
#include "tests/Support/HttpConnection.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/TestSandbox.h"

#include <gmock/gmock.h>

#include <array>

namespace VEXO::Sandbox {
namespace {

using testing::IsEmpty;

class CheatingClientTest : public testing::Test {
protected:
    /// The request on the first connection; false when it was refused.
    bool Accepts(const std::string& method, const std::string& target, const Json& body = {}) {
        const Json reply = wires[0].Send(method, target, user, body);
        return reply["result"].IsBool() && reply["result"].AsBool();
    }

    /// The same request written on every connection before any answer is read; how many were taken.
    int AcceptsAtOnce(const std::string& method, const std::string& target, const Json& body = {}) {
        for (auto& wire : wires)
            EXPECT_TRUE(wire.Write(method, target, user, body));
        int taken = 0;
        for (auto& wire : wires) {
            const auto reply = wire.Receive();
            taken += reply && (*reply)["result"].IsBool() && (*reply)["result"].AsBool() ? 1 : 0;
        }
        return taken;
    }

    std::size_t CardCount() {
        std::size_t count = 0;
        server.Run([&](Backend& host) { count = Cards::All(host.Accounts().At(user.Id)).size(); });
        return count;
    }

    std::vector<std::string> Audit() {
        std::vector<std::string> faults;
        server.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(user.Id)); });
        return faults;
    }

    TestSandbox server;
    const TestUser user = Tests::SeedClub(server);
    std::array<Tests::HttpConnection, 2> wires{Tests::HttpConnection(server.Port()),
                                               Tests::HttpConnection(server.Port())};
};

/// Changing the club gives the new club's whole squad, and the old one's stays: a wizard that could change it again
/// and again would give a squad each time.
TEST_F(CheatingClientTest, ARosterUpdateChangesTheClubOnce) {
    std::vector<std::int64_t> clubs;
    for (const World::Team& team : World::Teams()) {
        if (team.IsClub() && team.TeamId != Tests::SeededClub().TeamId)
            clubs.push_back(team.TeamId);
    }
    const std::int64_t first = clubs.at(0);
    const std::int64_t second = clubs.at(1);
    const auto squadOf = [](std::int64_t club) { return World::GetTeam(club).Squad.size(); };

    for (int season = 0; season < 2; ++season) {
        SCOPED_TRACE(season);
        server.Edit(user.Id, Roster::Outdate);
        ASSERT_TRUE(Accepts("PUT", "/account/roster/update"));
        ASSERT_TRUE(Accepts("PUT", "/team/groupranked/confirm"));
        const std::size_t before = CardCount();
        const std::int64_t club = season == 0 ? first : second;
        const std::int64_t other = season == 0 ? second : first;

        EXPECT_EQ(AcceptsAtOnce("POST", "/team/club/change", {{"teamid", club}}), 2) << "the second names it again";
        EXPECT_EQ(CardCount(), before + squadOf(club));
        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", other}}));
        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", Tests::SeededClub().TeamId}}));
        EXPECT_TRUE(Accepts("POST", "/team/club/change", {{"teamid", club}})) << "a step whose answer was lost";
        ASSERT_TRUE(Accepts("PUT", "/team/club/confirm"));
        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", other}}));
        ASSERT_TRUE(Accepts("PUT", "/account/roster/confirm"));
        EXPECT_FALSE(Accepts("POST", "/team/club/change", {{"teamid", other}})) << "the update is over";
        EXPECT_EQ(CardCount(), before + squadOf(club));
    }
    EXPECT_THAT(Audit(), IsEmpty());
}

} // namespace
} // namespace VEXO::Sandbox
