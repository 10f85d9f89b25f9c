/*
 * Runs a whole sandbox server for each test and checks what a client and the disk see of it:
 * commits, refusals, restarts, routing, timers, pushes and injected faults. The fixture adds its
 * own routes around a purse that starts at 10 coins, so the expected numbers are simple sums.
 * Tests act through HTTP requests or a raw connection, then look at the reply, at the files under
 * the data directory or at the account inside the server. A restart in between tells what was
 * saved from what was only in memory. Damaged or leftover files are planted between Stop and
 * Start.
 */
#include "Engine/Base/Files.h"
#include "Server/ErrorCodes.h"
#include "tests/Support/TestSandbox.h"
#include "tests/Support/Wire.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace VEXO::Sandbox {
namespace {

using namespace std::chrono_literals;
using Server::ResourceEnums;
using testing::HasSubstr;
using testing::StartsWith;
using Tests::Wire;

struct Purse {
    // The part is stored under this name: the damaged line of changes written by hand further down
    // uses it as its key.
    static constexpr auto PartName = "test_purse";
    std::int64_t Coins = 0;
    static const Schema& Keys();
};
// The saved text is searched for this key, as in "coins":6, so renaming it breaks those checks.
VEXO_RECORD(Purse, Key("coins", &Purse::Coins))

/// Makes the account large enough that a commit adds its changes to the file instead of writing it whole.
struct Ballast {
    static constexpr auto PartName = "test_ballast";
    std::string Text;
    static const Schema& Keys();
};
VEXO_RECORD(Ballast, Key("text", &Ballast::Text))

void Spend(Call& call) {
    // The edit and the push both come before the check on purpose. A refusal thrown afterwards
    // must undo the one and hold back the other, which is what the tests look for.
    auto& purse = call.Me().Edit<Purse>();
    purse.Coins -= call.NumberParam("amount");
    call.Host.PushMessage(call.Me().Id(), {{"cmd", "spent"}, {"left", purse.Coins}});
    // Spending down to exactly 0 is allowed; only a negative purse is refused.
    if (purse.Coins < 0)
        throw Refusal(Server::ErrorCodeGameServer::NOT_ENOUGH_BP);
    call.SendAt(ResourceEnums::Account, "coins", purse.Coins);
}

// Each test gets a new server and a new account, so no purse carries over from one test to the
// next.
class BackendTest : public testing::Test {
protected:
    BackendTest() {
        Sandbox.AddRoutes([](Routes& routes) {
            // Runs while an account is being made, so the routes must be added before the
            // constructor seeds the user. Seeded earlier, the user would not have the 10 coins
            // that the sums start from.
            routes.OnNewAccount(Stage::Rest, [](Backend&, Account& account) { account.Edit<Purse>().Coins = 10; });
            routes.Post("/spend/{amount}", Spend);
            routes.Get("/purse", [](Call& call) { call.Send(ResourceEnums::Account, call.Me().Encoded<Purse>()); });
            routes.Post("/refill/{amount}", [](Call& call) {
                call.Me().Edit<Purse>().Coins = call.NumberParam("amount");
                call.Send(ResourceEnums::Account, call.Me().Encoded<Purse>());
            });
            // Sends the coins as their saved text, between two other records; with an amount, refills first.
            for (const char* route : {"/coins", "/coins/{amount}"}) {
                routes.Post(route, [](Call& call) {
                    // Both routes share this handler, and only the longer one has an amount. The
                    // path decides, because the parameter does not exist on the plain route.
                    if (call.Request.Path() != "/coins")
                        call.Me().Edit<Purse>().Coins = call.NumberParam("amount");
                    call.SendAt(ResourceEnums::Account, "before", 1);
                    // Hands over the value together with its saved text. The records before and
                    // after it show whether the text fits into the list without disturbing its
                    // neighbours.
                    call.Send(ResourceEnums::Account, call.Me().Encoded<Purse>().Get("coins"),
                              call.Me().SavedTextOf<Purse>("coins"));
                    call.SendRecord({{"resource", "Account"}, {"body", Json::Array{"after"}}});
                });
            }
        });
        User = Sandbox.SeedAccount();
    }

    // Reads the purse inside the server instead of through a route, so the check does not depend
    // on how replies are written.
    std::int64_t Coins() {
        std::int64_t coins = 0;
        Sandbox.Edit(User.Id, [&](const Account& account) { coins = account.Read<Purse>().Coins; });
        return coins;
    }

