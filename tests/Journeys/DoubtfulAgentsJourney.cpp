// The agents' requests, the player exchange and the scouters' trades, each sent once and lost on its way back: the
// client finds out from what the server holds whether it was carried out, and shows it as the answer would have.

#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/AgentExchange.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/World/World.h"
#include "tests/Support/DoubtfulJourney.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Codes = Sandbox::Items::Codes;

constexpr const char* SubmitRoute = "POST /agent/submit/{request}";
constexpr const char* UseRoute = "POST /recycle/scouter/use/{scouter}";
constexpr const char* ClaimRoute = "POST /recycle/reward/{result}";
constexpr const char* BuyRoute = "POST /trade/buy";
constexpr const char* PinRoute = "POST /agent/pin";
constexpr const char* TrainingResetRoute = "POST /clubhouse/intensivetraining/reset";
constexpr const char* BulkBuyRoute = "POST /trade/buy/bulk";
constexpr const char* ConditionScreen = "AgentSystemQuestConditionProgressionScreen";
constexpr const char* ResultScreen = "AgentSystemQuestResultScreen";
constexpr const char* SureOffer = "ExchangePair: 6500000000000000000000e1";

class DoubtfulAgentsJourney : public DoubtfulJourney {
public:
    ~DoubtfulAgentsJourney() override { FilterDataMapper::Reset(); }

    static const AgentSystemState& Agents() { return Stores().GetState<AgentSystemState>(); }

    static Ref<PlayerExpanded> Card(const std::string& id) {
        return FindPlayer(Stores().GetState<PlayersState>().Cards(), id);
    }

