#include "sandbox/Endpoints/Agents.h"

#include "sandbox/Endpoints/AgentExchange.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Crafting.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>

namespace VEXO::Sandbox {
namespace {

class AgentsTest : public Tests::EngineTest {
protected:
    /// How many of the item the account holds.
    std::int64_t Held(std::int64_t itemCode) {
        std::int64_t count = 0;
        server.Edit(user.Id, [&](const Account& account) {
            for (const auto& item : account.Read<Items::Inventory>().Items)
                if (item->Itemcode == itemCode)
                    count += item->Count;
        });
        return count;
    }

    TestSandbox server;
    const TestUser user = Tests::SeedClub(server);
};

/// What the agents and crafting start a newcomer off with comes with the account, which the client loads after every
/// sign-in: a first look at them that the client gave up on would otherwise give what it never hears of.
TEST_F(AgentsTest, ANewAccountHoldsTheAgentsAndCraftingsStartingMaterialsAndALookAtThemGivesNothing) {
    EXPECT_EQ(Held(Items::Codes::BronzeBpCard), 2 + 25);
    EXPECT_EQ(Held(Items::Codes::SilverBpCard), 2);
    EXPECT_EQ(Held(Crafting::ProtectionItem), 2);
    std::int64_t spares = 0;
    server.Edit(user.Id, [&](const Account& account) {
        spares = std::ranges::count(Cards::All(account), AgentExchange::DuplicateSpid(),
                                    [](const auto& card) { return card->Spid; });
    });
    EXPECT_EQ(spares, 2);

    const auto before = Tests::Holdings::OnServer(server, user.Id);
    for (const char* look : {"GET /agent?types[]=0&types[]=2", "GET /player/craft/bp/protection/config"}) {
        server.Ask(look, user);
        EXPECT_EQ(Tests::Holdings::OnServer(server, user.Id), before) << look;
    }
}

} // namespace
} // namespace VEXO::Sandbox
