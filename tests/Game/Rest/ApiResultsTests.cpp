#include "Core/Utils/DateTimeUtils.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Rest/Agent/AgentApi.h"
#include "Game/Rest/Items/ItemsApi.h"
#include "Game/Rest/Login/LoginApi.h"
#include "Game/Rest/Pia/PiaApi.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "tests/Game/Rest/ApiClientTest.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>

namespace VEXO::Game {
namespace {

using ApiResults = ApiClientTest;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

TEST_F(ApiResults, LoginDescribesTheDeviceAndAuthorizesOnlyWithAToken) {
    Core::ServiceLocator::Emplace<Localization>();
    const auto& provider = Core::ServiceLocator::Get<Core::Rest::RestProvider>();

    _server->Answer(R"({"result":true,"token_type":"Bearer"})");
    EXPECT_THROW(Await(LoginApi().Login("", "", false, {})), ArgumentError);
    EXPECT_FALSE(provider.GetDefaultRequestHeader("Authorization"));

    _server->Answer(R"({"result":true,"token_type":"Bearer","access_token":"abc"})");
    Await(LoginApi().Login("o", "", true, [](Server::LoginRequest& request) { request.Owner.reset(); }));
    EXPECT_EQ(provider.GetDefaultRequestHeader("Authorization"), "Bearer abc");

    Json first = _server->Requests.at(0).Value;
    const auto& second = _server->Requests.at(1);
    EXPECT_EQ(second.Path, "/m/login?ninja=true");
    EXPECT_FALSE(second.Value.Contains("owner"));
    EXPECT_EQ(second.Value["mobile_uuid"].AsString(), first.Get("mobile_uuid").AsString());
    first.Erase("mobile_uuid");
    first.Erase("device_id");
    EXPECT_EQ(first.Dump(),
              R"({"av_main":"1.2.3.45","av_resource":"45","channel_id":1,"mobileClientOS":"android",)"
              R"("mobileMarket":"google","device":"android","language":"eng","owner":"","secondpass":""})");
}

TEST_F(ApiResults, TheVersionCheckThrowsWhatTheBootMustShow) {
    const auto check = [this] { return Await(PatchApi().GetClientVersion()); };
    _server->Answer(R"({"cli_version":"1.3.0"})");
    EXPECT_EQ(check()->CliVersion, "1.3.0");
    _server->Answer(R"({"result":false,"code":5})");
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>("Not supported version: 1.2.3\nCode: 5\nHash: "));
    _server->Answer("", 404);
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(StartsWith("Failed to fetch app version data. Error: ")));
    EXPECT_TRUE(_notices->Seen.empty());
}

TEST_F(ApiResults, TheAgreementsTimeComesFromItsOwnRecordAndOnlyAReadableOneReachesThePrivacyRules) {
    Core::ServiceLocator::Emplace<FeatureSetHandler>().Initialize(
        Json::Parse(R"({"mobile": {"option": {"partner_service": true}}})"));
    const auto& rules = Core::ServiceLocator::Emplace<PiaHandler>();
    const PiaHandler::AccountInfo messenger{.Dorvane = {.AuthType = "zy"}};
    const DateTime change = Core::DateTimeUtils::ParseW3Cdtf("2030-01-01T00:00:00.000Z");
    // Due before the change, not due at it: the rules know the time.
    const auto knowsTheChange = [&] {
        return rules.ShowRedDot(messenger, SDK::Dorvane, change - 1_ms) &&
               !rules.ShowRedDot(messenger, SDK::Dorvane, change);
    };
    const auto fetch = [this] { return Await(PiaApi().GetPiaAgreementUpdated()); };

    _server->Answer(R"({"result":true})");
    EXPECT_EQ(fetch(), std::nullopt);
    AnswerWith("Account", R"("2030-01-01T00:00:00.000Z")");
    EXPECT_EQ(fetch(), std::nullopt);
    Refuse();
    EXPECT_EQ(fetch(), std::nullopt);
    EXPECT_FALSE(rules.ShowRedDot(messenger, SDK::Dorvane, {})) << "nothing is known yet";

    AnswerWith("PiaAgreement", R"("2030-01-01T00:00:00.000Z")");
    EXPECT_EQ(fetch(), "2030-01-01T00:00:00.000Z");
    EXPECT_TRUE(knowsTheChange());
    // A text of another form is handed on, and leaves the time that was known.
    for (const char* other : {R"("2031-01-01T00:00:00Z")", R"("soon")"}) {
        AnswerWith("PiaAgreement", other);
        EXPECT_EQ(fetch(), Json::Parse(other).AsString());
        EXPECT_TRUE(knowsTheChange()) << other;
    }
    EXPECT_EQ(_server->TakeLines().front(), "GET /pia/agreement/updated_at");
}

