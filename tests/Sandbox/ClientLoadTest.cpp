/*
 * Sends the sandbox requests that are repeated, overlong or made up, and checks that the cost of
 * answering and keeping them stays bounded. The tests of lists post over a real HTTP connection
 * and read the refusal's reason, to tell which bound was met. The test of kept notes writes
 * through the sandbox directly and then reads the account's lists back. The last one opens raw
 * push channels for two accounts, which must be signed in frame by frame before they can ping or
 * receive messages.
 */
#include "Server/ResourceEnums.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/HttpConnection.h"
#include "tests/Support/TestSandbox.h"
#include "tests/Support/Wire.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;
using testing::HasSubstr;
using testing::StartsWith;
using Tests::HttpConnection;
using Tests::Wire;
using namespace std::chrono_literals;

/// What one client can make the sandbox do for everyone's cost, over HTTP as a hostile client sends it.
class ClientLoadTest : public testing::Test {
protected:
    // Without a user the request goes out with an empty TestUser, as the static lists are asked
    // for here.
    Json Post(const std::string& target, const Json& body, const TestUser& user = {}) {
        return http.Send("POST", target, user, body);
    }

    // The whole list is appended again each time, so {a, b} twice gives a, b, a, b. Zero times
    // gives an empty list.
    static Json::Array Repeated(const Json::Array& items, std::size_t times) {
        Json::Array repeated;
        for (std::size_t time = 0; time < times; ++time)
            repeated.insert(repeated.end(), items.begin(), items.end());
        return repeated;
    }

    static std::vector<std::string> ItemCodes() {
        std::vector<std::string> codes;
        for (const auto& [code, row] : Tables::All()["ITEMS"].Members())
            codes.push_back(code);
        return codes;
    }

    // Members are built in the order of declaration, and the connection below needs the port of a
    // sandbox that is already there.
    TestSandbox sandbox;
    HttpConnection http{sandbox.Port()};
};

TEST_F(ClientLoadTest, AStaticListIsAnsweredOnceForEachTableOrItemThatItNames) {
    const std::vector<std::string> codes = ItemCodes();
    // The cases below name the first two codes, so the table must have both.
    ASSERT_GE(codes.size(), 2U);
    // Resources lists the records expected, in order. Forty requests for one table give one
    // record, and five addresses over two tables give two, in the order first named. The item case
    // repeats three keys a third as often as there are items, which keeps the list within the
    // number of items, and the unknown key yields no record.
    const struct {
        const char* Route;
        Json Body;
        std::vector<std::string> Resources;
    } cases[] = {
        {"/static/bulk/lang/en", {{"urls", Repeated({"/static/MAX_TRADELIST"}, 40)}}, {"StaticMAX_TRADELIST"}},
        {"/static/bulk/lang/en",
         {{"urls", Json::Array{"/static/MAX_TRADELIST", "/static/BOOST", "/static/MAX_TRADELIST/a",
                               "/static/MAX_TRADELIST/b", "/static/BOOST"}}},
         {"StaticMAX_TRADELIST", "StaticBOOST"}},
        {"/static/ITEMS/multi/lang/en",
         {{"keys", Repeated({codes[0], codes[1], "no such item"}, codes.size() / 3)}},
         {"StaticITEMS", "StaticITEMS"}},
    };
    for (const auto& [route, body, resources] : cases) {
        const Json reply = Post(route, body);
        ASSERT_TRUE(reply["result"].IsBool()) << route;
        std::vector<std::string> sent;
        for (const Json& record : reply["resources"].Items())
            sent.push_back(record["resource"].AsString());
        // Comparing whole vectors checks the order and the number of records, so a duplicate fails
        // as well. The body is cut to 80 characters in the message because these lists are long.
        EXPECT_EQ(sent, resources) << route << " " << body.Dump().substr(0, 80);
    }
    // The text kept for every client is the table itself.
    EXPECT_EQ(
        ResourceIn(Post("/static/bulk/lang/en", {{"urls", Json::Array{"/static/BOOST"}}}), ResourceEnums::StaticBOOST),
        Tables::All()["BOOST"]);
    // An item's record carries just its row as the body, although it goes under the name of the
    // table.
    EXPECT_EQ(Post("/static/ITEMS/multi/lang/en", {{"keys", Json::Array{codes[1]}}})["resources"][0]["body"],
              Tables::All()["ITEMS"][codes[1]]);
}

