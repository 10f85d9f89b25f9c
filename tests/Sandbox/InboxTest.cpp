/*
 * Sends an item to a seeded account's inbox, lets its keeping run out, and checks that opening it
 * is answered with an error code and leaves the account's holdings as they were.
 */
#include "Server/ErrorCodes.h"
#include "Server/ItemRecords.h"
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Items.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Sandbox {
namespace {

using SandboxInboxTest = Tests::EngineTest;

/// An entry is kept for a month: one opened after that is refused and gives nothing.
TEST_F(SandboxInboxTest, AnEntryPastItsKeepingIsNotOpenedAndGivesNothing) {
    TestSandbox server;
    const TestUser user = server.SeedAccount("1001");
    // Empties the inbox of what a new account starts with, so that the pack sent next is the
    // single entry that the size check below expects.
    server.Ask("POST /inbox/open/all", user);
    server.Run([&](Backend& host) {
        Items::SendToInbox(host, host.Accounts().At(user.Id), Items::Codes::BronzePlayerPack, 1,
                           Game::AcquisitionPathFilter::Reward);
    });
    const auto page =
        FromJson<Server::InboxItems>(ResourceIn(server.Ask("POST /inbox", user), Server::ResourceEnums::InboxItems));
    ASSERT_EQ(page.InboxItemsList.size(), 1u);
    const std::string id = page.InboxItemsList.front()->Id;

    server.AdvanceClock(TimeSpan::FromDays(31));
    // Taken after the clock has moved, so that the comparison covers the refused request alone.
    const auto before = Tests::Holdings::OnServer(server, user.Id);
    const Json refused = server.Ask("POST /inbox/open/" + id, user, {{"id", id}});
    EXPECT_EQ(refused["code"], Json(static_cast<std::int64_t>(Server::ErrorCodeGameServer::ITEM_IS_EXPIRED)))
        << refused.Dump();
    EXPECT_EQ(Tests::Holdings::OnServer(server, user.Id), before);
}

} // namespace
} // namespace VEXO::Sandbox