TEST_F(ApiResults, AFailedPriceBatchKeepsItsPlacesButIsMarked) {
    std::vector<std::int64_t> spids(120);
    std::iota(spids.begin(), spids.end(), 0);
    const std::vector<std::int64_t> grades(120, 3);

    AnswerWith("BasePriceSummaries", R"([{"spid":0,"grade":3,"price":"900"}])");
    Refuse();
    AnswerWith("BasePriceSummaries", R"([{"spid":100,"grade":3,"price":"800"}])");
    const auto prices = Await(TransferApi().GetBasePriceSummaries(spids, grades, false)).value();
    ASSERT_EQ(prices.size(), 52u);
    EXPECT_FALSE(prices.front()->IsFailed || prices.back()->IsFailed);
    EXPECT_TRUE(prices[1]->IsFailed && prices[50]->IsFailed);
    EXPECT_EQ(prices[50]->Spid, 99);
    EXPECT_EQ(_server->Requests.at(2).Value.Get("spids").Size(), 20u);
    EXPECT_EQ(TakeLogs("Server API call failure. [request]=/trade/baseprice, [reason]=NO"), 1);

    AnswerWith("PlayersBasePrices", "[]");
    EXPECT_FALSE(Await(TransferApi().GetPlayerBasePrices({7}, {1}, true, "w7")));
    EXPECT_EQ(_server->Requests.back().Path, "/trade/baseprice/order?getlimit=true&lpver=w7");
}

TEST_F(ApiResults, EachPairOfAListIsAskedOnceAndEveryCardGetsItsPairsAnswer) {
    // Five cards of four pairs, answered out of order.
    const std::vector<std::int64_t> spids{7, 8, 7, 9, 8};
    const std::vector<std::int64_t> grades{1, 1, 1, 1, 2};
    const std::string answer =
        R"([{"spid":8,"grade":1},{"spid":7,"grade":1},{"spid":9,"grade":1},{"spid":8,"grade":2}])";
    using Pairs = std::vector<std::pair<std::int64_t, std::int64_t>>;
    const auto pairsOf = [](const auto& records) {
        Pairs pairs;
        for (const auto& record : records)
            pairs.emplace_back(std::optional<std::int64_t>(record->Spid).value_or(-1), record->Grade);
        return pairs;
    };
    const struct {
        std::string_view Resource;
        std::function<Pairs()> Ask;
    } cases[]{
        {"BasePriceSummaries",
         [&] { return pairsOf(Await(TransferApi().GetBasePriceSummaries(spids, grades, true)).value()); }},
        {"PlayersBasePrices",
         [&] { return pairsOf(Await(TransferApi().GetPlayerBasePrices(spids, grades, false, {})).value()); }},
        {"OrderSummaries", [&] { return pairsOf(Await(TransferApi().GetOrderSummaries(spids, grades))); }},
    };
    for (const auto& [resource, ask] : cases) {
        SCOPED_TRACE(resource);
        AnswerWith(resource, answer);
        EXPECT_EQ(ask(), (Pairs{{7, 1}, {8, 1}, {7, 1}, {9, 1}, {8, 2}}));
        ASSERT_EQ(_server->Requests.size(), 1u);
        EXPECT_EQ(_server->Requests[0].Value.Get("spids").Dump(), "[7,8,9,8]");
        EXPECT_EQ(_server->Requests[0].Value.Get("grades").Dump(), "[1,1,1,2]");
        _server->Requests.clear();
    }

    // 120 cards of 60 pairs, two each: two batches, and the second's failure marks both copies of each of its pairs.
    std::vector<std::int64_t> many(120);
    for (std::size_t card = 0; card < many.size(); ++card)
        many[card] = static_cast<std::int64_t>(card % 60);
    std::string first = "[";
    for (int spid = 0; spid < 50; ++spid)
        first += fmt::format(R"({}{{"spid":{},"grade":1,"price":"9{}"}})", spid ? "," : "", spid, spid);
    AnswerWith("BasePriceSummaries", first + "]");
    Refuse();
    const auto prices = Await(TransferApi().GetBasePriceSummaries(many, std::vector<std::int64_t>(120, 1), true));
    ASSERT_EQ(prices.value().size(), 120u);
    for (std::size_t card = 0; card < many.size(); ++card) {
        EXPECT_EQ(prices->at(card)->Spid, many[card]);
        EXPECT_EQ(prices->at(card)->IsFailed, many[card] >= 50) << card;
    }
    EXPECT_EQ(prices->at(61)->Price, "91");
    ASSERT_EQ(_server->Requests.size(), 2u);
    EXPECT_EQ(_server->Requests[1].Value.Get("spids").Size(), 10u);
    EXPECT_EQ(TakeLogs("Server API call failure."), 1);
}