    TestSandbox Sandbox;
    TestUser User;
};

TEST_F(BackendTest, AnAnsweredChangeIsOnDiskAndARefusedOneIsUndone) {
    const Json reply = Sandbox.Ask("POST /spend/4", User);
    EXPECT_EQ(reply["result"], Json(true));
    // The timestamp counts milliseconds: one in seconds would be about a thousand times too small
    // to pass.
    EXPECT_GT(reply["timestamp"].AsInt64(), 1'700'000'000'000);
    EXPECT_EQ(reply["resources"].Dump(), R"([{"resource":"Account","path":"coins","delta":false,"body":6}])");

    // The file is read as soon as the reply is in, with the server still running. This holds only
    // if the commit reaches the disk before the answer is sent.
    const std::string saved = Files::Read(Sandbox.DataDirectory() + "/accounts/" + User.Id + ".json").value();
    EXPECT_THAT(saved, HasSubstr(R"("coins":6)"));
    // The sign-in token must not appear in the saved account as plain text.
    EXPECT_THAT(saved, testing::Not(HasSubstr(User.Token)));

    // 6 - 7 leaves -1, so the route throws after its edit, and the purse must be back at 6.
    const Json refusal = Sandbox.Ask("POST /spend/7", User);
    EXPECT_EQ(refusal["result"], Json(false));
    EXPECT_EQ(refusal["code"], Json(30000292));
    EXPECT_EQ(refusal["reason"], Json("NOT_ENOUGH_BP"));
    EXPECT_EQ(Coins(), 6);

    Sandbox.Restart();
    // After the restart the 6 can only come from the file, and 6 - 1 gives 5.
    EXPECT_EQ(ResourceIn(Sandbox.Ask("POST /spend/1", User), ResourceEnums::Account), Json(5));
}

TEST_F(BackendTest, APartIsSentAsSavedUnlessTheSameChangeEditedIt) {
    const auto coinsSent = [&](const std::string& request) {
        return Sandbox.Ask(request, User)["resources"][0]["body"]["coins"].AsInt64();
    };
    EXPECT_EQ(coinsSent("GET /purse"), 10);
    // The same request edits the part and sends it, so the reply must carry the new 25 and not the
    // 10 saved before.
    EXPECT_EQ(coinsSent("POST /refill/25"), 25);
    EXPECT_EQ(coinsSent("GET /purse"), 25);
    // 25 - 30 is below zero. The next read shows that neither the purse nor the text kept for
    // sending took over the -5.
    Sandbox.Ask("POST /spend/30", User);
    EXPECT_EQ(coinsSent("GET /purse"), 25) << "a refused change is not sent";
    Sandbox.Restart();
    EXPECT_EQ(coinsSent("GET /purse"), 25);
}

TEST_F(BackendTest, ASavedTextIsSentAsTheValueWouldBeUntilTheValueChanges) {
    const auto sent = [&](const std::string& request) {
        // Asks for the raw reply, so that the body is parsed here as a client would receive it. A
        // text spliced in badly would spoil the parse or the records around it.
        const HttpReply reply = Sandbox.Ask({"POST", request, {{"authorization", User.Authorization()}}});
        const Json body = Json::Parse(reply.Body);
        EXPECT_EQ(body["result"], Json(true)) << reply.Body;
        EXPECT_EQ(body["resources"].Size(), 3u);
        EXPECT_EQ(body["resources"][0]["path"], Json("before"));
        EXPECT_EQ(body["resources"][2].Dump(), R"({"resource":"Account","body":["after"]})");
        return body["resources"][1].Dump();
    };
    // Builds the exact text of the middle record. Comparing text and not values also catches a
    // change in spacing or in the order of the keys.
    const auto coins = [](int count) { return R"({"resource":"Account","body":)" + std::to_string(count) + "}"; };
    EXPECT_EQ(sent("/coins"), coins(10));
    EXPECT_EQ(sent("/coins/12"), coins(12)) << "edited by the same request";
    EXPECT_EQ(sent("/coins"), coins(12));
    Sandbox.Ask("POST /spend/30", User);
    EXPECT_EQ(sent("/coins"), coins(12)) << "a refused change is not sent";
    Sandbox.Ask("POST /spend/2", User);
    EXPECT_EQ(sent("/coins"), coins(10));
    Sandbox.Restart();
    EXPECT_EQ(sent("/coins"), coins(10)) << "read back from the file";

    // A large account keeps its lines of changes beside the file; the text follows them too.
    Sandbox.Run([&](Backend& backend) {
        // 2 << 20 is 2,097,152 characters, which makes the account large enough for its commits to
        // be added beside the file.
        backend.Accounts().At(User.Id).Edit<Ballast>().Text = std::string(std::size_t{2} << 20, 'b');
    });
    Sandbox.Ask("POST /spend/3", User);
    // The last commit lies only in the lines of changes, so the sent text must come from 10 - 3 =
    // 7 and not from the older whole file. The restart then asks the same of an account put
    // together from both.
    EXPECT_EQ(sent("/coins"), coins(7));
    Sandbox.Restart();
    EXPECT_EQ(sent("/coins"), coins(7));
    EXPECT_EQ(sent("/coins/9"), coins(9));
    EXPECT_EQ(Coins(), 9);
}

TEST_F(BackendTest, ALargeAccountKeepsItsFileAndAddsOnlyWhatACommitChanged) {
    const std::string stem = Sandbox.DataDirectory() + "/accounts/" + User.Id;
    Sandbox.Run([&](Backend& backend) {
        backend.Accounts().At(User.Id).Edit<Ballast>().Text = std::string(std::size_t{2} << 20, 'b');
    });
    const std::string whole = Files::Read(stem + ".json").value();
    // The commit that brings in the ballast still writes the whole file, purse included. That is
    // the base on which the lines of changes build.
    ASSERT_THAT(whole, HasSubstr(R"("coins":10)"));

    Sandbox.Ask("POST /spend/4", User);
    Sandbox.Ask("POST /spend/1", User);
    // Two commits later the file is the same to the last byte, so both spends went elsewhere.
    EXPECT_EQ(Files::Read(stem + ".json"), whole);
    const std::string changes = Files::Read(stem + ".changes").value();
    // Two lines for the purse fit in 200 bytes, while one copy of the ballast would take over two
    // million.
    EXPECT_LT(changes.size(), 200u) << "only the purse is written";
    Sandbox.Restart();
    EXPECT_EQ(Coins(), 5);

    // A line cut short by a crash was never answered: the lines before it stand, and the next commit writes the
    // file whole, so that nothing is added after the damage.
    Sandbox.Stop();
    // Adds a line that breaks off in the middle of a key, after the two good ones. Loading must
    // drop it and still reach 10 - 4 - 1 = 5.
    Files::Append(stem + ".changes", R"({"generation":1,"parts":{"test_purse":{"coi)");
    Sandbox.Start();
    EXPECT_EQ(Coins(), 5);
    Sandbox.Ask("POST /spend/2", User);
    // This commit folds everything into the file, 5 - 2 = 3 included, and takes the damaged lines
    // away with it.
    EXPECT_FALSE(Files::Exists(stem + ".changes"));
    EXPECT_THAT(Files::Read(stem + ".json").value(), HasSubstr(R"("coins":3)"));

    // Lines left from before the file was last written whole are not read again.
    Sandbox.Stop();
    // Puts back the two good lines from before the rewrite. Applied again, they would move the
    // purse off the 3 that the file now holds.
    Files::Write(stem + ".changes", changes);
    Sandbox.Start();
    EXPECT_EQ(Coins(), 3);
}

TEST_F(BackendTest, AChangeThatCannotBeSavedIsRefused) {
    const std::string folder = Sandbox.DataDirectory() + "/accounts";
    Files::Remove(folder);
    // With a plain file where the folder was, no account can be written below it, whatever rights
    // the test runs with. The commit fails after the route has done its work.
    Files::Write(folder, "a file in the folder's place");
    EXPECT_EQ(Sandbox.Ask("POST /spend/4", User)["code"], Json(Refusal::InternalErrorCode));
    // The edit that could not be saved is gone from memory too: 10 and not 6.
    EXPECT_EQ(Coins(), 10);
}

TEST_F(BackendTest, BadRequestsAreRefused) {
    EXPECT_EQ(Sandbox.Ask("GET /no/such/thing", User)["code"], Json(Refusal::NoRouteCode));
    EXPECT_EQ(Sandbox.Ask("POST /spend/lots", User)["code"], Json(Refusal::BadRequestCode));

    // The user still sends the token seeded at the start, which the server no longer accepts. The
    // raw reply is needed to see the HTTP status.
    Sandbox.Edit(User.Id, &Account::RevokeTokens);
    const HttpReply reply = Sandbox.Ask({"POST", "/spend/1", {{"authorization", User.Authorization()}}});
    EXPECT_EQ(reply.Status, 401);
    EXPECT_THAT(reply.Body, HasSubstr(R"("code":10500007)"));
    // The same revoked token does no harm on a route that needs no sign-in.
    EXPECT_EQ(Sandbox.Ask("GET /ping", User)["result"], Json(true));
}

TEST_F(BackendTest, TheMostSpecificRouteGetsDecodedParameters) {
    Sandbox.AddRoutes([](Routes& routes) {
        // All three patterns can match /t/all, so the choice must go by how specific they are:
        // fixed text, then one segment, then the rest of the path.
        routes.Get("/t/all", [](Call& call) { call.Answer({{"got", call.QueryAll("types[]")}}); });
        routes.Get("/t/{id}", [](Call& call) { call.Answer({{"got", "id " + call.Param("id")}}); });
        routes.Get("/t/{path...}", [](Call& call) { call.Answer({{"got", "path " + call.Param("path")}}); });
    });
    // %5B%5D decodes to the brackets of "types[]". The slash at the end does not stop the match,
    // and the x without a value adds nothing to the list.
    EXPECT_EQ(Sandbox.Ask("GET /t/all/?types%5B%5D=1&x&types%5B%5D=2", User)["got"].Dump(), R"(["1","2"])");
    // The path is split before it is decoded. Decoded first, %2F would make two segments and the
    // request would go to the path route.
    EXPECT_EQ(Sandbox.Ask("GET /t/a%2Fb", User)["got"], Json("id a/b"));
    EXPECT_EQ(Sandbox.Ask("GET /t/all/b.png", User)["got"], Json("path all/b.png"));
}

TEST_F(BackendTest, WhatARewriteCutShortLeftBehindIsGoneAfterARestart) {
    Sandbox.Ask("POST /spend/1", User);
    Sandbox.Stop();
    const std::string accounts = Sandbox.DataDirectory() + "/accounts/";
    // One leftover lies in the accounts folder and one in the data directory itself, so the
    // clean-up has to cover both.
    Files::Write(accounts + User.Id + ".json.4242-7.partial", R"({"$generation":3,"identity":)");
    Files::Write(Sandbox.DataDirectory() + "/platform.json.4242-8.partial", "{");
    Sandbox.Start();
    EXPECT_EQ(Files::Find(Sandbox.DataDirectory(), ".partial"), std::vector<std::string>());
    // The account's real file survives the clean-up: 10 - 1 = 9.
    EXPECT_EQ(Coins(), 9);
}

TEST_F(BackendTest, TimersFollowTheServersClock) {
    Sandbox.Run([&](Backend& backend) {
        backend.After(2_h, [&] { backend.Accounts().At(User.Id).Edit<Purse>().Coins = 99; });
    });
    Sandbox.AdvanceClock(1_h);
    // Halfway to the two hours the timer must not have run.
    EXPECT_EQ(Coins(), 10);
    Sandbox.AdvanceClock(1_h);
    // The restart comes after the timer is due, so the 99 has to be read from disk: what a timer
    // changes is committed as a request's edits are.
    Sandbox.Restart();
    EXPECT_EQ(Coins(), 99);
}

TEST_F(BackendTest, PushesReachAnAuthenticatedClientOnceTheyAreCommitted) {
    Wire wire(Sandbox.Port());
    wire.Upgrade();
    // The frames follow Socket.IO: 0 opens with a session id, 40 connects, 2 is a ping answered by
    // 3, 42 carries an event and 41 disconnects.
    EXPECT_THAT(wire.ReadFrame(), StartsWith(R"(0{"sid":)"));
    EXPECT_EQ(wire.ReadFrame(), "40");
    // The broken event gets no answer and does not end the connection: the next frame read is the
    // reply to the ping.
    wire.WriteFrame("42[junk");
    wire.WriteFrame("2");
    EXPECT_EQ(wire.ReadFrame(), "3");

    wire.WriteFrame(R"(42["auth",{"token":"guess"}])");
    EXPECT_EQ(wire.ReadFrame(), R"(42["auth",{"result":false}])");
    // Spent before the client has signed in, so this push does not reach it. The purse goes to 9.
    Sandbox.Ask("POST /spend/1", User);
    wire.WriteFrame(R"(42["auth",{"token":")" + User.Token + R"("}])");
    EXPECT_EQ(wire.ReadFrame(), R"(42["auth",{"result":true}])");

    // Of three spends only the last may arrive: the first is refused (9 - 50), the second belongs
    // to another account, and the third leaves 9 - 2 = 7. A wrong push would be read first and
    // fail the check.
    Sandbox.Ask("POST /spend/50", User);
    Sandbox.Ask("POST /spend/1", Sandbox.SeedAccount("someone else"));
    Sandbox.Ask("POST /spend/2", User);
    EXPECT_THAT(wire.ReadFrame(), StartsWith(R"(42["msg",{"cmd":"spent","left":7,"timestamp":)"));

    Sandbox.Run([&](Backend& backend) { backend.Channel().Disconnect(User.Id); });
    EXPECT_EQ(wire.ReadFrame(), "41");
    Sandbox.Stop();
    EXPECT_EQ(wire.Read(), "");
}

TEST_F(BackendTest, APushClientThatDoesNotSignInIsCut) {
    // Long enough for the member to sign in on a busy machine; the stranger is cut once it has passed.
    Sandbox.Limit({.SignInDeadline = 3s});
    Wire stranger(Sandbox.Port());
    stranger.Upgrade();
    Wire member(Sandbox.Port());
    member.Upgrade();
    for (Wire* wire : {&stranger, &member}) {
        EXPECT_THAT(wire->ReadFrame(), StartsWith(R"(0{"sid":)"));
        EXPECT_EQ(wire->ReadFrame(), "40");
    }
    stranger.WriteFrame(R"(42["auth",{"token":"guess"}])");
    EXPECT_EQ(stranger.ReadFrame(), R"(42["auth",{"result":false}])");
    member.WriteFrame(R"(42["auth",{"token":")" + User.Token + R"("}])");
    EXPECT_EQ(member.ReadFrame(), R"(42["auth",{"result":true}])");

    EXPECT_TRUE(stranger.IsCut());
    // A ping after the stranger is gone shows that signing in, even among strangers, keeps a
    // connection open.
    member.WriteFrame("2");
    EXPECT_EQ(member.ReadFrame(), "3");
}

TEST_F(BackendTest, FaultsTakeOverARouteUntilTheyEnd) {
    const auto ping = [&] {
        Wire wire(Sandbox.Port());
        wire.Get("/ping");
        return wire.Read();
    };
    // The three faults stand on one route, once each, and are used up in the order in which they
    // were set.
    Sandbox.Drop("GET /ping", 1);
    Sandbox.Answer("GET /ping", {502, "<html>"}, 1);
    Sandbox.Refuse("GET /ping", Refusal(7, "NO"), 1);
    // A lost answer breaks off after its head, short of the body that the head announces.
    const auto brokenOff = testing::AllOf(StartsWith("HTTP/1.1 200"), testing::EndsWith("\r\n\r\n"));
    EXPECT_THAT(ping(), brokenOff);
    EXPECT_THAT(ping(), testing::AllOf(StartsWith("HTTP/1.1 502"), testing::EndsWith("<html>")));
    EXPECT_THAT(ping(), testing::AllOf(StartsWith("HTTP/1.1 200"), HasSubstr(R"("result":false,"code":7)")));

    Sandbox.Stall("GET /ping", 1);
    Wire stalled(Sandbox.Port());
    stalled.Get("/ping");
    // Three pings came before, so the fourth request is the stalled one. Waiting for it makes sure
    // that it takes the single stall and not the ping that follows.
    while (Sandbox.Requests("GET /ping").size() < 4)
        usleep(1000);
    EXPECT_THAT(ping(), HasSubstr(R"("result":true)"));
    // Ending the faults lets the held request go on to its normal answer.
    Sandbox.Heal();
    EXPECT_THAT(stalled.Read(), HasSubstr(R"("result":true)"));

    // The request whose answer is lost has taken effect all the same.
    Sandbox.DropAnswer("POST /spend/{amount}", 1);
    Wire lost(Sandbox.Port());
    lost.Write("POST /spend/3 HTTP/1.1\r\nAuthorization: " + User.Authorization() +
               "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    EXPECT_THAT(lost.Read(), brokenOff);
    // 10 - 3 = 7, although the client never saw the body of the answer.
    EXPECT_EQ(Coins(), 7);
}

TEST_F(BackendTest, AStalledRequestIsHeldFromTheMomentItIsSeen) {
    // A test heals as soon as it sees the request arrive; the request must by then be held, or it is never served.
    for (int round = 0; round < 300; ++round) {
        const std::size_t seen = Sandbox.Requests("GET /ping").size();
        Sandbox.Stall("GET /ping", 1);
        Wire stalled(Sandbox.Port());
        stalled.Get("/ping");
        // Spins without sleeping, so that Heal follows the arrival as closely as possible. The
        // count is taken anew each round because the list of requests keeps growing.
        while (Sandbox.Requests("GET /ping").size() == seen)
            continue;
        Sandbox.Heal();
        ASSERT_THAT(stalled.Read(), HasSubstr(R"("result":true)")) << "round " << round;
    }
}

} // namespace
} // namespace VEXO::Sandbox