// Most bounds are tried on both sides: a list of exactly the greatest length passes and one entry
// more is refused.
TEST_F(ClientLoadTest, AListLongerThanAnyThatTheClientSendsIsRefusedUnread) {
    const TestUser user = sandbox.SeedAccount();
    const std::int64_t spid = World::Cards().front().Spid;
    // The two lists are made equally long, so that a refusal cannot come from a mismatch between
    // them.
    const auto pairs = [&](std::size_t count) {
        return Json{{"spids", Repeated({spid}, count)}, {"grades", Repeated({1}, count)}};
    };
    // The bounds for static lists follow the size of the tables, so these cases move along when a
    // table grows.
    const std::size_t tables = Tables::All().Size();
    const std::size_t items = Tables::All()["ITEMS"].Size();
    // Each refusal names the bound, which no route's own check would.
    const struct {
        // A null Refusal marks a request that must succeed. The words tell the bounds apart: 51
        // pairs break the count, while 5,000 are turned away for the body's length before the
        // count matters. Likewise, addresses of over 200 letters are refused as too long although
        // their number is allowed.
        const char* Route;
        Json Body;
        const char* Refusal;
    } cases[] = {
        {"/static/bulk/lang/en", {{"urls", Repeated({"/static/BOOST"}, tables)}}, nullptr},
        {"/static/bulk/lang/en", {{"urls", Repeated({"/static/BOOST"}, tables + 1)}}, "more tables"},
        {"/static/bulk/lang/en", {{"urls", Repeated({"/static/BOOST/" + std::string(200, 'a')}, tables)}}, "longer"},
        {"/static/ITEMS/multi/lang/en", {{"keys", Repeated({ItemCodes().front()}, items)}}, nullptr},
        {"/static/ITEMS/multi/lang/en", {{"keys", Repeated({ItemCodes().front()}, items + 1)}}, "more items"},
        {"/trade/orders/bulk", pairs(50), nullptr},
        {"/trade/orders/bulk", pairs(51), "at most"},
        {"/trade/orders/bulk", pairs(5'000), "longer"},
        {"/trade/baseprice", pairs(51), "at most"},
        {"/trade/baseprice/order", pairs(51), "at most"},
        {"/trade/daily/baseprice", {{"spids", Repeated({spid}, 51)}}, "at most"},
        // Any route that anyone may call, and the values of any body.
        {"/platform/sign-in", {{"device", std::string(100 << 10, 'd')}}, "longer"},
        {"/trade/sell", {{"players", Repeated({1}, 150'000)}}, "values"},
    };
    for (const auto& [route, body, refusal] : cases) {
        const Json reply = Post(route, body, user);
        EXPECT_EQ(reply["result"], Json(!refusal)) << route << " " << body.Dump().size() << " bytes";
        if (refusal)
            EXPECT_THAT(reply["reason"].ToString(), HasSubstr(refusal)) << route;
    }
    // All fifty pairs are the same card and grade, and still fifty summaries come back: here
    // repeats are not merged, unlike in the static lists.
    const Json books = ResourceIn(Post("/trade/orders/bulk", pairs(50), user), ResourceEnums::OrderSummaries);
    EXPECT_EQ(books.Size(), 50U) << "the client's own groups are answered whole";
}

/// What an account keeps for its client, the banners it has seen and the players it follows, names only what the
/// server serves, each once: names of the client's own, kept, would let one account grow without end, and each
/// commit of it with it.
TEST_F(ClientLoadTest, AnAccountKeepsNotesOnlyOfWhatTheServerServes) {
    const TestUser user = sandbox.SeedAccount();
    const std::int64_t spid = World::Cards().front().Spid;
    const auto visit = [](const std::string& tab, Json::Array banners) {
        return Json{{"tab_id", tab}, {"visited_banner_ids", std::move(banners)}};
    };
    const auto follow = [&](std::int64_t grade) {
        return fmt::format("PUT /trade/favorite/{}/?grade={}", spid, grade);
    };
    constexpr auto Visit = "POST /webmall/visited/eventtab";
    // Kept is the result expected of the request. A visit with one known and one unknown banner is
    // refused as a whole, and a grade is accepted up to MaxGrade and not one beyond.
    const struct {
        std::string Request;
        Json Body;
        bool Kept;
    } cases[] = {
        {Visit, visit("cup_events", {"cup_gacha", "cup_news", "cup_gacha"}), true},
        {Visit, visit(std::string(500, 't'), {}), false},
        {Visit, visit("cup_events", {"cup_gacha", std::string(500, 'b')}), false},
        {follow(Market::MaxGrade()), {}, true},
        {follow(Market::MaxGrade() + 1), {}, false},
        {follow(1'000'000'000), {}, false},
    };
    for (const auto& [request, body, kept] : cases)
        EXPECT_EQ(sandbox.Ask(request, user, body)["result"], Json(kept)) << request << " " << body.Dump().size();

    const Json seen =
        ResourceIn(sandbox.Ask("GET /webmall/visited/eventtab", user), ResourceEnums::WebmallVisitedEventTabs);
    // The banner sent twice is stored once, and neither the refused tab nor the refused banner has
    // left a trace.
    EXPECT_EQ(seen["tabs"], (Json{{"cup_events", Json::Array{"cup_gacha", "cup_news"}}}));
    // This request is itself a further follow, and its reply holds the list. Grade 1 therefore
    // comes after MaxGrade: the grades stand in the order they were followed, not sorted.
    const Json followed = ResourceIn(sandbox.Ask(follow(1), user), ResourceEnums::TradeFavoritePlayers);
    EXPECT_EQ(followed["spids"], (Json{{std::to_string(spid), Json::Array{Market::MaxGrade(), 1}}}));
}

/// Signs in on a push channel and reads the answer.
void SignIn(Wire& wire, const TestUser& user) {
    // The frames have to be read in this order: the opening one with the session id, then "40" for
    // the connection, and only then is the token sent and its answer awaited. Any frame left
    // unread would be taken for the reply to a later ping.
    wire.Upgrade();
    EXPECT_THAT(wire.ReadFrame(), StartsWith(R"(0{"sid":)"));
    EXPECT_EQ(wire.ReadFrame(), "40");
    wire.WriteFrame(R"(42["auth",{"token":")" + user.Token + R"("}])");
    EXPECT_EQ(wire.ReadFrame(), R"(42["auth",{"result":true}])");
}

TEST_F(ClientLoadTest, AnAccountsChannelsBeyondItsLimitCutItsOwnOldestAndNoOneElses) {
    // Twelve channels will be opened against a cap of eight connections, so room has to be made.
    // The idle deadline of a minute is long, to keep silence from being the reason for a cut.
    sandbox.Limit({.MostConnections = 8, .SocketIdleDeadline = 60s});
    const TestUser player = sandbox.SeedAccount("player");
    const TestUser flooder = sandbox.SeedAccount("flooder");
    Wire own(sandbox.Port());
    SignIn(own, player);

    // More channels of one account than the connections' cap, each pinging, so that the player's is the quietest.
    std::vector<Wire> flood;
    // With the space reserved, the open connections are not moved as the vector grows.
    flood.reserve(12);
    for (int index = 0; index < 12; ++index) {
        SignIn(flood.emplace_back(sandbox.Port()), flooder);
        // Pings go to the last four channels, or to all while there are fewer: with six open the
        // index starts at 2, with two at 0. Each pong is read at once, so these channels must
        // still be open at that point.
        for (std::size_t pinged = flood.size() - std::min<std::size_t>(flood.size(), 4); pinged < flood.size();
             ++pinged) {
            flood[pinged].WriteFrame("2");
            EXPECT_EQ(flood[pinged].ReadFrame(), "3");
        }
    }
    // The sum avoids subtracting unsigned numbers, which would wrap if the limit were above the
    // count. Were the limit 5, channels 0 to 6 of the twelve would have to be cut.
    for (std::size_t index = 0; index + PushChannel::MostChannelsPerAccount < flood.size(); ++index)
        EXPECT_TRUE(flood[index].IsCut()) << "channel " << index;

    EXPECT_TRUE(sandbox.IsConnected(player.Id));
    // Being listed as connected is not enough: a pushed message must arrive and a ping must be
    // answered, which shows the channel working in both directions.
    sandbox.PushMessage(player.Id, {{"cmd", "push_all"}, {"resources", Json::Array{}}});
    EXPECT_THAT(own.ReadFrame(), StartsWith(R"(42["msg",{"cmd":"push_all")"));
    own.WriteFrame("2");
    EXPECT_EQ(own.ReadFrame(), "3");
}

} // namespace
} // namespace VEXO::Sandbox
