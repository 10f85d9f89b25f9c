/*
 * Plays a user who trades against the simulated traders of the market, sending requests to a
 * sandbox server and checking replies, BP and orders. Requests go through Ask as a client would
 * send them, while Run reaches into the server's own state to grant cards, read balances or change
 * limits. Expected prices come from the Market functions at the sandbox's clock, so a test reads
 * the book first and then trades around it. A waiting order moves on in two steps: the clock is
 * advanced, then a request such as the queue's makes the market meet it. Money is judged by free
 * BP together with locked BP, since a waiting buy shifts its price from one to the other.
 */
#include "sandbox/Endpoints/Market.h"
#include "Core/DataBroker/ResourceSerializer.h"
#include "Server/ResourceEnums.h"
#include "Server/TransferOrderRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/TestSandbox.h"
#include "tests/Support/Wire.h"

#include <gmock/gmock.h>

namespace VEXO::Sandbox {
namespace {

using Server::ResourceEnums;

/// Players of the world that every account can trade.
std::int64_t TradedSpid(std::size_t index = 0) {
    // The stride of 101 spreads the picks over the table, so that neighbouring indexes give rows
    // far apart. Index 39, the highest used here, needs at least 3'940 cards, and at() throws if
    // the world has fewer.
    return World::Cards().at(index * 101).Spid;
}

/// Whether a client that held the card still holds it once it has applied the reply's records of the cards.
bool IsStillHeld(const Json& reply, const Server::Player& card) {
    // Plays a client that holds just this card. Each record of players is applied to the result of
    // the one before, in the order of the reply, so a card that one record takes and a later one
    // gives back counts as held.
    std::vector<Ref<Server::Player>> held = {RefOf(card)};
    for (const Json& record : reply["resources"].Items()) {
        if (Core::ResourceSerializer::IsResourceOfGivenType(ResourceEnums::Players, record))
            held = Core::ResourceSerializer::DeserializeResource(std::move(held), record);
    }
    return std::ranges::find(held, card.Id, &Server::Player::Id) != held.end();
}

// Strips zeros from the end until fewer than four digits are left: 123'000 goes to 12'300, 1'230
// and 123 and passes, while 12'340 goes to 1'234 and fails on its 4. Prices below 1'000 pass as
// they are.
bool HasThreeSignificantDigits(std::int64_t price) {
    while (price >= 1000) {
        if (price % 10 != 0)
            return false;
        price /= 10;
    }
    return true;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own server, clock
// and account, and no order or BP carries over.
class MarketTest : public testing::Test {
protected:
    // The members below are ready before this body runs, so the account already exists. The added
    // BP lets the tests place their buys without running into an empty purse.
    MarketTest() {
        Sandbox.Run([&](Backend& host) { AddBp(Me(host), 50'000'000); });
    }

    // Looks the account up again on each call instead of keeping a reference, since a restart of
    // the sandbox may replace the object. The user must exist, as the result of Find is
    // dereferenced unchecked.
    Account& Me(Backend& host) { return *host.Accounts().Find(user.Id); }

    // The balance leaves the callback through a captured local, which works because Run has
    // finished the callback by the time it returns. The readers below do the same.
    BigInteger Bp() {
        BigInteger bp;
        Sandbox.Run([&](Backend& host) { bp = BpOf(Me(host)); });
        return bp;
    }

    // The BP held for buys that still wait. It has already left Bp(), so the two together are what
    // the user would have if nothing more were met.
    BigInteger Locked() {
        BigInteger locked;
        Sandbox.Run([&](Backend& host) { locked = Market::LockedBp(Me(host)); });
        return locked;
    }

    // Returns a copy taken at this moment, so it must be asked for again after each request. Tests
    // take back() for the newest order, which relies on new orders being added at the end.
    std::vector<Server::TradeBuyOrder> Buys() {
        std::vector<Server::TradeBuyOrder> orders;
        Sandbox.Run([&](Backend& host) { orders = Market::BuyOrders(Me(host)); });
        return orders;
    }

    std::vector<Server::TradeSellOrder> Sells() {
        std::vector<Server::TradeSellOrder> orders;
        Sandbox.Run([&](Backend& host) { orders = Market::SellOrders(Me(host)); });
        return orders;
    }

    // Ids of the cards that a test may put up for sale: in reserve, of grade 1 or more, without a
    // time limit and known to the world's table. Ids rather than references are kept, as the cards
    // belong to the server and may go with a sale.
    std::vector<std::string> ReserveCards() {
        std::vector<std::string> cards;
        Sandbox.Run([&](Backend& host) {
            for (const auto& card : Cards::All(Me(host)))
                if (card->State == std::string(Cards::Reserve) && card->Grade >= 1 && !card->IsTimeLimited &&
                    World::FindCard(card->Spid))
                    cards.push_back(card->Id);
        });
        return cards;
    }

    // The card must still be held, since the result of Find is dereferenced at once.
    std::int64_t SpidOfCard(const std::string& cardId) {
        std::int64_t spid = 0;
        Sandbox.Run([&](Backend& host) { spid = Cards::Find(Me(host), cardId)->Spid; });
        return spid;
    }

    // The price travels as a string of digits, while spid and grade are numbers.
    Json Buy(std::int64_t spid, std::int64_t grade, std::int64_t price) {
        return Sandbox.Ask("POST /trade/buy", user,
                           {{"spid", spid}, {"grade", grade}, {"price", std::to_string(price)}});
    }

    // Lists a single card. A card that cannot be listed is reported in the reply's list of
    // failures, so tests look at Sells() or at that list and not just at the reply's result.
    Json Sell(const std::string& cardId, std::int64_t price) {
        return Sandbox.Ask("POST /trade/sell", user,
                           {{"players", Json::Array{{{"playerid", cardId}, {"price", std::to_string(price)}}}},
                            {"order_place", 0},
                            {"sell_type", 0},
                            {"price_type", 1},
                            {"bundle_id", ""}});
    }

    // The order of these members matters: they are initialised from top to bottom, and the user is
    // seeded through the sandbox above it.
    TestSandbox Sandbox;
    TestUser user = Sandbox.SeedAccount();
    const std::int64_t Spid = TradedSpid();
};

TEST_F(MarketTest, TheBookHasEveryGradeInOrderWithPricesAtThreeDigits) {
    const Json reply = Sandbox.Ask("GET /trade/orders/" + std::to_string(Spid), user);
    const Json books = reply["resources"][0]["body"];
    // One book is expected for each row of the craft reward table, which is what ties the number
    // of grades to the static data. Grade 1 is then at index 0.
    ASSERT_EQ(books.Size(), std::ssize(Tables::Rows().Staticplayercraftreward));

    std::size_t deepest = 0;
    for (std::size_t grade = 0; grade < books.Size(); ++grade) {
        const Json& book = books[grade];
        EXPECT_EQ(book["grade"], Json(static_cast<std::int64_t>(grade + 1)));
        EXPECT_EQ(book["spid"], Json(Spid));
        for (const char* side : {"buy", "sell"}) {
            deepest = std::max(deepest, book[side].Size());
            for (const Json& level : book[side].Items())
                EXPECT_TRUE(HasThreeSignificantDigits(level["price"].AsInt64())) << level["price"].ToString();
        }
        // Buyers must stand at every grade, for a card without any bid could not be sold at once.
        // Sellers may be missing, but then the book has to agree with what the market says of this
        // card and grade.
        ASSERT_GT(book["buy"].Size(), 0U);
        // Some cards find no seller among the traders.
        ASSERT_EQ(book["sell"].Size() > 0, Market::TradersSell(Spid, static_cast<std::int64_t>(grade + 1)));
        // The best offers are at the front of each side. The lowest ask must lie strictly above
        // the highest bid, or a user could buy and sell back at once without a loss on the price.
        if (book["sell"].Size() > 0)
            EXPECT_GT(book["sell"][0]["price"].AsInt64(), book["buy"][0]["price"].AsInt64());
    }
    // Guards the test data: with shallow books everywhere, a reply cut to the size of the screen
    // would go unnoticed.
    EXPECT_GT(deepest, 8U) << "the order book needs a side deeper than the screen shows";
}

/// A price step is the unit of a price's third significant digit, and the traders stand within the player's limits.
TEST_F(MarketTest, TheTradersStandWithinTheLimitsAtStepsOfTheThirdDigit) {
    // Each price is paired with the step that holds from there. 999 has its third digit in the
    // ones, 1'000 and 9'990 in the tens and 10'000 in the hundreds, so the pairs sit on both sides
    // of each change.
    for (const auto& [price, unit] : {std::pair<std::int64_t, std::int64_t>{999, 1},
                                      {1'000, 10},
                                      {9'990, 10},
                                      {10'000, 100},
                                      {123'000'000, 1'000'000}}) {
        EXPECT_EQ(Market::Unit(price), unit) << price;
        // The highest amount that still belongs to the step must fall back to its start: for 1'000
        // that is 1'009, for 10'000 it is 10'099.
        EXPECT_EQ(Market::RoundDown(price + unit - 1), price) << price;
    }
    std::size_t levels = 0;
    // Looks at every thirteenth card to keep the run short, but at all grades and both sides of
    // each one.
    for (std::size_t index = 0; index < World::Cards().size(); index += 13) {
        const std::int64_t spid = World::Cards()[index].Spid;
        for (std::int64_t grade = 1; grade <= Market::MaxGrade(); ++grade) {
            const auto [lower, upper] = Market::Limits(spid, grade);
            for (const bool sell : {false, true})
                for (const Market::PriceLevel& level : Market::TraderLevels(spid, grade, Sandbox.Now(), sell)) {
                    ASSERT_GE(level.Price, lower) << spid << " at grade " << grade;
                    ASSERT_LE(level.Price, upper) << spid << " at grade " << grade;
                    ++levels;
                }
        }
    }
    // A card without levels runs through the inner loop unchecked, so this makes sure that some
    // levels were compared at all.
    EXPECT_GT(levels, 0U);
}

TEST_F(MarketTest, ABulkAskHasAnAnswerForEveryPairAndTheFirstRecordIsTheWantedOne) {
    // The two lists are read side by side and give the pairs (Spid, 0), (Spid, 1) and (Spid, 3).
    // Grade 0 still gets a book, an empty one, because leaving it out would shift the others and
    // index 2 would no longer be grade 3.
    const Json pairs = {{"spids", Json::Array{Spid, Spid, Spid}}, {"grades", Json::Array{0, 1, 3}}};
    const Json books = Sandbox.Ask("POST /trade/orders/bulk", user, pairs)["resources"][0]["body"];
    ASSERT_EQ(books.Size(), 3U);
    EXPECT_EQ(books[0]["spid"], Json(Spid));
    EXPECT_EQ(books[0]["sell"].Size(), 0U) << "grade 0 is on no market";
    EXPECT_GT(books[2]["sell"].Size(), 0U);

    const Json prices = Sandbox.Ask("POST /trade/baseprice?getlimit=true", user, pairs);
    const Json summaries = ResourceIn(prices, ResourceEnums::BasePriceSummaries);
    ASSERT_EQ(summaries.Size(), 3U);
    EXPECT_EQ(summaries[2]["grade"], Json(3));
    // The limits come as strings and are parsed before they are compared, since as text "900"
    // would stand above "1000".
    EXPECT_LT(BigInteger::Parse(summaries[2]["lower_limit"].AsString()),
              BigInteger::Parse(summaries[2]["upper_limit"].AsString()));
}

TEST_F(MarketTest, OnlyACardThatSomeoneSellsIsMarkedOnSale) {
    Json::Array spids;
    Json::Array grades;
    for (std::size_t index = 0; index < 40; ++index) {
        spids.emplace_back(TradedSpid(index));
        grades.emplace_back(1);
    }
    const Json prices =
        ResourceIn(Sandbox.Ask("POST /trade/baseprice/order", user, {{"spids", spids}, {"grades", grades}}),
                   ResourceEnums::PlayersBasePrices);
    ASSERT_EQ(prices.Size(), 40U);
    std::size_t onSale = 0;
    for (const Json& price : prices.Items()) {
        const std::int64_t spid = price["spid"].AsInt64();
        // The flag has to follow the sellers at the sandbox's present time, so the same clock is
        // used for the expected value as for the request.
        EXPECT_EQ(price["order"], Json(!Market::TraderLevels(spid, 1, Sandbox.Now(), true).empty())) << spid;
        onSale += price["order"] == Json(true) ? 1 : 0;
    }
    // Both bounds are needed: a flag that is on for every card, or off for every card, could
    // otherwise pass along with a market that sells all or nothing.
    EXPECT_GT(onSale, 0U);
    EXPECT_LT(onSale, 40U) << "not every card finds a seller";
}

TEST_F(MarketTest, AVolumeIsTheDayBeforesDealsTheSameAllDayAndOfFourDigitsForAPopularCard) {
    Json::Array spids;
    Json::Array grades;
    for (std::size_t index = 0; index < 40; ++index) {
        spids.emplace_back(TradedSpid(index));
        grades.emplace_back(1);
    }
    // Sends the request anew at each call, so the same forty cards can be compared at different
    // times of the sandbox's clock.
    const auto volumes = [&] {
        const Json summaries =
            ResourceIn(Sandbox.Ask("POST /trade/baseprice", user, {{"spids", spids}, {"grades", grades}}),
                       ResourceEnums::BasePriceSummaries);
        std::vector<std::int64_t> deals;
        for (const Json& summary : summaries.Items())
            deals.push_back(summary["prev_contracts_count"].AsInt64());
        return deals;
    };
    // Until midnight the day before stays the same; some cards changed hands a thousand times and more.
    const DateTime midnight = Sandbox.Now().Date() + 24_h;
    const auto today = volumes();
    ASSERT_EQ(today.size(), 40U);
    // One card with four digits is enough, as the others may be traded rarely or not at all.
    EXPECT_TRUE(std::ranges::any_of(today, [](std::int64_t deals) { return deals >= 1000; }));
    EXPECT_TRUE(std::ranges::all_of(today, [](std::int64_t deals) { return deals >= 0; }));
    // Lands one second before midnight, at 23:59:59, and the two seconds added below lead to
    // 00:00:01 of the next day. The change is thus pinned to midnight and not to some time passed
    // since the first request.
    Sandbox.AdvanceClock(midnight - Sandbox.Now() - 1_s);
    EXPECT_EQ(volumes(), today);
    Sandbox.AdvanceClock(2_s);
    // Compares the whole lists, so a few cards may keep their number by chance as long as one of
    // them changes.
    EXPECT_NE(volumes(), today);
}

TEST_F(MarketTest, APriceHistoryEndsOnTodaysPriceSoNoDayOfItLiesBelowTheCurrentOne) {
    for (std::size_t index = 0; index < 8; ++index) {
        const std::int64_t spid = TradedSpid(index);
        for (const int grade : {1, 5}) {
            const std::string path =
                "GET /trade/daily/price/history/" + std::to_string(spid) + "/" + std::to_string(grade);
            const Json history = ResourceIn(Sandbox.Ask(path, user), ResourceEnums::TradeBasePriceHistories);
            ASSERT_EQ(history["history"].Size(), 30U);
            // The history has 30 entries with the oldest first, so index 29 is today. If it
            // differed from the current price, the chart and the price beside it would contradict
            // each other.
            EXPECT_EQ(history["history"][29].ToString(), history["price"].ToString()) << spid << " grade " << grade;
        }
    }
}

TEST_F(MarketTest, ThePopularListsFillEveryLineAndPutTheDearestFirst) {
    const Json popular = ResourceIn(Sandbox.Ask("GET /trade/popular", user), ResourceEnums::TradePopularPlayers);
    for (const char* line : {"GK", "DF", "MF", "FW"})
        EXPECT_EQ(popular["search"][line].Size(), 10U) << line;
    ASSERT_EQ(popular["week"]["rate"].Size(), 5U);
    EXPECT_TRUE(popular["week"]["rate"][0]["week_diff"].IsObject());
    // The rate is a fraction of the price a week ago, as a week on the market moves it, and agrees with the amount.
    for (const char* list : {"rate", "price"}) {
        for (const Json& riser : popular["week"][list].Items()) {
            // The base of the rate is the price a week ago, which is today's price less the rise.
            // A card now at 1'100 after a rise of 100 was at 1'000, so its rate is 0.1 and not 100
            // / 1'100.
            const double rate = riser["week_diff"]["rate"].AsDouble();
            EXPECT_GT(rate, -0.5) << list;
            EXPECT_LT(rate, 0.5) << list;
            const double price = std::stod(riser["price"].ToString());
            const double rise = std::stod(riser["week_diff"]["price"].ToString());
            EXPECT_NEAR(rise / (price - rise), rate, 0.0001) << list;
            // The price a week ago must itself be one that the market could quote, so the rise
            // cannot be any odd amount.
            EXPECT_TRUE(HasThreeSignificantDigits(static_cast<std::int64_t>(price - rise))) << list;
        }
    }
    const Json& deals = popular["top_order"];
    ASSERT_EQ(deals.Size(), 10U);
    // Neighbours are compared from the second deal on, and equal prices may follow each other.
    for (std::size_t deal = 1; deal < deals.Size(); ++deal)
        EXPECT_GE(BigInteger::Parse(deals[deal - 1]["price"].ToString()),
                  BigInteger::Parse(deals[deal]["price"].ToString()));
}

/// A world may hold more orders on its list than the hand-written limit allows, as the benchmarks' account does; the
/// client is shown that world's limit and the market keeps to it, while every other world keeps the hand-written one.
TEST_F(MarketTest, AWorldsOwnListLimitIsServedAndKeptWhileOtherWorldsKeepTheirs) {
    // Takes the world as a parameter because the limit that a client is served is asked of two
    // sandboxes and must differ between them.
    const auto servedLimit = [](TestSandbox& world) {
        const Json reply = world.Ask("GET /static/MAX_TRADELIST");
        return ResourceIn(reply, ResourceEnums::StaticMAX_TRADELIST)["max_tradelist"]["value"];
    };
    std::int64_t handWritten = 0;
    Sandbox.Run([&](Backend& host) {
        // The limit is read before anything changes it, and the list is then filled to exactly
        // that number, so the next order is the first one too many.
        handWritten = Market::ListLimit(host);
        Market::OpenStandingOrders(host, Me(host), static_cast<std::size_t>(handWritten));
    });
    ASSERT_GT(handWritten, 0);
    // Bids the lower limit of the card, a price that is allowed, so that a refusal points to the
    // full list and not to the price.
    const auto bid = [&] { return Buy(Spid, 2, Market::Limits(Spid, 2).first); };
    EXPECT_EQ(bid()["code"], Json(Refusal::BadRequestCode));

    // One more place lets exactly one bid through and refuses the next, which shows that the
    // raised limit is kept as strictly as the old one.
    Sandbox.Run([&](Backend& host) { Market::SetListLimit(host, handWritten + 1); });
    EXPECT_EQ(servedLimit(Sandbox), Json(handWritten + 1));
    EXPECT_TRUE(ResourceIn(bid(), ResourceEnums::TradeBuyOrders).IsObject());
    EXPECT_EQ(bid()["code"], Json(Refusal::BadRequestCode));

    // With one place left, a sale of two cards at once is refused whole.
    Sandbox.Run([&](Backend& host) { Market::SetListLimit(host, handWritten + 2); });
    Json::Array two;
    Sandbox.Run([&](Backend& host) {
        for (int copy = 0; copy < 2; ++copy) {
            const auto card = Cards::Grant(host, Me(host), {.Spid = Spid, .Grade = 2, .State = Cards::Reserve});
            // Both sales ask the upper limit, again an allowed price, so the missing place is what
            // stops them.
            two.push_back({{"playerid", card->Id}, {"price", std::to_string(Market::Limits(Spid, 2).second)}});
        }
    });
    const std::size_t listed = Sells().size();
    const Json both = Sandbox.Ask("POST /trade/sell", user, {{"players", two}, {"sell_type", 0}, {"price_type", 1}});
    EXPECT_EQ(both["code"], Json(Refusal::BadRequestCode)) << both.Dump();
    // The number of sales is unchanged, so the server has not listed the first card before it
    // found no place for the second.
    EXPECT_EQ(Sells().size(), listed);

    // A second sandbox in the same process shows that the limit belongs to its world. A limit kept
    // in a global would carry over and fail here.
    TestSandbox other;
    EXPECT_EQ(servedLimit(other), Json(handWritten));
    other.Run([&](Backend& host) { EXPECT_EQ(Market::ListLimit(host), handWritten); });
}

TEST_F(MarketTest, APriceIsWrittenInPlainDigits) {
    // Calling front() needs a seller for this card at grade 2. Every price below is built from
    // this ask, which is itself accepted further down, so each refusal is due to the way the
    // number is written.
    const std::int64_t ask = Market::TraderLevels(Spid, 2, Sandbox.Now(), true).front().Price;
    const std::string plain = std::to_string(ask);
    const auto buy = [&](const std::string& price) {
        return Sandbox.Ask("POST /trade/buy", user, {{"spid", Spid}, {"grade", 2}, {"price", price}});
    };
    // Covers spaces, signs, leading zeros, a decimal part and an empty price. Nineteen nines are
    // above the largest 64-bit signed value, 9'223'372'036'854'775'807, and forty ones do not fit
    // into 128 bits either, so a reader that overflows would turn them into some other amount.
    for (const std::string& price : {" " + plain + " ", "+" + plain, "000" + plain, "-" + plain, plain + ".0",
                                     std::string(), std::string(19, '9'), std::string(40, '1')})
        EXPECT_EQ(buy(price)["code"], Json(Refusal::BadRequestCode)) << price;
    // None of the refused requests may have left an order behind. The plain form is sent after
    // this check, as it does make one.
    EXPECT_TRUE(Buys().empty());
    EXPECT_EQ(buy(plain)["result"], Json(true));

    const std::string card = ReserveCards().front();
    const std::string lowest = std::to_string(Market::Limits(SpidOfCard(card), 1).first);
    const Json sold = Sandbox.Ask("POST /trade/sell", user,
                                  {{"players", Json::Array{{{"playerid", card}, {"price", "0" + lowest}}}},
                                   {"order_place", 0},
                                   {"sell_type", 0},
                                   {"price_type", 1},
                                   {"bundle_id", ""}});
    // A sale answers for each card by itself, so a badly written price shows up as one entry under
    // the failures, where a buy is refused as a whole with a code.
    EXPECT_EQ(ResourceIn(sold, ResourceEnums::TradeSellResult)["fail"].Items().size(), 1u) << sold.Dump();
    EXPECT_TRUE(Sells().empty());
}

TEST_F(MarketTest, AFilterOfCardsOnSaleThatIsNotANumberIsAMalformedRequest) {
    // A well-formed query comes first, to show that the refusals below are due to the values and
    // not to the route or the names of its parameters.
    EXPECT_EQ(Sandbox.Ask("GET /trade/orders?classids=1,2&grade=3&limit=5", user)["result"], Json(true));
    // The faulty part stands in different places: a whole word, one entry of a list, letters after
    // a digit and an exponent. A reader that stops at the first character it does not know would
    // take "5x" as 5 and "9e9" as 9.
    for (const char* query : {"classids=abc", "classids=1,x", "grade=two", "limit=5x", "ovr_min=9e9"})
        EXPECT_EQ(Sandbox.Ask("GET /trade/orders?" + std::string(query), user)["code"], Json(Refusal::BadRequestCode))
            << query;
}

/// Reading a number takes time by the square of its length, and the server answers one request at a time.
TEST_F(MarketTest, ANumberLongerThanAnyAmountIsRefusedUnread) {
    const std::string digits(70, '7');
    // Writes the JSON by hand, because the value must be able to appear as a bare number, as a
    // string or as a string with spaces in it. The caller supplies the quotes where they are
    // wanted.
    const auto body = [&](const std::string& key, const std::string& value) {
        return R"({"spid":)" + std::to_string(Spid) + R"(,"grade":2,"count":1,")" + key + R"(":)" + value + "}";
    };
    for (const auto& [target, text] : {std::pair{"/trade/buy", body("price", '"' + digits + '"')},
                                       std::pair{"/trade/buy/bulk", body("price_max", digits)},
                                       std::pair{"/trade/buy/bulk", body("price_max", "\" " + digits + "\"")}}) {
        // The request is built directly so that the text reaches the server exactly as written,
        // which is why the authorization header has to be set here too.
        HttpRequest request{.Method = "POST", .Target = target, .Body = text};
        request.Headers["authorization"] = user.Authorization();
        EXPECT_EQ(Json::Parse(Sandbox.Ask(request).Body)["code"], Json(Refusal::BadRequestCode)) << text;
    }

    // Millions of digits, within the largest body, while another user asks for something.
    Tests::Wire huge(Sandbox.Port());
    // With work that grows by the square of the length, seven million digits would mean some 49
    // million million steps, far too long for anyone else to wait.
    const std::string hugeBody = body("price", '"' + std::string(7'000'000, '7') + '"');
    // Content-Length has to be the exact size of the body, or the server would wait for more bytes
    // or take the rest for another request.
    huge.Write("POST /trade/buy HTTP/1.1\r\nHost: x\r\nConnection: close\r\nAuthorization: " + user.Authorization() +
               "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(hugeBody.size()) + "\r\n\r\n" +
               hugeBody);
    // The second connection starts once the long request has been written, and its answer is read
    // first. If the server were busy with the digits, this read would be the one to stall.
    Tests::Wire other(Sandbox.Port());
    other.Get("/info/common");
    EXPECT_THAT(other.Read(), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_THAT(huge.Read(), testing::HasSubstr(std::to_string(Refusal::BadRequestCode)));
}

TEST_F(MarketTest, AnOrderAtTheBestCounterOfferFillsAtOnceAndABuyBelowWaitsForTheQueue) {
    const auto ask = Market::TraderLevels(Spid, 2, Sandbox.Now(), true).front().Price;
    const BigInteger before = Bp();

    const Json filled = Buy(Spid, 2, ask);
    const Json order = ResourceIn(filled, ResourceEnums::TradeBuyOrders);
    EXPECT_EQ(order["state"], Json(1));
    EXPECT_THAT(filled.Dump(), testing::HasSubstr("\"path\":\"$" + order["_id"].AsString() + "\""));
    // The buy is paid for in the same request, at the ask and without any fee on top.
    EXPECT_EQ(Bp(), before - ask);

    // One percent below the best ask. For a price of three significant digits that is between one
    // and ten steps: at 1'000'000 it is 10'000, a single step, and at 9'990'000 it is 99'900, just
    // under ten.
    const auto below = ask - Market::TraderLevels(Spid, 2, Sandbox.Now(), true).front().Price / 100;
    const Json placed = Buy(Spid, 2, below);
    const Json waiting = ResourceIn(placed, ResourceEnums::TradeBuyOrders);
    ASSERT_TRUE(waiting.IsObject()) << placed.Dump();
    EXPECT_EQ(waiting["state"], Json(0));
    EXPECT_EQ(Locked(), BigInteger(below));

    // Ten minutes cover the farthest case of ten steps at a minute each.
    Sandbox.AdvanceClock(10_min);
    const Json processed = Sandbox.Ask("POST /queue/process", user);
    EXPECT_THAT(processed.Dump(), testing::Not(testing::HasSubstr("\"Enqueue\"")));
    EXPECT_EQ(Buys().back().State, 1);
    // Once the order is met nothing is held for it any more, so the lock must be gone and not just
    // the state changed.
    EXPECT_EQ(Locked(), BigInteger());

    // A sale at the best bid is met at once too, and its reply takes the card.
    const std::int64_t bid = Market::TraderLevels(Spid, 2, Sandbox.Now(), false).front().Price;
    Server::Player card;
    Sandbox.Run([&](Backend& host) {
        // The card is copied out of the server, because the sale below takes it from the account
        // and the copy is still needed to see whether the reply removes it.
        card = *Cards::Grant(host, Me(host), {.Spid = Spid, .Grade = 2, .State = Cards::Reserve});
    });
    const Json sold = Sell(card.Id, bid);
    ASSERT_EQ(Sells().size(), 1U) << sold.Dump();
    EXPECT_EQ(Sells().back().State, 1);
    EXPECT_EQ(Sells().back().ContractPrice, bid);
    EXPECT_FALSE(IsStillHeld(sold, card));
}

/// An order is met a minute for each price step it lies away, a part of a step counting as a whole one: a sale half a
/// step above the best bid, met at once, would be a sale above every buyer without the wait.
TEST_F(MarketTest, AnOrderBetweenTwoPriceStepsWaitsForTheWholeStep) {
    const std::int64_t bid = Market::TraderLevels(Spid, 2, Sandbox.Now(), false).front().Price;
    const std::int64_t unit = Market::Unit(bid);
    // The third case below waits for two steps, so the market has to meet orders at least that far
    // from this bid.
    ASSERT_GE(Market::FarthestMet(bid), 2);
    // With a bid of 1'230'000 the step is 10'000, and the sales ask 1'235'000, 1'240'000 and
    // 1'245'000. They lie half a step, one step and one and a half steps above, which makes one,
    // one and two minutes.
    for (const auto& [above, minutes] : {std::pair{unit / 2, 1}, {unit, 1}, {unit + unit / 2, 2}}) {
        SCOPED_TRACE(above);
        Server::Player card;
        Sandbox.Run([&](Backend& host) {
            card = *Cards::Grant(host, Me(host), {.Spid = Spid, .Grade = 2, .State = Cards::Reserve});
        });
        Sell(card.Id, bid + above);
        // The queue is asked one second before the time and again exactly on it, so a wait that is
        // too short fails the first check and one that is too long fails the second.
        Sandbox.AdvanceClock(Market::FillStep * minutes - 1_s);
        Sandbox.Ask("POST /queue/process", user);
        EXPECT_EQ(Sells().back().State, 0) << "met before its time";
        Sandbox.AdvanceClock(1_s);
        Sandbox.Ask("POST /queue/process", user);
        ASSERT_EQ(Sells().back().State, 1);
        // The sale is closed at the price that the user asked, not at the lower bid it started
        // from.
        EXPECT_EQ(Sells().back().ContractPrice, bid + above);
    }
}

/// A buy placed for an agent's request meets the book as any other: at the lower limit it waits, and holds its price,
/// where meeting it at once would have bought below every seller and sold back at the best bid for a profit.
TEST_F(MarketTest, WhereAPurchaseStartedLetsNoBuyerSkipTheBook) {
    constexpr std::int64_t AgentSource = 6;
    const auto [lower, upper] = Market::Limits(Spid, 2);
    const BigInteger before = Bp();
    const Json placed =
        Sandbox.Ask("POST /trade/buy", user,
                    {{"spid", Spid}, {"grade", 2}, {"price", std::to_string(lower)}, {"purchase_source", AgentSource}});
    ASSERT_EQ(Buys().size(), 1u) << placed.Dump();
    EXPECT_EQ(Buys().back().State, 0) << "met below every seller";
    // The price leaves the free BP when the order is placed and is locked in the same amount, so a
    // waiting buy cannot be paid for twice with the same money.
    EXPECT_EQ(Bp(), before - BigInteger(lower));
    EXPECT_EQ(Locked(), BigInteger(lower));
    // A buy that still waits has no card to hand over, so collecting it must be refused.
    const Json collected = Sandbox.Ask("PUT /trade/bought", user, {{"orderids", Json::Array{Buys().back().Id}}});
    EXPECT_FALSE(collected["result"].AsBool()) << collected.Dump();

    // The second buy offers the upper limit. It pays the best seller's ask all the same, so the
    // limit is what the user is ready to pay and not what the deal costs.
    const std::int64_t ask = Market::TraderLevels(Spid, 2, Sandbox.Now(), true).front().Price;
    Sandbox.Ask("POST /trade/buy", user,
                {{"spid", Spid}, {"grade", 2}, {"price", std::to_string(upper)}, {"purchase_source", AgentSource}});
    ASSERT_EQ(Buys().size(), 2u);
    EXPECT_EQ(Buys().back().State, 1);
    EXPECT_EQ(Buys().back().ContractPrice, ask) << "met at the best seller's price, as any buy";
}

/// The market meets a waiting sale whenever the account next changes something or loads itself, and an expired one
/// listed again at the bid at once: whatever met it must tell the client that the card has gone, or the client goes on
/// showing a card that the account no longer owns. A look at the orders meets none, since the client does not ask
/// again for a look whose answer it lost: it asks for the queue's changes instead.
TEST_F(MarketTest, ACardSoldLaterLeavesTheClientWithTheReplyThatMetItsOrder) {
    const auto grant = [&] {
        Server::Player card;
        Sandbox.Run([&](Backend& host) {
            card = *Cards::Grant(host, Me(host), {.Spid = Spid, .Grade = 2, .State = Cards::Reserve});
        });
        return card;
    };
    // Checks on the way that the sale waits and that its reply leaves the card with the client.
    // Without this, a later check that the card has gone would prove nothing about the reply that
    // met the order.
    const auto sell = [&](const Server::Player& card, std::int64_t price) {
        const Json listed = Sell(card.Id, price);
        EXPECT_EQ(Sells().back().State, 0) << listed.Dump();
        EXPECT_TRUE(IsStillHeld(listed, card));
    };
    // Works on the newest sale; ordertype 0 stands for a sale here, as 1 does for a buy in the
    // other tests.
    const auto reorder = [&](std::int64_t price) {
        return Sandbox.Ask(
            "PUT /trade/reorder", user,
            {{"orderid", Sells().back().Id}, {"spid", Spid}, {"ordertype", 0}, {"price", std::to_string(price)}});
    };
    const std::int64_t bid = Market::TraderLevels(Spid, 2, Sandbox.Now(), false).front().Price;
    // A step above the best bid: the market meets it a minute later.
    const std::int64_t waiting = Market::RoundDown(bid + bid / 100);
    {
        const Server::Player card = grant();
        sell(card, waiting);
        Sandbox.AdvanceClock(10_min);
        // The minute has long passed, yet the look leaves the sale at state 0 and just announces
        // the pending change. The request for the queue after it is the one that meets the sale
        // and takes the card.
        const Json looked = Sandbox.Ask("GET /trade/myorders", user);
        EXPECT_THAT(looked.Dump(), testing::HasSubstr("\"Enqueue\""));
        EXPECT_EQ(Sells().back().State, 0);
        const Json processed = Sandbox.Ask("POST /queue/process", user);
        ASSERT_EQ(Sells().back().State, 1);
        EXPECT_FALSE(IsStillHeld(processed, card));
        EXPECT_THAT(Sandbox.Ask("GET /trade/myorders", user).Dump(), testing::Not(testing::HasSubstr("\"Enqueue\"")));
    }
    // Each route gets its own card and sale, and each must both meet the order and name the lost
    // card in its own reply. A relisting finds the order already met by the clock, so it too has
    // to report the sale.
    for (const std::string route : {"POST /queue/process", "GET /account", "PUT /trade/reorder"}) {
        SCOPED_TRACE(route);
        const Server::Player card = grant();
        sell(card, waiting);
        Sandbox.AdvanceClock(10_min);
        const Json reply = route == "PUT /trade/reorder" ? reorder(waiting) : Sandbox.Ask(route, user);
        ASSERT_EQ(Sells().back().State, 1) << reply.Dump();
        EXPECT_FALSE(IsStillHeld(reply, card));
    }

    const Server::Player card = grant();
    // At the upper limit the sale is too far away to be met, so it is still unsold after 25 hours,
    // when it has expired. Listed again at the lower limit, it is met within the same request.
    sell(card, Market::Limits(Spid, 2).second);
    Sandbox.AdvanceClock(25_h);
    const Json relisted = reorder(Market::Limits(Spid, 2).first);
    ASSERT_EQ(Sells().back().State, 1) << relisted.Dump();
    EXPECT_FALSE(IsStillHeld(relisted, card));
}

/// An order that the market has met is a deal, whether or not the queue has told the client yet: a cancel that comes
/// after its time finds it met, or a client could wait to see where the market went and then take back the deal.
TEST_F(MarketTest, ACancelAfterTheMarketMetTheOrderFindsItMet) {
    const std::int64_t ask = Market::TraderLevels(Spid, 2, Sandbox.Now(), true).front().Price;
    const std::int64_t bid = Market::TraderLevels(Spid, 2, Sandbox.Now(), false).front().Price;
    // A step from the best counter-offer: the market meets each a minute later.
    const std::int64_t buyPrice = Market::RoundDown(ask - ask / 100);
    const std::int64_t sellPrice = Market::RoundDown(bid + bid / 100);
    Server::Player card;
    Sandbox.Run([&](Backend& host) {
        card = *Cards::Grant(host, Me(host), {.Spid = Spid, .Grade = 2, .State = Cards::Reserve});
    });
    Buy(Spid, 2, buyPrice);
    Sell(card.Id, sellPrice);
    ASSERT_EQ(Buys().back().State, 0);
    ASSERT_EQ(Sells().back().State, 0);
    // Taken after the buy was placed, so its price has already left the free BP. A cancel that
    // gave the money back would raise the balance above this value.
    const BigInteger before = Bp();
    // No request is sent after the clock moves, so the orders are still stored as waiting when the
    // cancel arrives. The cancel itself has to let the market catch up first.
    Sandbox.AdvanceClock(10_min);

    const auto cancel = [&](const std::string& id, int kind) {
        return Sandbox.Ask("PUT /trade/cancel", user,
                           {{"order_infos", Json::Array{{{"orderid", id}, {"spid", Spid}}}}, {"ordertype", kind}});
    };
    // Kind 1 names buys and 0 sales. The request is answered normally but with a success count of
    // 0, which is how an order that could not be cancelled is told apart from a bad request.
    const Json buyCancelled = cancel(Buys().back().Id, 1);
    EXPECT_EQ(ResourceIn(buyCancelled, ResourceEnums::TradeCancelResult)["success"], Json(0)) << buyCancelled.Dump();
    ASSERT_EQ(Buys().size(), 1U) << "the met buy was cancelled";
    EXPECT_EQ(Buys().back().State, 1);
    EXPECT_EQ(Bp(), before) << "the BP of a met buy stays spent";

    const Json sellCancelled = cancel(Sells().back().Id, 0);
    EXPECT_EQ(ResourceIn(sellCancelled, ResourceEnums::TradeCancelResult)["success"], Json(0)) << sellCancelled.Dump();
    ASSERT_EQ(Sells().size(), 1U) << "the met sale was cancelled";
    EXPECT_EQ(Sells().back().State, 1);
    // The first cancel met both orders, and its reply told the client that the sale's card had gone.
    EXPECT_FALSE(IsStillHeld(buyCancelled, card));
    EXPECT_THAT(ReserveCards(), testing::Not(testing::Contains(card.Id)));
}

TEST_F(MarketTest, AnOrderFarFromTheMarketExpiresAndCanBeListedAgainOrCancelled) {
    const auto [lower, upper] = Market::Limits(Spid, 1);
    Buy(Spid, 1, lower);
    const std::string id = Buys().front().Id;
    const Json early =
        Sandbox.Ask("PUT /trade/reorder", user,
                    {{"orderid", id}, {"spid", Spid}, {"ordertype", 1}, {"price", std::to_string(lower)}});
    EXPECT_EQ(ResourceIn(early, ResourceEnums::TradeReorderResult)["success"], Json(0)) << "it has not expired yet";

    Sandbox.AdvanceClock(25_h);
    const BigInteger before = Bp();
    // One price step above the upper limit is the smallest price that must be refused. The order
    // keeps its old price, so a refused relisting changes nothing.
    const Json outside = Sandbox.Ask(
        "PUT /trade/reorder", user,
        {{"orderid", id}, {"spid", Spid}, {"ordertype", 1}, {"price", std::to_string(upper + Market::Unit(upper))}});
    EXPECT_FALSE(outside["result"].AsBool()) << "listed again above the player's limits";
    EXPECT_EQ(Buys().front().Price, lower);
    // Halfway between the limits, with the added part cut to a multiple of ten. For limits of
    // 1'000 and 2'005 the half is 502, cut to 500, which gives 1'500.
    const auto higher = lower + (upper - lower) / 2 / 10 * 10;
    const Json relisted =
        Sandbox.Ask("PUT /trade/reorder", user,
                    {{"orderid", id}, {"spid", Spid}, {"ordertype", 1}, {"price", std::to_string(higher)}});
    EXPECT_EQ(ResourceIn(relisted, ResourceEnums::TradeReorderResult)["success"], Json(1));
    // Before the relisting, the old price was held outside the free BP. With 1'000 BP free, an old
    // price of 100 and a new one of 150, the free part falls to 950 while 150 are locked, and
    // 1'100 is the 1'000 from before plus the old 100.
    EXPECT_EQ(Bp() + Locked(), before + lower);

    const BigInteger held = Bp() + Locked();
    const Json cancelled = Sandbox.Ask(
        "PUT /trade/cancel", user, {{"order_infos", Json::Array{{{"orderid", id}, {"spid", Spid}}}}, {"ordertype", 1}});
    // The new price may have been met before the cancel came, so both outcomes are allowed. What
    // counts is that the reply agrees with the list, and that a true cancel moves the BP back
    // without changing the total.
    if (!Buys().empty()) {
        EXPECT_EQ(ResourceIn(cancelled, ResourceEnums::TradeCancelResult)["success"], Json(0)) << "filled meanwhile";
    } else {
        EXPECT_EQ(ResourceIn(cancelled, ResourceEnums::TradeCancelResult)["success"], Json(1));
        EXPECT_EQ(Bp(), held);
    }
}

/// A transfer coupon takes its share off the fee of the one sale that it is collected with, and is spent on it.
TEST_F(MarketTest, ACouponLowersTheFeeOfOneSaleAndIsSpentOnIt) {
    const std::int64_t bid = Market::TraderLevels(Spid, 2, Sandbox.Now(), false).front().Price;
    std::string coupon;
    std::vector<std::string> sales;
    // A new account holds one.
    Sandbox.Run([&](Backend& host) {
        for (const auto& item : Me(host).Read<Items::Inventory>().Items)
            if (item->Itemcode == Items::Codes::TransferCoupon && item->Count == 1)
                coupon = item->Id;
    });
    ASSERT_FALSE(coupon.empty());
    // Two sales are met at the same bid: one to spend the coupon on, and one to try it again
    // afterwards.
    for (int sale = 0; sale < 2; ++sale) {
        Server::Player card;
        Sandbox.Run([&](Backend& host) {
            card = *Cards::Grant(host, Me(host), {.Spid = Spid, .Grade = 2, .State = Cards::Reserve});
        });
        Sell(card.Id, bid);
        ASSERT_EQ(Sells().back().State, 1);
        sales.push_back(Sells().back().Id);
    }
    // The coupon is captured by reference, so the calls after its id is replaced further down send
    // the new one.
    const auto collect = [&](const std::string& sale) {
        return Sandbox.Ask("PUT /trade/sold", user,
                           {{"orders", Json::Array{{{"id", sale}, {"coupon_itemid", coupon}}}}});
    };
    const std::int64_t fee = Market::Fee(bid);
    // The coupon takes three tenths of the fee, at most 1'000'000. A fee of 500'000 is lowered by
    // 150'000, while one of 5'000'000 would give 1'500'000 and is held at the cap.
    const std::int64_t discount = std::min<std::int64_t>(fee * 3 / 10, 1'000'000);
    ASSERT_GT(discount, 0);

    // The previews show what the collection then pays.
    const auto preview = [&](const std::string& route, const Json& order) {
        const Json reply = Sandbox.Ask(route, user, {{"orders", Json::Array{order}}});
        for (const Json& record : reply["resources"].Items())
            if (record["resource"] == Json("TradePreviewOrders"))
                return record["body"]["orders"][0];
        return Json();
    };
    const Json plain = preview("POST /trade/sold/preview", {{"id", sales[0]}});
    EXPECT_EQ(plain["fee"], Json(fee)) << plain.Dump();
    EXPECT_EQ(plain["contract_price"], Json(bid));
    const Json lowered =
        preview("POST /trade/sold/preview/coupon",
                {{"id", sales[0]}, {"coupon_item_codes", Json::Array{Json(Items::Codes::TransferCoupon)}}});
    EXPECT_EQ(lowered["discount"]["coupons"][0]["value"], Json(discount)) << lowered.Dump();

    const BigInteger before = Bp();
    const Json first = collect(sales[0]);
    ASSERT_TRUE(first["result"].AsBool()) << first.Dump();
    // The fee is charged on the contract price and the discount given back on top. A sale at
    // 1'000'000 with a fee of 400'000 and a discount of 120'000 would pay 720'000.
    EXPECT_EQ(Bp(), before + bid - fee + discount);
    const auto coupons = [&] {
        std::int64_t held = 0;
        Sandbox.Run([&](Backend& host) {
            for (const auto& item : Me(host).Read<Items::Inventory>().Items)
                held += item->Itemcode == Items::Codes::TransferCoupon ? item->Count : 0;
        });
        return held;
    };
    EXPECT_EQ(coupons(), 0);

    const BigInteger after = Bp();
    // Naming a coupon that is gone refuses the collection. It does not quietly fall back to the
    // full fee, so the user can still collect the sale with other terms.
    EXPECT_FALSE(collect(sales[1])["result"].AsBool()) << "the coupon was spent";
    // Nor does one that has expired lower a fee.
    Sandbox.Run([&](Backend& host) {
        Items::Give(host, Me(host), Items::Codes::TransferCoupon, 1);
        for (const auto& item : Me(host).Edit<Items::Inventory>().Items)
            if (item->Itemcode == Items::Codes::TransferCoupon) {
                // One second before the server's present time is enough to count as expired. The
                // coupon is still in the inventory, so it is its date and not its absence that has
                // to be noticed.
                item->ExpireAt = host.Now() - 1_s;
                coupon = item->Id;
            }
    });
    EXPECT_FALSE(collect(sales[1])["result"].AsBool()) << "the coupon has expired";
    EXPECT_EQ(Bp(), after);
    // Of the two sales the first left the list when it was collected, and the second is still
    // there after two refusals.
    EXPECT_EQ(Sells().size(), 1U) << "the sale waits to be collected";
    std::vector<std::string> faults;
    // The audit goes over the account's own records and lists what does not add up, so it can
    // notice a wrong entry that the balance checks above would miss.
    Sandbox.Run([&](Backend& host) { faults = Ledger::Audit(Me(host)); });
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// A VIP member's grade takes its share off every sale's fee as the proceeds are collected: the previews show it, the
/// collection pays it, and a coupon takes its share of what is left, so that the two never pass the fee. The grade is
/// the server's to know, whatever level the request names; the top VIP grade and the top mobile grade add up, as the
/// VIP boost page sums them, and a lower grade held beside a higher one adds nothing.
TEST_F(MarketTest, AVipMembersGradeLowersTheFeeOfEverySaleCollected) {
    const std::int64_t bid = Market::TraderLevels(Spid, 2, Sandbox.Now(), false).front().Price;
    const std::int64_t fee = Market::Fee(bid);
    const auto sell = [&] {
        Server::Player card;
        Sandbox.Run([&](Backend& host) {
            card = *Cards::Grant(host, Me(host), {.Spid = Spid, .Grade = 2, .State = Cards::Reserve});
        });
        Sell(card.Id, bid);
        return Sells().back().Id;
    };
    const auto preview = [&](const std::string& route, const Json& order) {
        // Names VIP level 0, while the collection below names 4. Neither is what the account holds
        // in most cases, so a server that believed the request would give the wrong discount in
        // one of the two.
        const Json reply = Sandbox.Ask(route, user, {{"orders", Json::Array{order}}, {"viplevel", 0}});
        for (const Json& record : reply["resources"].Items())
            if (record["resource"] == Json("TradePreviewOrders"))
                return record["body"]["orders"][0];
        return Json();
    };
    // Adds a grade that runs for one more day. Grades given before stay in place, so the cases
    // below build on each other and their order matters.
    const auto hold = [&](bool mobile, const std::string& grade) {
        Sandbox.Run([&](Backend& host) {
            auto& record = Me(host).Edit<Profile>().Record;
            (mobile ? record.Mvip : record.Vip).insert_or_assign(grade, host.Now().AddDays(1));
        });
    };

    struct Case {
        const char* Held;
        std::vector<std::pair<bool, std::string>> Grades;
        std::int64_t VipDiscount;
    };
    // The grades add up from case to case. With a fee of 1'000'000 the discounts are 50'000, then
    // 150'000 with grade 2, then 250'000 with grade 4. Adding grade 2 to grade 4 as well would
    // give 350'000 in the last case.
    const std::vector<Case> cases = {
        {"no grade", {}, 0},
        {"the mobile grade", {{true, "201"}}, fee * 5 / 100},
        {"the second grade beside the mobile one", {{false, "2"}}, fee * 15 / 100},
        {"the top grade beside the second and the mobile one", {{false, "4"}}, fee * 25 / 100},
    };
    for (const Case& held : cases) {
        SCOPED_TRACE(held.Held);
        for (const auto& [mobile, grade] : held.Grades)
            hold(mobile, grade);
        const std::string sale = sell();
        ASSERT_EQ(Sells().back().State, 1);
        const Json plain = preview("POST /trade/sold/preview", {{"id", sale}});
        EXPECT_EQ(plain["fee"], Json(fee)) << plain.Dump();
        EXPECT_EQ(plain["discount"]["vip"], Json(held.VipDiscount)) << plain.Dump();
        const BigInteger before = Bp();
        const Json collected =
            Sandbox.Ask("PUT /trade/sold", user, {{"orders", Json::Array{{{"id", sale}}}}, {"viplevel", 4}});
        ASSERT_TRUE(collected["result"].AsBool()) << collected.Dump();
        // Collecting pays the same discount that the preview has just shown, so the two
        // calculations cannot drift apart.
        EXPECT_EQ(Bp(), before + bid - fee + held.VipDiscount);
    }

    // The top grade and the coupon that a new account holds, on one sale.
    std::string coupon;
    Sandbox.Run([&](Backend& host) {
        for (const auto& item : Me(host).Read<Items::Inventory>().Items)
            if (item->Itemcode == Items::Codes::TransferCoupon)
                coupon = item->Id;
    });
    ASSERT_FALSE(coupon.empty());
    const std::string sale = sell();
    const std::int64_t vip = fee * 25 / 100;
    // The coupon's share is taken from what the VIP grade leaves. For a fee of 1'000'000 that is
    // 750'000, so the coupon gives 225'000 and not 300'000, and both together take off 475'000.
    const std::int64_t share = std::min<std::int64_t>((fee - vip) * 3 / 10, 1'000'000);
    const Json lowered =
        preview("POST /trade/sold/preview/coupon",
                {{"id", sale}, {"coupon_item_codes", Json::Array{Json(Items::Codes::TransferCoupon)}}});
    EXPECT_EQ(lowered["discount"]["vip"], Json(vip)) << lowered.Dump();
    EXPECT_EQ(lowered["discount"]["coupons"][0]["value"], Json(share)) << lowered.Dump();
    const BigInteger before = Bp();
    Sandbox.Ask("PUT /trade/sold", user, {{"orders", Json::Array{{{"id", sale}, {"coupon_itemid", coupon}}}}});
    EXPECT_EQ(Bp(), before + bid - fee + vip + share);

    std::vector<std::string> faults;
    Sandbox.Run([&](Backend& host) { faults = Ledger::Audit(Me(host)); });
    EXPECT_THAT(faults, testing::IsEmpty());
}

// Whatever the user does, BP is only ever spent on what was bought and earned by what was sold, less the fee; and all
// of it is still there after a restart.
TEST_F(MarketTest, NoSequenceOfTradesLosesOrMakesMoney) {
    // Four cards of each of three players give the sales something to work with before any buy has
    // been collected.
    Sandbox.Run([&](Backend& host) {
        for (const std::int64_t spid : {TradedSpid(0), TradedSpid(1), TradedSpid(2)})
            for (int copy = 0; copy < 4; ++copy)
                Cards::Grant(host, Me(host), {.Spid = spid, .Grade = 2, .State = Cards::Reserve});
    });
    const BigInteger start = Bp() + Locked();
    BigInteger spent;
    BigInteger earned;
    // Remembers the ids of the buys already added to the spending, because a met buy stays on the
    // list until it is collected and would otherwise be counted at every step.
    std::set<std::string> counted;
    // Adds the contract price and not the offered one, since a buy may be met at a cheaper ask
    // than the user was ready to pay.
    const auto countFilledBuys = [&] {
        for (const auto& order : Buys())
            if (order.State == 1 && counted.insert(order.Id).second)
                spent += order.ContractPrice.value();
    };

    // The fixed seed makes each run take the same steps, so a failure at a given step can be
    // repeated.
    Random dice(7);
    for (int step = 0; step < 120; ++step) {
        const int choice = dice.Range(0, 7);
        const std::int64_t spid = TradedSpid(static_cast<std::size_t>(dice.Range(0, 3)));
        const std::int64_t grade = dice.Range(1, 4);
        const auto [lower, upper] = Market::Limits(spid, grade);
        // Cuts the drawn amount to three significant digits: for 12'345 the unit grows to 100 and
        // the result is 12'300. Cutting may fall below the lower limit, so the limit is used
        // instead in that case.
        const auto price = [&](std::int64_t low, std::int64_t high) {
            const auto raw = static_cast<std::int64_t>(dice.Range(static_cast<double>(low), static_cast<double>(high)));
            std::int64_t unit = 1;
            for (std::int64_t rest = raw; rest >= 1000; rest /= 10)
                unit *= 10;
            return std::max(raw / unit * unit, low);
        };
        if (choice == 0) {
            Buy(spid, grade, price(lower, upper));
        } else if (choice == 1 && !ReserveCards().empty()) {
            const std::string card = ReserveCards().front();
            // The limits are those of grade 2, the grade of the cards granted above. The server
            // may refuse the price for a card of another grade, and the balance has to hold after
            // a refusal as well.
            const auto [low, high] = Market::Limits(SpidOfCard(card), 2);
            Sandbox.Ask("POST /trade/sell", user,
                        {{"players", Json::Array{{{"playerid", card}, {"price", std::to_string(price(low, high))}}}},
                         {"order_place", 0},
                         {"sell_type", 0},
                         {"price_type", 1},
                         {"bundle_id", ""}});
        } else if (choice == 2 && !Buys().empty()) {
            // The upper end of the draw has to be excluded, since at() throws for an index equal
            // to the size.
            const auto order = Buys().at(dice.Range(0, static_cast<int>(Buys().size())));
            // Met buys are counted before the request, so that none can leave the list without its
            // price in the spending.
            countFilledBuys();
            Sandbox.Ask(
                "PUT /trade/cancel", user,
                {{"order_infos", Json::Array{{{"orderid", order.Id}, {"spid", order.Spid}}}}, {"ordertype", 1}});
        } else if (choice == 3 && !Sells().empty()) {
            const auto order = Sells().at(dice.Range(0, static_cast<int>(Sells().size())));
            Sandbox.Ask(
                "PUT /trade/cancel", user,
                {{"order_infos", Json::Array{{{"orderid", order.Id}, {"spid", order.Spid}}}}, {"ordertype", 0}});
        } else if (choice == 4) {
            // Goes over a copy of the list, so collecting a sale, which takes it off the server's
            // list, does not disturb the loop.
            for (const auto& order : Sells())
                if (order.State == 1) {
                    Sandbox.Ask("PUT /trade/sold", user, {{"orders", Json::Array{{{"id", order.Id}}}}});
                    // Proceeds count as earned when they are collected, not when the sale is met,
                    // because the BP reaches the account at that moment.
                    earned += order.ContractPrice.value() - Market::Fee(order.ContractPrice.value());
                }
        } else if (choice == 5) {
            countFilledBuys();
            std::vector<Json> ids;
            for (const auto& order : Buys())
                if (order.State == 1)
                    ids.emplace_back(order.Id);
            // Stops collecting at twenty cards in reserve, so that the run does not keep filling
            // up the account.
            if (!ids.empty() && ReserveCards().size() < 20)
                Sandbox.Ask("PUT /trade/bought", user, {{"orderids", Json::Array(ids.begin(), ids.end())}});
        } else {
            // Also reached when a choice above had nothing to act on. Waits of up to some five
            // hours add up over the steps, so that orders are met and others can grow old.
            Sandbox.AdvanceClock(TimeSpan::FromMinutes(dice.Range(1, 300)));
            Sandbox.Ask("POST /queue/process", user);
        }
        countFilledBuys();
        // From 100 BP, a waiting buy at 30 leaves 70 free and 30 locked, still 100. Met at 25, it
        // leaves 75 free, none locked and 25 spent, so both sides are 75. Checking after each step
        // names the request that broke the sum.
        ASSERT_EQ(Bp() + Locked(), start - spent + earned) << "after step " << step << ", choice " << choice;
    }
    // The sum would hold as well if every request had been refused, so this makes sure that buys
    // were met and sales paid.
    EXPECT_GT(counted.size(), 2U);
    EXPECT_GT(earned, BigInteger());

    const auto buys = Buys();
    const auto sells = Sells();
    const BigInteger bp = Bp();
    // The server starts again from what it has stored, so a change that was kept in memory but
    // never saved shows up in the comparisons below.
    Sandbox.Restart();
    EXPECT_EQ(Bp(), bp);
    EXPECT_EQ(Buys().size(), buys.size());
    EXPECT_EQ(Sells().size(), sells.size());
}

/// The routes that answer each order that they name take no more orders than the transfer list holds, and a preview of
/// coupons no more codes than the account holds coupons. The same sold order, or one coupon, named thousands of times
/// had an answer of megabytes built while nobody else was served.
TEST_F(MarketTest, ARequestNamesNoMoreOrdersThanTheListHoldsNorCouponsThanTheAccount) {
    // A small list keeps the requests at the limit short. It still holds more than the one sale
    // made here, since the same order is named several times.
    constexpr std::size_t Limit = 4;
    Sandbox.Run([&](Backend& host) { Market::SetListLimit(host, Limit); });
    std::string card;
    std::size_t coupons = 0;
    Sandbox.Run([&](Backend& host) {
        card = Cards::Grant(host, Me(host), {.Spid = Spid, .Grade = 2, .State = Cards::Reserve})->Id;
        // Counts the entries of the coupon group and not the pieces in each. Every item code in
        // the inventory must be in the table, as the result of FindItem is dereferenced.
        for (const auto& item : Me(host).Read<Items::Inventory>().Items)
            coupons += Tables::FindItem(item->Itemcode)->Group == 20 ? 1 : 0;
    });
    ASSERT_GT(coupons, 0U);
    ASSERT_TRUE(Sell(card, Market::BestBid(Spid, 2, Sandbox.Now()))["result"].AsBool());
    const std::string sale = Sells().back().Id;
    ASSERT_EQ(Sells().back().State, 1);

    // The round brackets matter: they make an array of count copies, where braces would make one
    // of two elements, the number and the order.
    const auto times = [](std::size_t count, const Json& order) { return Json(Json::Array(count, order)); };
    const auto withCoupons = [&](std::size_t count) {
        return Json{{"id", sale}, {"coupon_item_codes", times(count, Json(Items::Codes::TransferCoupon))}};
    };
    const Json sold{{"id", sale}};
    const Json cancelled{{"orderid", sale}, {"spid", Spid}};
    // Each route is tried exactly at its limit and one above it, which pins the limit from both
    // sides. The request with 10'000 orders stands for the sizes that made the answers so large.
    const struct {
        const char* Request;
        Json Body;
        bool Taken;
    } cases[] = {
        {"POST /trade/sold/preview", {{"orders", times(Limit, sold)}}, true},
        {"POST /trade/sold/preview", {{"orders", times(Limit + 1, sold)}}, false},
        {"POST /trade/sold/preview", {{"orders", times(10'000, sold)}}, false},
        {"POST /trade/sold/preview/coupon", {{"orders", times(Limit, withCoupons(coupons))}}, true},
        {"POST /trade/sold/preview/coupon", {{"orders", times(1, withCoupons(coupons + 1))}}, false},
        {"POST /trade/sold/preview/coupon", {{"orders", times(Limit + 1, withCoupons(1))}}, false},
        // A cancel that is taken answers each order that it could not cancel.
        {"PUT /trade/cancel", {{"order_infos", times(Limit, cancelled)}, {"ordertype", 1}}, true},
        {"PUT /trade/cancel", {{"order_infos", times(Limit + 1, cancelled)}, {"ordertype", 1}}, false},
    };
    for (const auto& [request, body, taken] : cases)
        EXPECT_EQ(Sandbox.Ask(request, user, body)["result"], Json(taken)) << request << " " << body.Dump().size();
    // The cancels name the sale as a buy, with ordertype 1, so the one that is taken finds no such
    // order. The sale must come through all requests unchanged.
    EXPECT_EQ(Sells().back().State, 1) << "the sale waits to be collected";
}

} // namespace
} // namespace VEXO::Sandbox
