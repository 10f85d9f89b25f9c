#include "sandbox/Endpoints/Agents.h"

#include "sandbox/Endpoints/Items.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/SeedClub.h"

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

TEST_F(AgentsTest, TheStartingMaterialsAreGivenOnceThoughTheServerRestarts) {
    const std::int64_t before = Held(Items::Codes::BronzeBpCard);
    server.Ask("GET /agent?types[]=0", user);
    const std::int64_t given = Held(Items::Codes::BronzeBpCard);
    ASSERT_GT(given, before);
    server.Restart();
    server.Ask("GET /agent?types[]=0", user);
    EXPECT_EQ(Held(Items::Codes::BronzeBpCard), given);
}

} // namespace
} // namespace VEXO::Sandbox
