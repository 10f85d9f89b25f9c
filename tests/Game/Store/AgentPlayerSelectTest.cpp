/*
 * Exercises the rules and flows by which cards are picked and bought for an agent's request. The
 * rule tests call static functions with tables of cases, without a registry or an account. The
 * flow tests share a fixture that registers stores and flows, signs in, and then drives the game
 * by dispatching actions and answering the popups these open. Results are read from the stores,
 * from the opened popups and from the requests the sandbox server recorded. A buy has a fixed
 * order: dispatch the request, confirm the buy popup, answer the completion popup, let the flow
 * run on, and only then look at the receipt and the callback.
 */
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupFlow.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentBulkPurchasePlayersTab.h"
#include "Game/UI/Popups/AgentSystem/AgentOvrMinMaxIntInputPopup.h"
#include "Game/UI/Popups/AgentSystem/AgentPriceInputDisplay.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/ClubTest.h"

namespace VEXO::Game {

namespace {

TEST(AgentPlayerSelectRules, ThePriceFieldGroupsItsDigitsItselfAndLeavesTheBlockToTheUnits) {
    using UI::AgentPriceInputDisplay;
    // The field keeps the commas of the whole number and drops only the text of the block, so its
    // last group may be short: 3,500,000,000 without "00,000,000" leaves "3,5". Zero gives an
    // empty field, not "0". The last price, 9,223,372,036,800,000,000, is just under the 64-bit
    // maximum of 9,223,372,036,854,775,807.
    const struct {
        std::int64_t Price;
        const char* Field;
    } cases[] = {
        {100'000'000, "1"},
        {300'000'000, "3"},
        {3'500'000'000, "3,5"},
        {12'300'000'000, "12,3"},
        {0, ""},
        {92'233'720'368'00'000'000, "9,223,372,036,8"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AgentPriceInputDisplay::FieldTextOf(BigInteger(each.Price), "00,000,000"), each.Field) << each.Price;
    // The way back: field and block join to "3,500,000,000", and removing the commas gives plain
    // digits. This works only because the field's commas already stand where the whole number
    // needs them.
    EXPECT_EQ(AgentPriceInputDisplay::FormattedToDigitsPrice("3,5" + std::string("00,000,000")), "3500000000");
}

TEST(AgentPlayerSelectRules, ABulkPurchaseNamesItsFirstShortfall) {
    // Two copies are wanted in each case, so the total is 200,000,000 and 199,999,999 is one
    // short. The cases fix an order of checks: a missing card is named even when money, slots and
    // reserve are all at zero, and missing money is named before full slots.
    const BigInteger price(100'000'000);
    const struct {
        const char* Case;
        bool HasPlayers;
        std::int64_t Money;
        std::int64_t TradeSlots;
        std::int64_t ReservePlaces;
        std::optional<std::string> Warning;
    } cases[] = {
        {"no card found, whatever the money", false, 0, 0, 0, "M_AGENT_GROWTH_UX_FILTER_020"},
        {"too little money before full slots", true, 199'999'999, 0, 0, "M_TRANSFER_MARKET_TRADEPOPUP_WARNING_BP"},
        {"trade slots", true, 200'000'000, 1, 5, "M_TRANSFER_MARKET_TRADEPOPUP_WARNING_BUYCOUNT"},
        {"reserve", true, 200'000'000, 2, 1, "M_TRANSFER_MARKET_TRADEPOPUP_ERROR_PLAYERMAX"},
        {"everything exactly enough", true, 200'000'000, 2, 2, std::nullopt},
    };
    // The total is passed already multiplied by the two copies, while trade slots and reserve
    // places are each measured against the count given last. Having exactly enough of everything
    // yields no warning.
    for (const auto& each : cases)
        EXPECT_EQ(UI::BulkPurchaseWarning(each.HasPlayers, BigInteger(each.Money), price * BigInteger(2),
                                          each.TradeSlots, each.ReservePlaces, 2),
                  each.Warning)
            << each.Case;
}

TEST(AgentPlayerSelectRules, AnOvrBoundIsKeptWithinItsLimitsAndTheLowerWins) {
    // The arguments are the value, the lower limit and the upper limit.
    EXPECT_EQ(UI::ClampBound(30, 40, 200), 40);
    EXPECT_EQ(UI::ClampBound(250, 40, 200), 200);
    EXPECT_EQ(UI::ClampBound(80, 90, 200), 90);
    // Here the limits cross, with 90 as the lower and 80 as the upper. The result is the lower
    // limit, a case that std::clamp leaves undefined, so it can't simply replace this function.
    EXPECT_EQ(UI::ClampBound(120, 90, 80), 90);
}

TEST(AgentPlayerSelectRules, ASpecialRequestTakesOnlyTheBoundStateItNames) {
    // The one card that all the conditions are tried on: bound, grade 3, with an empty database
    // row.
    const auto card = RefOf(
        PlayerExpanded{.ServerPlayer = RefOf(Server::Player{.Id = "c", .Spid = 101000001, .Grade = 3, .Bound = true}),
                       .DatabasePlayer = RefOf(SQLite::PlayerLp{})});
    // The bound flag has three states. An empty optional says nothing about binding, which is
    // different from asking for an unbound card.
    const auto condition = [](std::optional<bool> bound, std::vector<Ref<Server::RequestPlayerAttribute>> attributes) {
        return Server::RequestPlayerCondition{.Bound = bound, .Attributes = std::move(attributes)};
    };
    const auto attribute = [](std::string key, std::optional<std::int64_t> min, std::optional<std::int64_t> max) {
        return RefOf(Server::RequestPlayerAttribute{.Attribute = std::move(key), .Min = min, .Max = max});
    };
    const PlayerOvrCalculator calculator;
    // The category decides how an attribute is read. For Special, Min and Max form a range that
    // may be open at one end, so grade 3 passes 2 to 4 and fails a minimum of 4. For Exchange, a
    // lone Min is the exact value: a Min of 2 refuses the grade 3 card, though 3 lies above it. A
    // Special condition that leaves the bound state unsaid matches nothing here, not even this
    // bound card.
    const struct {
        const char* Case;
        Server::RequestPlayerCondition Condition;
        AgentCategoryType Category;
        bool Matches;
    } cases[] = {
        {"bound asked and given", condition(true, {}), AgentCategoryType::Special, true},
        {"unbound asked", condition(false, {}), AgentCategoryType::Special, false},
        {"nothing said", condition(std::nullopt, {}), AgentCategoryType::Special, false},
        {"grade within", condition(true, {attribute("grade", 2, 4)}), AgentCategoryType::Special, true},
        {"grade above", condition(true, {attribute("grade", 4, std::nullopt)}), AgentCategoryType::Special, false},
        {"exchange pairs spid and grade",
         condition(true, {attribute("spid", 101000001, {}), attribute("grade", 3, {})}), AgentCategoryType::Exchange,
         true},
        {"exchange of another grade", condition(true, {attribute("grade", 2, {})}), AgentCategoryType::Exchange, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AgentSystemHandler::IsMatchingPlayerAndConditions(*card, each.Condition, each.Category, nullptr,
                                                                    calculator),
                  each.Matches)
            << each.Case;
}

TEST(AgentPlayerSelectRules, TheSearchBoundsComeFromTheFirstAttributeOfTheirKey) {
    // "ovr" appears twice on purpose. The first entry has only a minimum, so a lookup that merged
    // the two would show up as a maximum of 95 or a minimum of 90.
    const Server::RequestPlayerCondition condition{
        .Attributes = {
            RefOf(Server::RequestPlayerAttribute{.Attribute = "ovr", .Min = 80}),
            RefOf(Server::RequestPlayerAttribute{.Attribute = "class", .Values = std::vector<std::int64_t>{101, 205}}),
            RefOf(Server::RequestPlayerAttribute{.Attribute = "ovr", .Min = 90, .Max = 95})}};
    // The second entry doesn't fill in the missing maximum, which stays open.
    EXPECT_EQ(AgentSystemHandler::GetOvrCondition(condition), AgentSystemHandler::Bounds(80, std::nullopt));
    // A key that no attribute carries gives bounds open at both ends.
    EXPECT_EQ(AgentSystemHandler::GetGradeCondition(condition), AgentSystemHandler::Bounds());
    EXPECT_EQ(AgentSystemHandler::GetClassesCondition(condition), (std::vector<std::int64_t>{101, 205}));
}

// The flow, against the sandbox's market.

class AgentPlayerSelectFlowTest : public Tests::ClubTest {
protected:
    // Stores and flows are registered before signing in, so they are already in place when the
    // session starts.
    AgentPlayerSelectFlowTest() {
        registry.RegisterStores<TransferMarketState, TransferMarketPriceState, AgentPlayerSelectPopupState,
                                PlayerExchangeState>();
        registry.RegisterFlows<TransferMarketFlow, AgentPlayerSelectPopupFlow>();
        SignIn();
    }

    const AgentPlayerSelectPopupState& Popup() const { return StateOf<AgentPlayerSelectPopupState>(); }

    /// A card of the market at a grade, as the buy tab lists it.
    Ref<PlayerExpanded> Offered(std::int64_t grade) {
        // The same card is taken for each grade, so tests that call this differ only in the grade
        // they ask for.
        const std::int64_t spid = Sandbox::World::Cards().at(321).Spid;
        // The slot for the result is shared with the coroutine, so it stays valid for as long as
        // either side still holds it.
        const auto card = std::make_shared<Ref<PlayerExpanded>>();
        // The lambda captures nothing and takes its inputs as parameters by value, because these
        // are copied into the coroutine's frame. Captures would live in the temporary lambda
        // object, which is gone at the end of this statement, while the coroutine may still be
        // suspended.
        [](std::shared_ptr<Ref<PlayerExpanded>> out, std::int64_t spid, std::int64_t grade) -> Task<> {
            // One pair of card and grade is asked for, so the first entry of the result is the
            // wanted card.
            const auto cards = co_await CreateExpandedDummyPlayersFromSpIds({{spid, grade}}, false);
            *out = cards.begin()->second;
        }(card, spid, grade)
                                                                                                   .Forget();
        // The task was started without being awaited, so it has to finish here before the slot is
        // read; until then the slot holds a null reference.
        Settle();
        return *card;
    }

    /// Confirms the market's buy popup for copies at a grade.
    void ConfirmBuy(int amount, std::int64_t grade, std::int64_t price) {
        // Needs the buy popup to be open, so an action that requests the purchase must come first.
        // The price is for one copy, and the grade may differ from the one the action named.
        TransferMarketPopUpBuyConfig::Result result;
        result.IsConfirmed = true;
        result.Amount = amount;
        result.Grade = static_cast<int>(grade);
        result.Price = BigInteger(price);
        Answer<TransferMarketPopUpBuyConfig>(result);
    }
};

TEST_F(AgentPlayerSelectFlowTest, TheReadyNotFoundAndClearActionsLeaveTheListAndItsRetryGrade) {
    const auto card = Offered(1);
    Do(PlayerSelectPopupBuyDataReadyAction{{card}});
    EXPECT_EQ(Popup().Players.size(), 1u);
    EXPECT_TRUE(Popup().RefreshedPlayers);
    // RetryGrade tells three outcomes apart: -1 when nothing was found, a positive number for the
    // grade worth searching again, and 0 when there is no result, as after clearing. Code that
    // waits for a search can therefore wait for any value but 0.
    Do(PlayerSelectPopupBuyDataNotFoundAction{});
    EXPECT_TRUE(Popup().Players.empty());
    EXPECT_EQ(Popup().RetryGrade, -1);
    Do(PlayerSelectPopupBuyDataNeedRetryAction{3});
    EXPECT_EQ(Popup().RetryGrade, 3);
    Do(PlayerSelectPopupClearDataAction{});
    EXPECT_EQ(Popup().RetryGrade, 0);
}

TEST_F(AgentPlayerSelectFlowTest, CopiesBoughtBesideAFailedOneAreReportedAtTheBoughtGradeAndReceived) {
    const auto card = Offered(1);
    // Differs from grade 1 in the action below, so the checks can tell whether the report and the
    // received card follow the player's choice in the popup or the original request.
    constexpr std::int64_t BoughtGrade = 3;
    const auto [lower, upper] = Sandbox::Market::Limits(card->SpId(), BoughtGrade);
    // The refusal is limited to one call, so of the three copies one fails and two are bought.
    server.Refuse("POST /trade/buy", Sandbox::Refusal::BadRequest("BUSY"), 1);
    Ref<PlayerExpanded> received;
    bool called = false;
    // The callback writes to locals by reference, so the flow has to reach it before the test
    // ends.
    Do(AgentPlayerSelectBuyPopUpRequestedAction{.Player = card, .Grade = 1, .PlayerReceiveCallback = [&](auto bought) {
                                                    called = true;
                                                    received = std::move(bought);
                                                }});
    // Bidding the upper limit puts the bid above the best seller's price, as is asserted below, so
    // each accepted copy is met at once.
    ConfirmBuy(3, BoughtGrade, upper);
    // Copies are bought one request at a time, which is what allows some to succeed while another
    // fails.
    ASSERT_EQ(server.Requests("POST /trade/buy").size(), 3u);

    const auto complete = screens.OpenedPopup<TransferMarketPopUpBuyCompleteConfig>();
    ASSERT_TRUE(complete) << "the two copies bought are reported";
    EXPECT_EQ(complete->Amount, 2);
    EXPECT_EQ(complete->Grade, BoughtGrade);
    const std::int64_t ask = Sandbox::Market::BestAsk(card->SpId(), BoughtGrade, server.Now());
    // Without a gap between the two prices, the next check couldn't tell the price paid from the
    // price offered.
    ASSERT_LT(ask, upper);
    EXPECT_EQ(complete->BpUsed, BigInteger(2 * ask)) << "each copy cost the best seller's price, not the one asked";
    Answer<TransferMarketPopUpBuyCompleteConfig>();
    Step(30);

    const auto receipts = server.Requests("PUT /trade/bought");
    // Both bought orders are received through a single request that lists two order ids.
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(ParseJson<Server::TransferMarketReceivePlayerRequest>(receipts.front().Body).Orderids.size(), 2u);
    ASSERT_TRUE(called);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->SpId(), card->SpId());
    EXPECT_EQ(received->Grade(), BoughtGrade);
    (void)lower;
}

TEST_F(AgentPlayerSelectFlowTest, ABuyWhoseCallsAllFailNeitherReportsNorCallsBack) {
    const auto card = Offered(1);
    // Given without a count, the refusal holds for both copies, unlike the single refused call in
    // the test above.
    server.Refuse("POST /trade/buy", Sandbox::Refusal::BadRequest("BUSY"));
    bool called = false;
    Do(AgentPlayerSelectBuyPopUpRequestedAction{
        .Player = card, .Grade = 1, .PlayerReceiveCallback = [&](const auto&) { called = true; }});
    ConfirmBuy(2, 1, Sandbox::Market::Limits(card->SpId(), 1).second);
    // The flow gets time to run on before the checks that nothing happened; checked too early,
    // they would pass merely because it had not got that far.
    Step(30);
    EXPECT_FALSE(screens.OpenedPopup<TransferMarketPopUpBuyCompleteConfig>());
    EXPECT_FALSE(called);
    EXPECT_TRUE(server.Requests("PUT /trade/bought").empty());
}

TEST_F(AgentPlayerSelectFlowTest, ASingleCopyIsReportedAsBoughtOrAsWaitingAndOnlyABoughtOneComesBack) {
    const auto card = Offered(1);
    const auto [lower, upper] = Sandbox::Market::Limits(card->SpId(), 1);
    ASSERT_LT(lower, Sandbox::Market::BestAsk(card->SpId(), 1, server.Now())) << "nobody sells at the lowest price";
    // The callback runs in both cases and only its argument differs: a card when the order was
    // met, null when it is still waiting on the market.
    const struct {
        const char* Case;
        std::int64_t Price;
        const char* Message;
        bool CalledBackWithACard;
    } cases[] = {
        {"met at once", upper, "M_TRANSFER_MARKET_BUY_POPUP_TITLE", true},
        {"left waiting on the market", lower, "M_TRANSFER_MARKET_REGISTER_BUY_INFO_SUCCESS", false},
    };
    const auto& texts = Core::ServiceLocator::Get<Localization>();
    // If both keys gave the same text, comparing the popup's message could not tell a purchase
    // from a waiting order.
    ASSERT_NE(texts.GetString(cases[0].Message), texts.GetString(cases[1].Message));
    for (const auto& each : cases) {
        // Declared inside the loop so that the waiting case doesn't inherit the card received in
        // the case before it.
        bool called = false;
        Ref<PlayerExpanded> received;
        Do(AgentPlayerSelectBuyPopUpRequestedAction{.Player = card, .Grade = 1, .PlayerReceiveCallback = [&](auto got) {
                                                        called = true;
                                                        received = std::move(got);
                                                    }});
        ConfirmBuy(1, 1, each.Price);
        const auto complete = screens.OpenedPopup<TransferMarketPopUpBuyCompleteConfig>();
        ASSERT_TRUE(complete) << each.Case;
        EXPECT_EQ(complete->Message, texts.GetString(each.Message)) << each.Case;
        Answer<TransferMarketPopUpBuyCompleteConfig>();
        Step(30);
        EXPECT_TRUE(called) << each.Case;
        EXPECT_EQ(received != nullptr, each.CalledBackWithACard) << each.Case;
    }
    // Comes from the waiting case, whose accepted order has no card to receive yet.
    TakeLogs("No ready to receive orders was found in buy api response");
}

TEST_F(AgentPlayerSelectFlowTest, BoughtCopiesAreReceivedOnlyAsFarAsTheReserveHasRoom) {
    // The reserve limits only what is received. All three copies are bought in both cases, and the
    // callback runs even when no card fits, with null.
    const struct {
        const char* Case;
        std::int64_t FreePlaces;
        const char* Title;
        std::size_t Received;
        bool CalledBackWithACard;
    } cases[] = {
        {"a full reserve takes none", 0, "$PLAYERCRAFT_BUTTON_MOVETOINVENTORY", 0, false},
        {"room for two of three", 2, "$M_AGENT_PLAYERPOPUP_GETPLAYER_TITLE", 2, true},
    };
    for (const auto& each : cases) {
        const auto card = Offered(1);
        // The limit is derived from the reserve as it is now, so the free places come out right
        // whatever the account holds. With 20 players in reserve, the limits would be 20 and 22.
        const auto reserve = PlayersHandler::GetReservePlayers(*StateOf<PlayersState>().ExpandedPlayers.Get());
        auto limits = MakeRef<Server::StaticRows<Server::StaticValue<std::int64_t>>>();
        limits->insert_or_assign("group_res_max_players",
                                 RefOf(Server::StaticValue<std::int64_t>{std::ssize(reserve) + each.FreePlaces}));
        Do(TeamManagementUpdatedAction{limits});
        // Drops the requests made so far, so that the first receipt found below belongs to this
        // case.
        server.ForgetRequests();

        bool called = false;
        Ref<PlayerExpanded> received;
        Do(AgentPlayerSelectBuyPopUpRequestedAction{.Player = card, .Grade = 1, .PlayerReceiveCallback = [&](auto got) {
                                                        called = true;
                                                        received = std::move(got);
                                                    }});
        ConfirmBuy(3, 1, Sandbox::Market::Limits(card->SpId(), 1).second);
        ASSERT_TRUE(screens.OpenedPopup<TransferMarketPopUpBuyCompleteConfig>()) << each.Case;
        EXPECT_EQ(screens.OpenedPopup<TransferMarketPopUpBuyCompleteConfig>()->Amount, 3) << each.Case;
        Answer<TransferMarketPopUpBuyCompleteConfig>();

        // This second popup follows once the completion popup is answered, and its title depends
        // on whether any copy could be received.
        const auto told = screens.OpenedPopup<GenericInfoPopupConfig>();
        ASSERT_TRUE(told) << each.Case;
        EXPECT_EQ(told->PopupTitle, each.Title) << each.Case;
        Answer<GenericInfoPopupConfig>();
        Step(30);

        const auto receipts = server.Requests("PUT /trade/bought");
        // With a full reserve no receipt is sent at all, which counts as zero copies; reading the
        // first element of an empty list would be undefined.
        const std::size_t sent =
            receipts.empty()
                ? 0
                : ParseJson<Server::TransferMarketReceivePlayerRequest>(receipts.front().Body).Orderids.size();
        EXPECT_EQ(sent, each.Received) << each.Case;
        EXPECT_TRUE(called) << each.Case;
        EXPECT_EQ(received != nullptr, each.CalledBackWithACard) << each.Case;
        if (received)
            EXPECT_EQ(received->SpId(), card->SpId()) << each.Case;
        // The next case starts from a reloaded account and counts its reserve anew.
        ReloadAccount();
    }
}

TEST_F(AgentPlayerSelectFlowTest, AConditionMetOnlyAboveItsLowestGradeIsOfferedAtTheGradeOfTheRetry) {
    // Above the best player's rating with the lowest grade's bonus.
    std::int64_t best = 0;
    for (const auto& card : Sandbox::World::Cards())
        best = std::max<std::int64_t>(best, card.Overall);
    // With a best rating of 120 and a bonus of 3, for example, the sum is 123 and the condition
    // asks for 124, out of reach for any card at grade 1.
    best += StateOf<StaticDataState>().PlayerCraftReward->ValueOr("1")->Ovr;
    const auto condition = RefOf(Server::RequestPlayerCondition{
        .Attributes = {RefOf(Server::RequestPlayerAttribute{.Attribute = "ovr", .Min = best + 1}),
                       RefOf(Server::RequestPlayerAttribute{.Attribute = "grade", .Min = 1, .Max = 10})}});
    Do(PrepareAgentPlayerSelectPopupBuyDataAction{condition});
    // A search that finds nothing sets -1 and also ends this wait; the check for a grade above 1
    // then fails at once instead of the wait running out.
    ASSERT_TRUE(RunUntil([&] { return Popup().RetryGrade != 0; }));
    // Copied, because the retry below may change the state it was read from.
    const int grade = Popup().RetryGrade;
    EXPECT_GT(grade, 1) << "nobody is rated above the best at the lowest grade";
    EXPECT_TRUE(Popup().Players.empty());

    // The action carries only the condition, yet the cards must come at the grade the first search
    // left in the state.
    Do(AgentPlayerSelectPopupBuyHandleSearchRetryAction{condition});
    ASSERT_TRUE(RunUntil([&] { return !Popup().Players.empty(); }));
    for (const auto& card : Popup().Players) {
        EXPECT_EQ(card->Grade(), grade);
        // A missing price is treated as "0", so cards without a price and cards priced at zero
        // both fail.
        EXPECT_NE(card->BasePrice().value_or("0"), "0");
    }
}

TEST_F(AgentPlayerSelectFlowTest, AFilteredSearchListsThePricedCardsThatMeetTheCondition) {
    const auto condition = RefOf(Server::RequestPlayerCondition{
        .Attributes = {RefOf(Server::RequestPlayerAttribute{.Attribute = "ovr", .Min = 85})}});
    Do(PrepareFilteredAgentPlayerSelectPopupBuyDataAction{
        .Condition = condition, .MinGrade = 1, .MaxGrade = 2, .MinOvr = 85, .MaxOvr = 200});
    // Waits for the refresh flag and not for cards, so an empty result fails at the next line.
    ASSERT_TRUE(RunUntil([&] { return Popup().RefreshedPlayers; }));
    ASSERT_FALSE(Popup().Players.empty());
    EXPECT_LE(Popup().Players.size(), std::size_t{AgentPlayerSelectPopupFlow::MobileLimit});
    for (const auto& card : Popup().Players) {
        EXPECT_TRUE(card->Grade() == 1 || card->Grade() == 2);
        EXPECT_TRUE(card->BasePrice());
    }
    // A first page of 30 cards or more ends the search.
    EXPECT_EQ(server.Requests("GET /trade/orders").size(), Popup().Players.size() >= 30 ? 1u : 5u);
}

TEST_F(AgentPlayerSelectFlowTest, AnExchangeSuggestsItsUnboundPlayersAtTheGradesOfItsOffersWhileSomeoneSells) {
    // Returns the first card whose sale state at grade 2 is the wanted one, or 0 if there is none.
    // Grade 2 has to agree with the offers below.
    const auto sold = [](bool sells) {
        for (const auto& card : Sandbox::World::Cards())
            if (Sandbox::Market::TradersSell(card.Spid, 2) == sells)
                return card.Spid;
        return std::int64_t{0};
    };
    const std::int64_t onSale = sold(true);
    const std::int64_t unsold = sold(false);
    const std::int64_t bound = Sandbox::World::Cards().at(7).Spid;
    // Each key is a card, a grade and whether it is bound. The table has to be dispatched first,
    // because the action after it carries no data of its own.
    Do(PlayerExchangeLookupTableUpdatedAction{
        {{{onSale, 2, false}, {}}, {{unsold, 2, false}, {}}, {{bound, 3, true}, {}}}});
    Do(PlayerExchangeUpdatePurchasePlayersList{});
    // Held by reference so that the wait sees the list fill; a copy would stay empty.
    const auto& suggested = StateOf<PlayerExchangeState>().BuySuggestionPlayers;
    ASSERT_TRUE(RunUntil([&] { return !suggested.empty(); }));
    ASSERT_EQ(suggested.size(), 1u) << "nobody sells the second; the bound key is not bought";
    EXPECT_EQ(suggested.front()->SpId(), onSale);
    EXPECT_EQ(suggested.front()->Grade(), 2);
}

TEST_F(AgentPlayerSelectFlowTest, TheSandboxRefusesABulkPurchaseBelowItsFloor) {
    const auto card = Offered(1);
    // Sends the request straight to the sandbox, without any client flow, for one copy of one card
    // at grade 1.
    const auto ask = [&](std::int64_t priceMax) {
        return server.Ask("POST /trade/buy/bulk", user,
                          {{"count", 1},
                           {"price_max", std::to_string(priceMax)},
                           {"spids", Json::Array{card->SpId()}},
                           {"grades", Json::Array{1}}});
    };
    // The floor is inclusive: 99,999,999 is refused and 100,000,000 is accepted. The refusal shows
    // as a false result in the reply's body.
    EXPECT_EQ(ask(99'999'999)["result"], Json(false));
    EXPECT_EQ(ask(100'000'000)["result"], Json(true));
}

} // namespace
} // namespace VEXO::Game