TEST_F(ApiResults, ALongListIsAskedAFewBatchesAtATimeAndEachBatchOnce) {
    // Twelve batches of 50.
    std::vector<std::int64_t> spids(600);
    std::iota(spids.begin(), spids.end(), 0);
    const std::vector<std::int64_t> grades(600, 1);
    // Each answers its 50 in the order asked, without naming them.
    std::string answer = R"([{"price":"900"})";
    for (int card = 1; card < 50; ++card)
        answer += R"(,{"price":"900"})";
    for (int batch = 0; batch < 12; ++batch)
        AnswerWith("BasePriceSummaries", answer + "]");

    _server->Hold();
    auto asked = TransferApi().GetBasePriceSummaries(spids, grades, false);
    Step(3);
    EXPECT_EQ(_server->Requests.size(), 5u) << "a few are out together, and no more, before the first answer";
    _server->Release();
    EXPECT_EQ(Await(std::move(asked)).value().size(), 600u);
    std::set<std::int64_t> firsts;
    for (const auto& request : _server->Requests)
        firsts.insert(request.Value.Get("spids")[std::size_t{0}].AsInt64());
    EXPECT_EQ(firsts.size(), 12u);
    EXPECT_EQ(*firsts.rbegin(), 550);
}

TEST_F(ApiResults, EachReplyOfALongListIsReadAsItComes) {
    // Six batches, each answered without records: the first five come, the sixth is held.
    std::vector<std::int64_t> spids(300);
    std::iota(spids.begin(), spids.end(), 0);
    _server->HoldAfter(5);
    auto asked = TransferApi().GetBasePriceSummaries(spids, std::vector<std::int64_t>(300, 1), false);
    Step(5);
    ASSERT_EQ(_server->Requests.size(), 6u);
    EXPECT_EQ(TakeLogs("Server API call failure."), 5) << "each failed batch is read before the last is in";

    _server->Release();
    const auto prices = Await(std::move(asked)).value();
    ASSERT_EQ(prices.size(), 300u);
    EXPECT_TRUE(std::ranges::all_of(prices, [](const auto& price) { return price->IsFailed; }));
    EXPECT_EQ(prices[299]->Spid, 299);
    EXPECT_EQ(TakeLogs("Server API call failure."), 1);
}

TEST_F(ApiResults, ALaneSendsItsNextBatchOnceTheLastIsAnsweredEvenWhileThatReplyIsStillHandled) {
    // Six batches: the first five are refused, and the user is told of each refusal until released.
    std::vector<std::int64_t> spids(300);
    std::iota(spids.begin(), spids.end(), 0);
    for (int batch = 0; batch < 5; ++batch)
        Refuse();
    AnswerWith("OrderSummaries", R"([{"spid":250,"grade":1}])");
    _notices->Telling.emplace();
    auto asked = TransferApi().GetOrderSummaries(spids, std::vector<std::int64_t>(300, 1));
    Step(5);
    EXPECT_EQ(_server->Requests.size(), 6u) << "the sixth goes while the five refusals are still being told";
    EXPECT_EQ(_notices->Seen.size(), 5u);
    EXPECT_FALSE(asked.IsCompleted());

    _notices->Telling->TrySetResult();
    const auto books = Await(std::move(asked));
    ASSERT_EQ(books.size(), 1u) << "a refused batch's cards have no book";
    EXPECT_EQ(books[0]->Spid, 250);
    EXPECT_EQ(_server->Requests[5].Value.Get("spids")[std::size_t{0}].AsInt64(), 250);
}