    /// The stack of the code that may serve as material.
    static Ref<ItemExpanded> Held(std::int64_t code) {
        for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get()) {
            if (item->ItemCode() == code && item->ExpireTime())
                return item;
        }
        return nullptr;
    }

    Holdings OnServer() { return Holdings::OnServer(LocalServer, User.Id); }

    /// A reserve card of a player rated `lowest` or more who plays at `position`.
    std::string Seed(int lowest, std::int64_t position, bool bound = false) {
        std::string id;
        LocalServer.Run([&](Sandbox::Backend& host) {
            std::vector<const Sandbox::World::Card*> cards;
            for (const auto* card : Sandbox::World::CardsRated(lowest, 99)) {
                if (Sandbox::Agents::Plays(card->Position, position))
                    cards.push_back(card);
            }
            const auto card =
                Sandbox::Cards::Grant(host, host.Accounts().At(User.Id),
                                      {.Spid = cards.at(_seeded++)->Spid, .State = Sandbox::Cards::Reserve});
            card->Bound = bound;
            id = card->Id;
        });
        return id;
    }

    /// The step's conditions of the request, reached as a tap on its row and on the info screen's proceed do.
    void OpenConditions(const std::string& requestId, const std::string& infoScreen = "AgentSystemQuestInfoScreen") {
        EnterHub();
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        ASSERT_TRUE(RunUntil([] { return Agents().SummariesExpanded.Get().size() == 6 && Held(Codes::BronzeBpCard); }));
        Stores().Dispatch(AgentSummarySelectedAction{requestId});
        WaitForScreen(infoScreen);
        Tap("proceedButton");
        WaitForScreen(ConditionScreen);
    }

    void Place(const std::string& requestId, int slot, const std::string& cardId) {
        Stores().Dispatch(AgentMaterialPlayerSelectedAction{requestId, slot, Card(cardId)});
    }

    void PlaceItem(const std::string& requestId, std::int64_t code, std::int64_t count) {
        const auto stack = Held(code);
        ASSERT_TRUE(stack);
        Stores().Dispatch(AgentMaterialItemSelectedAction{
            requestId, 0, {.Count = count, .ItemId = stack->Id(), .ItemCode = stack->ItemCode()}});
    }

    /// Up to the popup that sends the filled step.
    void AskToSend() {
        Tap("proceedButton");
        WaitForScreen("GenericInfoPopup");
    }

    /// The striker's request, with a forward over 85 and a bronze card: the card goes when it is carried out.
    void ComeToRequest() {
        User = SeedClub(LocalServer);
        Striker = Seed(86, Sandbox::Agents::Forwards);
        OpenConditions(Sandbox::Agents::StrikerRequest);
        Place(Sandbox::Agents::StrikerRequest, 0, Striker);
        PlaceItem(Sandbox::Agents::StrikerRequest, Codes::BronzeBpCard, 1);
        ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/playersCount") == "1/1"; }));
        AskToSend();
        ExpectOnTheAccount = [this, striker = Striker](bool isCarriedOut) {
            EXPECT_EQ(OnServer().Cards.contains(striker), !isCarriedOut);
            if (isCarriedOut)
                ExpectTitle("Request complete");
        };
    }

    /// Five sets of four bronze cards for coaching, chosen in the repeat picker.
    void ComeToRepeat() {
        User = SeedClub(LocalServer);
        OpenConditions(Sandbox::Agents::BronzeRequest);
        Tap("materialCardsListView/card0");
        WaitForScreen("AgentRepeatableMaterialSelectHalfPopup");
        Tap("quantityButton");
        Tap("quantity20");
        Tap("confirmButton");
        WaitForScreen(ConditionScreen);
        ASSERT_TRUE(RunUntil([&] { return TextOf("proceedButton") == "Send · x5"; }));
        AskToSend();
        const std::int64_t bronze = OnServer().Items[Codes::BronzeBpCard];
        ExpectOnTheAccount = [this, bronze](bool isCarriedOut) {
            EXPECT_EQ(OnServer().Items[Codes::BronzeBpCard], bronze - (isCarriedOut ? 20 : 0));
            if (isCarriedOut)
                ExpectTitle("Request completed · x5");
        };
    }

    /// The first step of the defenders' chain: the step shown done is the one sent, though the list that the way back
    /// fetched has moved the chain on.
    void ComeToChainStep() {
        User = SeedClub(LocalServer);
        const std::string first = Seed(80, Sandbox::Agents::Defenders);
        const std::string second = Seed(80, Sandbox::Agents::Defenders);
        OpenConditions(Sandbox::Agents::DefendersRequest);
        Place(Sandbox::Agents::DefendersRequest, 0, first);
        Place(Sandbox::Agents::DefendersRequest, 1, second);
        ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/playersCount") == "2/2"; }));
        AskToSend();
        ExpectOnTheAccount = [this, first](bool isCarriedOut) {
            EXPECT_EQ(OnServer().Cards.contains(first), !isCarriedOut);
            if (isCarriedOut)
                ExpectTitle("Step 1 complete");
        };
    }

    /// The keeper's gamble, which the agent loses: the card and the silver card stay, and a bronze card consoles.
    void ComeToFailedGamble() {
        User = SeedClub(LocalServer);
        const std::string keeper = Seed(85, Sandbox::Agents::Goalkeeper, true);
        LocalServer.Edit(User.Id, [](Sandbox::Account& account) {
            Sandbox::Agents::SetLuck(account, Sandbox::Agents::AgentLuck::AlwaysFails);
        });
        OpenConditions(Sandbox::Agents::KeeperRequest, "AgentSystemTmAcqInfoScreen");
        Place(Sandbox::Agents::KeeperRequest, 0, keeper);
        PlaceItem(Sandbox::Agents::KeeperRequest, Codes::SilverBpCard, 1);
        ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/playersCount") == "1/1"; }));
        AskToSend();
        const Holdings before = OnServer();
        ExpectOnTheAccount = [this, keeper, before](bool isCarriedOut) {
            const Holdings held = OnServer();
            EXPECT_TRUE(held.Cards.contains(keeper));
            EXPECT_EQ(held.Items.at(Codes::SilverBpCard), before.Items.at(Codes::SilverBpCard));
            EXPECT_EQ(held.Items.at(Codes::BronzeBpCard),
                      before.Items.at(Codes::BronzeBpCard) + (isCarriedOut ? 1 : 0));
            if (!isCarriedOut)
                return;
            ExpectTitle("The agent failed");
            // What came back: the silver card, the keeper and the consolation.
            EXPECT_EQ(TextOf("rewardListTitle"), "You received 3");
        };
    }

    /// The sure exchange of a spare card and two items for another player.
    void ComeToExchange() {
        User = EnterHub();
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        WaitForText("Player exchange");
        TapText("Player exchange");
        WaitForText("Trade a spare card");
        Tap("exchangeListButton");
        WaitForScreen("PlayerExchangeListScreen");
        ASSERT_TRUE(RunUntil([&] { return IsShown(std::string(SureOffer) + "/requestButton"); }));
        Tap(std::string(SureOffer) + "/requestButton");
        WaitForScreen("PlayerExchangePreparationScreen");
        const auto& exchange = Stores().GetState<PlayerExchangeState>();
        ASSERT_TRUE(RunUntil([&] { return exchange.RewardPlayer != nullptr; }));
        const std::string handedIn = exchange.MaterialPlayer->ServerPlayerId();
        const std::int64_t rewardSpid = exchange.SelectedExchange->ResultPlayerSpId;
        Tap("itemCard0");
        WaitForScreen("PlayerExchangeItemSelectHalfPopup");
        Tap("AgentItem0");
        ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/itemsCount") == "2/2"; }));
        Tap("requestButton");
        WaitForScreen("GenericInfoPopup");
        ExpectOnTheAccount = [this, handedIn, rewardSpid](bool isCarriedOut) {
            EXPECT_EQ(OnServer().Cards.contains(handedIn), !isCarriedOut);
            const auto& cards = Stores().GetState<PlayersState>().Cards();
            EXPECT_EQ(std::ranges::any_of(cards, [&](const auto& card) { return card->SpId() == rewardSpid; }),
                      isCarriedOut);
            // The sure offer succeeds: told as its answer would have told it, whatever the offers' list said first.
            if (!isCarriedOut)
                return;
            ExpectTitle("The agent succeeded");
            EXPECT_TRUE(ShowsText("Your new signing has joined the club"));
        };
    }

    /// From the hub to the cards that the youth scout may take.
    void OpenTheYouthScoutsCards() {
        EnterHub();
        Tap("managementTab");
        Tap("tradeButton");
        WaitForScreen(ScreenNames::TradeScoutScreen);
        WaitForText("Youth scout");
        TapText("Youth scout");
        WaitForScreen(ScreenNames::TradeMaterialScreen);
        Tap("slot0");
        WaitForScreen("MaterialPlayersTradeSelectionHalfPopup");
    }

    /// The youth scout's materials, ten cards chosen, whose confirmation trades them: a new club's cards are worth too
    /// little for the price alert.
    void ComeToTrade() {
        User = LocalServer.SeedAccount();
        OpenTheYouthScoutsCards();
        Tap("autoSelectToggle");
        const auto& trade = Stores().GetState<TradeState>();
        ASSERT_TRUE(RunUntil([&] { return trade.SelectedMaterials->size() == 10; }));
        const auto chosen = trade.SelectedMaterials.Get();
        Tap("confirmButton");
        WaitForScreen(ScreenNames::TradeMaterialScreen);
        ExpectOnTheAccount = [this, chosen](bool isCarriedOut) {
            const Holdings held = OnServer();
            for (const auto& id : chosen)
                EXPECT_EQ(held.Cards.contains(id), !isCarriedOut) << id;
            if (isCarriedOut)
                ASSERT_TRUE(RunUntil([this] { return IsShown("slot0"); })) << "the offers are dealt";
        };
        // The offers wait to be chosen: the player takes the first.
        LeaveTheOutcome = [this](bool isCarriedOut) {
            if (!isCarriedOut)
                return;
            Tap("nextButton");
            Step(3);
            Tap("slot0");
            ClaimAndLeave();
        };
    }

    /// Claims the offer chosen and leaves its result.
    void ClaimAndLeave() {
        Tap("nextButton");
        ASSERT_TRUE(
            RunUntil([] { return Stores().GetState<TradeState>().ClaimOutcome == TradeClaimOutcome::Succeeded; }));
        ConfirmNotices();
        ASSERT_TRUE(RunUntil([this] { return Button(Find("nextButton")).IsInteractable(); }));
        Tap("nextButton");
        WaitForScreen(ScreenNames::TradeScoutScreen);
    }

    /// The first offer of a trade chosen, its claim the next tap.
    void ComeToClaim() {
        ComeToTrade();
        LeaveTheOutcome = nullptr;
        Tap("confirmButton");
        WaitForScreen(ScreenNames::TradeRewardSelectionScreen);
        ASSERT_TRUE(RunUntil([this] { return IsShown("slot0"); }));
        Tap("nextButton");
        Step(3);
        Tap("slot0");
        const auto& offered = *Stores().GetState<TradeState>().RecycleRewards.Get();
        const auto& reward = *offered.Rewards.front();
        const Holdings before = OnServer();
        ExpectOnTheAccount = [this, before, reward](bool isCarriedOut) {
            const Holdings held = OnServer();
            EXPECT_EQ(held.Cards.size(), before.Cards.size() + (isCarriedOut && reward.Spid ? 1 : 0));
            if (!reward.Bp.empty())
                EXPECT_EQ(held.Balances != before.Balances, isCarriedOut);
            EXPECT_EQ(Stores().GetState<TradeState>().ClaimOutcome,
                      isCarriedOut ? TradeClaimOutcome::Succeeded : TradeClaimOutcome::Failed);
        };
        // A claim never made is made again; a result is left.
        LeaveTheOutcome = [this](bool isCarriedOut) {
            if (isCarriedOut) {
                ASSERT_TRUE(RunUntil([this] { return Button(Find("nextButton")).IsInteractable(); }));
                Tap("nextButton");
                WaitForScreen(ScreenNames::TradeScoutScreen);
                return;
            }
            ASSERT_TRUE(RunUntil([this] { return Button(Find("nextButton")).IsInteractable(); }));
            ClaimAndLeave();
        };
    }

    /// On the buy popup of the first player whom the buy tab offers for the keeper's gamble, at the best seller's
    /// price, which buys at once; the card bought fills the slot.
    void ComeToAgentBuy() {
        User = SeedClub(LocalServer);
        OpenConditions(Sandbox::Agents::KeeperRequest, "AgentSystemTmAcqInfoScreen");
        Tap("materialCardsListView/card1");
        WaitForScreen("AgentPlayerSelectHalfPopup");
        Tap("buyPlayersTabButton");
        const auto scroll = Find("buyPlayersTab/scroll").GetComponent<UI::AdaptiveScroll>();
        ASSERT_TRUE(RunUntil([&] { return scroll->GetCreatedItems().contains(0); }));
        Tap(scroll->GetCreatedItems().at(0)->GetNode());
        WaitForScreen("TransferMarketPopUpBuy");
        Advance(1_s);
        Tap("ordersList/sell0");
        const Holdings before = OnServer();
        ExpectOnTheAccount = [this, before](bool isCarriedOut) {
            EXPECT_EQ(OnServer().Balances != before.Balances, isCarriedOut) << "the BP paid";
        };
        // The card bought is received and placed in the slot once its report is read.
        LeaveTheOutcome = [this](bool isCarriedOut) {
            if (!isCarriedOut)
                return;
            Tap("confirmButton");
            ASSERT_TRUE(RunUntil([] {
                const auto slots = Agents().MaterialPlayers.ValueOr(Sandbox::Agents::KeeperRequest);
                return slots && !slots->ValueOr(0).empty();
            })) << "the card bought fills the slot";
        };
    }

    /// The bulk purchase of one defender for the defenders' chain, confirmed by its popup's next tap.
    void ComeToBulkBuy() {
        User = SeedClub(LocalServer);
        OpenConditions(Sandbox::Agents::DefendersRequest);
        const auto& request = *Agents().SelectedSummary()->Record();
        Stores().Dispatch(QuestConditionProgressionScreenPlayerMaterialCardClickedAction{
            .AgentSummaryId = request.Id,
            .CurrentMaterialPlayers = PlayerList{},
            .SelectedExpandedPlayers = OrderedMap<int, Ref<PlayerExpanded>>{},
            .PlayerCondition = request.Subrequests.at(0)->PlayerCondition->at(0),
            .ConditionIndex = 0,
            .SelectedPlayerSlotIndex = -1,
            .AgentCategoryType = AgentCategoryType::Normal});
        WaitForScreen("AgentPlayerSelectHalfPopup");
        Tap("bulkPurchaseButton");
        const auto& offered = Stores().GetState<AgentPlayerSelectPopupState>();
        ASSERT_TRUE(RunUntil([&] { return offered.RefreshedPlayers && !offered.Players.empty(); }));
        Advance(500_ms);
        Tap("bulkPurchasePlayersTab/bulkPurchaseButton");
        WaitForScreen("AgentBulkPurchaseConfirmPopup");
        const std::size_t cards = OnServer().Cards.size();
        ExpectOnTheAccount = [this, cards](bool isCarriedOut) {
            EXPECT_EQ(OnServer().Cards.size(), cards + (isCarriedOut ? 1 : 0));
        };
    }

    /// The bronze request's information, its pin switched on: leaving the screen saves it.
    void ComeToPin() {
        User = SeedClub(LocalServer);
        EnterHub();
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        ASSERT_TRUE(RunUntil([] { return Agents().SummariesExpanded.Get().size() == 6; }));
        Stores().Dispatch(AgentSummarySelectedAction{Sandbox::Agents::BronzeRequest});
        WaitForScreen("AgentSystemQuestInfoScreen");
        Tap("pinToggle");
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            const Json listed = Sandbox::ResourceIn(LocalServer.Ask("GET /agent?types[]=0", User),
                                                    Server::ResourceEnums::AgentSummaries);
            bool isPinnedThere = false;
            for (const Json& summary : listed.Items()) {
                if (summary["_id"] == Json(Sandbox::Agents::BronzeRequest))
                    isPinnedThere = summary["pin"].AsBool();
            }
            EXPECT_EQ(isPinnedThere, isCarriedOut);
            const auto& summaries = Agents().SummariesExpanded.Get();
            const auto shown = std::ranges::find(summaries, Sandbox::Agents::BronzeRequest, &AgentSummaryExpanded::Id);
            ASSERT_NE(shown, summaries.end());
            EXPECT_EQ((*shown)->Pin().value_or(false), isPinnedThere)
                << "the list shows the pin as the server keeps it";
        };
    }

    /// The striker's player slot, its trained forward chosen: the confirmation ends the training, and the card fills
    /// the slot.
    void ComeToAgentTrainedCard() {
        User = SeedClub(LocalServer);
        const std::string striker = Seed(86, Sandbox::Agents::Forwards);
        LocalServer.Edit(User.Id,
                         [&](Sandbox::Account& account) { TrainIntensively(Sandbox::Cards::Edit(account, striker)); });
        OpenConditions(Sandbox::Agents::StrikerRequest);
        Tap("materialCardsListView/card1");
        WaitForScreen("AgentPlayerSelectHalfPopup");
        const auto scroll = Find("ownedPlayersTab/scroll").GetComponent<UI::AdaptiveScroll>();
        ASSERT_TRUE(RunUntil([&] { return scroll->GetCreatedItems().contains(0); }));
        Tap(scroll->GetCreatedItems().at(0)->GetNode());
        WaitForScreen("ClubHouseSaleTrainedPlayerPopup");
        ExpectOnTheAccount = [this, striker](bool isCarriedOut) {
            EXPECT_EQ(IsTrainedIntensively(User.Id, striker), !isCarriedOut);
            const auto slots = Agents().MaterialPlayers.ValueOr(Sandbox::Agents::StrikerRequest);
            EXPECT_EQ(slots && slots->ValueOr(0) == striker, isCarriedOut) << "the card fills the slot";
        };
    }

    /// The youth scout's materials, a trained card ticked: the confirmation ends its training, and the card joins.
    void ComeToTradeTrainedCard() {
        User = LocalServer.SeedAccount();
        std::string trained;
        LocalServer.Run([&](Sandbox::Backend& host) {
            const auto card = std::ranges::max_element(Sandbox::World::Cards(), {}, [](const auto& card) {
                const auto price = Sandbox::World::PriceOf(card, 8);
                return price < 20'000'000'000 ? price : 0;
            });
            const auto granted = Sandbox::Cards::Grant(
                host, host.Accounts().At(User.Id), {.Spid = card->Spid, .Grade = 8, .State = Sandbox::Cards::Reserve});
            TrainIntensively(*granted);
            trained = granted->Id;
        });
        OpenTheYouthScoutsCards();
        // Dearest first: the trained card heads the list.
        Tap("byPrice");
        Tap("byPrice");
        Advance(500_ms);
        Tap("checkboxToggleView");
        WaitForScreen("ClubHouseSaleTrainedPlayerPopup");
        ExpectOnTheAccount = [this, trained](bool isCarriedOut) {
            EXPECT_EQ(IsTrainedIntensively(User.Id, trained), !isCarriedOut);
            const auto& chosen = Stores().GetState<TradeState>().SelectedMaterials.Get();
            EXPECT_EQ(std::ranges::find(chosen, trained) != chosen.end(), isCarriedOut) << "the card joins";
        };
    }

    /// Once the result's animation has settled, its title.
    void ExpectTitle(const std::string& title) {
        if (IsShown("skipAnimationButton"))
            Tap("skipAnimationButton");
        EXPECT_TRUE(RunUntil([&] { return TextOf("title") == title; })) << TextOf("title");
        EXPECT_TRUE(RunUntil([&] { return !IsShown("animationPlayer/animationScreenParentTransform"); }));
        Advance(1_s);
        Screenshot(std::string("AgentResultAfterALostAnswer-") +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    /// The card that `ComeToRequest` sends.
    std::string Striker;

private:
    std::size_t _seeded = 0;
};

/// A request that may have been carried out, where the journey sends it.
struct AgentsStep {
    const char* Name;
    void (DoubtfulAgentsJourney::*ComeThere)();
    DoubtfulRequest Request;

    friend void PrintTo(const AgentsStep& step, std::ostream* out) { *out << step.Name; }
};

const AgentsStep AgentsSteps[] = {
    {"Request", &DoubtfulAgentsJourney::ComeToRequest, {SubmitRoute, "confirmButton", ResultScreen}},
    {"Repeat", &DoubtfulAgentsJourney::ComeToRepeat, {SubmitRoute, "confirmButton", ResultScreen}},
    {"ChainStep", &DoubtfulAgentsJourney::ComeToChainStep, {SubmitRoute, "confirmButton", ResultScreen}},
    {"FailedGamble", &DoubtfulAgentsJourney::ComeToFailedGamble, {SubmitRoute, "confirmButton", ResultScreen}},
    {"Exchange", &DoubtfulAgentsJourney::ComeToExchange, {SubmitRoute, "confirmButton", "PlayerExchangeResultScreen"}},
    {"Trade",
     &DoubtfulAgentsJourney::ComeToTrade,
     {UseRoute, "confirmButton", ScreenNames::TradeRewardSelectionScreen}},
    {"TradeClaim", &DoubtfulAgentsJourney::ComeToClaim, {ClaimRoute, "nextButton", "Your reward"}},
    {"AgentBuy", &DoubtfulAgentsJourney::ComeToAgentBuy, {BuyRoute, "buyButton", "TransferMarketBuyCompletePopup"}},
    // Nothing shows a pin saved but the list, and a training ended but the card placed: the account's checks tell.
    {"Pin", &DoubtfulAgentsJourney::ComeToPin, {PinRoute, "backButton", ""}},
    {"AgentTrainedCard", &DoubtfulAgentsJourney::ComeToAgentTrainedCard, {TrainingResetRoute, "confirmButton", ""}},
    {"TradeTrainedCard", &DoubtfulAgentsJourney::ComeToTradeTrainedCard, {TrainingResetRoute, "confirmButton", ""}},
    {"BulkBuy",
     &DoubtfulAgentsJourney::ComeToBulkBuy,
     {BulkBuyRoute, "confirmButton", TransferMarketPopUpReceivePlayersConfig::PopupName}},
};

class DoubtfulAgentsCases : public DoubtfulAgentsJourney,
                            public testing::WithParamInterface<std::tuple<AgentsStep, LostAnswer>> {};

/// The client finds out from what the server holds whether it did what was asked, and then shows it as the lost answer
/// would have; of a request never carried out it shows nothing but the notice.
TEST_P(DoubtfulAgentsCases, WhatTheServerDidIsShownAsItsAnswerWouldHave) {
    const auto& [step, lost] = GetParam();
    (this->*step.ComeThere)();
    TryLosing(step.Request, lost);
}

INSTANTIATE_TEST_SUITE_P(Requests, DoubtfulAgentsCases,
                         testing::Combine(testing::ValuesIn(AgentsSteps), testing::ValuesIn(LostAnswers)),
                         DoubtfulCaseName<AgentsStep>);

/// A notice of an answer that never came, where the journey meets it.
struct NoticeCase {
    const char* Name;
    void (DoubtfulAgentsJourney::*ComeThere)();
    const char* Route;
    const char* Title;
    const char* Says;

    friend void PrintTo(const NoticeCase& notice, std::ostream* out) { *out << notice.Name; }
};

const NoticeCase NoticeCases[] = {
    {"Request", &DoubtfulAgentsJourney::ComeToRequest, SubmitRoute, "Checking with the server",
     "Your request to the agent may have gone through"},
    {"Exchange", &DoubtfulAgentsJourney::ComeToExchange, SubmitRoute, "Checking with the server",
     "Your player exchange may have gone through"},
    {"Trade", &DoubtfulAgentsJourney::ComeToTrade, UseRoute, "Checking with the server",
     "Your trade with the scouter may have gone through"},
};

class LostAnswerNotices : public DoubtfulAgentsJourney, public testing::WithParamInterface<NoticeCase> {};

/// The notice names what may have gone through and says that the game is finding out, on the screen it was sent from;
/// it never asks for it again, nor says only that something went wrong.
TEST_P(LostAnswerNotices, SayWhatMayHaveHappenedAndThatTheGameIsFindingOut) {
    const NoticeCase& notice = GetParam();
    (this->*notice.ComeThere)();
    LocalServer.LoseAnswer(notice.Route, 1);
    Tap("confirmButton");
    WaitForScreen(UncertainOutcomePopupConfig::PopupName);
    EXPECT_TRUE(ShowsText(notice.Title));
    EXPECT_TRUE(ShowsText(notice.Says));
    EXPECT_FALSE(ShowsText("try again"));
    EXPECT_FALSE(ShowsText("Something went wrong."));
    Screenshot(std::string("LostAnswerNotice-") + notice.Name);
    TakeLogs("");
}

INSTANTIATE_TEST_SUITE_P(Notices, LostAnswerNotices, testing::ValuesIn(NoticeCases),
                         [](const testing::TestParamInfo<NoticeCase>& info) { return std::string(info.param.Name); });

/// The offers' list, read again, tells at once that the exchange was made; only the account's reload, held back here,
/// tells how it went. The result waits for it.
TEST_F(DoubtfulAgentsJourney, AnExchangeIsToldAsTheServerMadeItThoughTheOffersTellFirst) {
    ComeToExchange();
    LocalServer.LoseAnswer(SubmitRoute, 1);
    LocalServer.Stall("GET /account", 1);
    const std::size_t reloads = LocalServer.Requests("GET /account").size();
    Tap("confirmButton");
    ASSERT_TRUE(RunWhileStalled(1, 10_s, [&] { return LocalServer.Requests("GET /account").size() > reloads; }));
    Skip(31_s);
    LocalServer.Heal();
    WaitForScreen("PlayerExchangeResultScreen", 1_min);
    ExpectOnTheAccount(true);
    TakeLogs("");
}

/// While the client finds out what became of a request, another one is not sent: it could spend what the first spent.
TEST_F(DoubtfulAgentsJourney, NoRequestGoesWhileTheOutcomeOfALostOneIsFoundOut) {
    ComeToRequest();
    LocalServer.Stall(SubmitRoute, 1);
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(SubmitRoute).size() == 1; }));
    Skip(AgentSystemState::RequestTimeoutSeconds + 1_s);
    WaitForScreen(UncertainOutcomePopupConfig::PopupName);
    // The player puts the notice away, fills the request again with the card, which is still held, and sends it.
    Tap("confirmButton");
    WaitForScreen("AgentSystemQuestListScreen");
    Stores().Dispatch(AgentSummarySelectedAction{Sandbox::Agents::StrikerRequest});
    WaitForScreen("AgentSystemQuestInfoScreen");
    Tap("proceedButton");
    WaitForScreen(ConditionScreen);
    Place(Sandbox::Agents::StrikerRequest, 0, Striker);
    PlaceItem(Sandbox::Agents::StrikerRequest, Codes::BronzeBpCard, 1);
    ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/playersCount") == "1/1"; }));
    AskToSend();
    Tap("confirmButton");
    WaitForText("We're still finding out whether your last request went through");
    EXPECT_EQ(LocalServer.Requests(SubmitRoute).size(), 1U) << "nothing was sent";
    Tap("confirmButton");

    // The first is carried out late, and then shown.
    LocalServer.Heal();
    WaitForScreen(ResultScreen, 2_min);
    EXPECT_EQ(LocalServer.Requests(SubmitRoute).size(), 1U);
    TakeLogs("");
}

} // namespace
} // namespace VEXO::Tests