TEST_F(ApiResults, YesterdaysPricesAreFetchedOnlyWhenOneIsUnknown) {
    const auto cache = [](std::int64_t spid) -> std::int64_t { return spid == 7 ? 0 : -1; };
    const auto day = RefOf(Server::DailyBasePriceInfo{"d1"});
    EXPECT_EQ(Await(TransferApi().GetPlayerYesterdayBasePrices({7}, cache, day)).value().size(), 1u);

    AnswerWith("DailyBasePrices", R"([{"spid":8,"price":500}])");
    EXPECT_EQ(Await(TransferApi().GetPlayerYesterdayBasePrices({7, 8}, cache, day)).value().at(0)->Price, 500);
    EXPECT_THAT(_server->TakeLines(),
                ElementsAre(R"(POST /trade/daily/baseprice {"curr":{"curr":"d1"},"spids":[7,8]})"));
}

TEST_F(ApiResults, RelistingReportsTheOrdersThatWentThroughBesideThoseThatFailed) {
    AnswerWith("TradeReorderResult", R"({"success":1})");
    Refuse();
    const auto total = Await(TransferApi().RestartOrder("900", {{"o1", 7}, {"o2", 7}}, OrderType::Sell)).Outcome;
    EXPECT_EQ(total->Success, 1);
    ASSERT_EQ(total->Fail.size(), 1u);
    EXPECT_EQ(total->Fail[0]->Orderid, "o2");
    EXPECT_EQ(total->Fail[0]->Reason->Code, 77);

    Refuse();
    EXPECT_FALSE(Await(TransferApi().RestartOrder("900", {{"o1", 7}}, OrderType::Sell)));
}

TEST_F(ApiResults, ItemResultsComeFromTheRightRecordsAndRefusalsGoToTheirHandlers) {
    using Goods = std::vector<Ref<Server::ItemUseResult>>;
    _server->Answer(R"({"result":true,"resources":[{"resource":"MultiItemUseResult","body":[]},
        {"resource":"MultiItemUseResult","path":"101","body":[{"count":4}]}]})");
    const auto opened = Await(ItemsApi().UseMultiItem<Goods>({}, "w7"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Path, "101");
    EXPECT_EQ(opened[0].Value->at(0)->Count, 4);

    AnswerWith("AnyName", R"({"next":true})");
    EXPECT_TRUE(Await(ItemsApi().GetInboxItems({}, 0))->Next);
    AnswerWith("ItemUseResult", R"([{"count":{}}])");
    EXPECT_FALSE(Await(ItemsApi().UseItem<Goods>("i1", 1)));
    EXPECT_EQ(TakeLogs("unreadable resource"), 1);

    Refuse();
    EXPECT_FALSE(Await(ItemsApi().UseItem<Goods>("i1", 1)));
    Refuse();
    EXPECT_TRUE(Await(ItemsApi().UseMultiItem<Goods>({}, "w7")).empty());
    EXPECT_THAT(_notices->Seen, ElementsAre("use NO", "multi NO", "central NO"));
}

TEST_F(ApiResults, AnAgentSubmissionGivesUpAtItsOwnTimeOut) {
    _server->Hold();
    const auto submission = AgentApi().SubmitRequest("r1", "w7", {}, 10_s);
    Skip(9_s);
    EXPECT_FALSE(submission.IsCompleted());
    Skip(1_s);
    // It went out, so its outcome is unknown, as at any time-out.
    const auto error = Await(submission, 1_s).Error;
    EXPECT_FALSE(IsCancellation(error->Cause));
    EXPECT_TRUE(error->MayHaveBeenCarriedOut());
}

} // namespace
} // namespace VEXO::Game
