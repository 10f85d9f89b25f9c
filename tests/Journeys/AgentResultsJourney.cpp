#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Navigation/AgentMaterialPopups.h"
#include "Game/Navigation/PlayerExchangePopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/Items/ResultScreenCarousel.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Sandbox::Items::Codes;

constexpr auto StrikerRow = "AgentQuest: A striker over 85";

class AgentResultsJourney : public Journey {
protected:
    ~AgentResultsJourney() override { FilterDataMapper::Reset(); }

    static const AgentSystemState& Agents() { return Stores().GetState<AgentSystemState>(); }

    /// A reserve card of a world player at the position or line, rated at least so, before the user signs in; another
    /// player at each call.
    std::string Seed(int lowest, std::int64_t position, bool bound = false) {
        std::string id;
        LocalServer.Run([&](Sandbox::Backend& host) {
            std::vector<const Sandbox::World::Card*> cards;
            for (const auto* card : Sandbox::World::CardsRated(lowest, 99)) {
                if (Sandbox::Agents::Plays(card->Position, position))
                    cards.push_back(card);
            }
            auto card = Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                              {.Spid = cards.at(_seeded++)->Spid, .State = Sandbox::Cards::Reserve});
            if (bound)
                card->Bound = true;
            id = card->Id;
        });
        return id;
    }

    static Ref<PlayerExpanded> Card(const std::string& id) {
        for (const auto& card : Stores().GetState<PlayersState>().Cards()) {
            if (card->ServerPlayerId() == id)
                return card;
        }
        return nullptr;
    }

    /// The stack of the code that may serve as material.
    static Ref<ItemExpanded> Held(std::int64_t code) {
        for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get()) {
            if (item->ItemCode() == code && item->ExpireTime())
                return item;
        }
        return nullptr;
    }

    void OpenAgents() {
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        ASSERT_TRUE(RunUntil([] { return Agents().SummariesExpanded.Get().size() == 6 && Held(Codes::BronzeBpCard); }));
    }

    /// Opens the request as a tap on its row does; its screens before the result are reached by the flow alone.
    Ref<Server::AgentSubRequest> Select(const std::string& requestId,
                                        const std::string& screen = "AgentSystemQuestInfoScreen") {
        Stores().Dispatch(AgentSummarySelectedAction{requestId});
        WaitForScreen(screen);
        return Agents().SelectedSummary()->CurrentSubRequest();
    }

    void Place(const std::string& requestId, int slot, const std::string& cardId) {
        Stores().Dispatch(AgentMaterialPlayerSelectedAction{requestId, slot, Card(cardId)});
    }

    /// Chooses the request's first item condition through the item popup, as the condition screen does.
    void ChooseItem(const std::string& requestId, const Ref<Server::AgentSubRequest>& step) {
        auto answer = Screens().OpenPopup(AgentItemSelectHalfPopupConfig{step, Agents().MaterialItems, 0});
        WaitForScreen("AgentItemSelectHalfPopup");
        Tap("AgentItem0");
        const auto chosen = Await(answer);
        ASSERT_TRUE(chosen.SelectedItem);
        Stores().Dispatch(AgentMaterialItemSelectedAction{requestId,
                                                          0,
                                                          {.Count = chosen.RequiredCount,
                                                           .ItemId = chosen.SelectedItem->Id(),
                                                           .ItemCode = chosen.SelectedItem->ItemCode(),
                                                           .SlotIndex = chosen.SelectedSlotIndex}});
    }

    void Send(std::int64_t repeats = 1) {
        Stores().Dispatch(AgentSystemQuestSubmissionRequestedAction{repeats});
        WaitForScreen("AgentSystemQuestResultScreen");
    }

    /// What the rows show, in the list's order: a player's name or an item's code.
    std::vector<std::string> Rows() {
        std::vector<std::string> names;
        const auto scroll = Find("scroll").GetComponent<UI::AdaptiveScroll>();
        for (const auto& [index, item] : scroll->GetCreatedItems())
            names.push_back(item->GetNode().Name().substr(std::string("AgentRewardRow: ").size()));
        return names;
    }

    /// The reward card of a world card at a grade.
    static std::string RewardName(std::size_t card) {
        const auto spid = Sandbox::World::Cards().at(card).Spid;
        for (const auto& player : Agents().RewardPlayers.Get()) {
            if (player->SpId() == spid)
                return player->Name;
        }
        return {};
    }

    Sandbox::TestUser user;
    std::size_t _seeded = 0;
};

TEST_F(AgentResultsJourney, ASentRequestShowsItsRewardAndTheListCountsOneFewer) {
    user = SeedClub(LocalServer);
    const std::string star = Seed(90, Sandbox::Agents::Forwards);
    // Only special requests may fail.
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) {
        Sandbox::Agents::SetLuck(account, Sandbox::Agents::AgentLuck::AlwaysFails);
    });
    EnterHub();
    OpenAgents();
    WaitForText("A striker over 85");
    EXPECT_EQ(TextOf(std::string(StrikerRow) + "/individualLimitText"), "3 / 3");

    const auto step = Select(Sandbox::Agents::StrikerRequest);
    Place(Sandbox::Agents::StrikerRequest, 0, star);
    ChooseItem(Sandbox::Agents::StrikerRequest, step);
    Send();

    // The agent's animation covers the result until it ends.
    EXPECT_TRUE(IsShown("animationPlayer/animationScreenParentTransform"));
    EXPECT_FALSE(IsShown("skipAnimationButton"));
    Screenshot("AgentSystemQuestResultScreen-animation");
    ASSERT_TRUE(RunUntil([&] { return !IsShown("animationPlayer/animationScreenParentTransform"); }));
    EXPECT_EQ(TextOf("title"), "Request complete");
    EXPECT_FALSE(IsShown("subTitle"));
    EXPECT_EQ(TextOf("rewardListTitle"), "You received 1");
    // The count in the gold of every other opening's quantity.
    EXPECT_NE(Find("rewardListTitle").Get("markup").ToText().find("F5C451"), std::string::npos)
        << Find("rewardListTitle").Get("markup").ToText();
    EXPECT_TRUE(IsShown("carousel"));
    ASSERT_EQ(Rows().size(), 1U);
    EXPECT_EQ(TextOf("itemName"), RewardName(7));
    EXPECT_FALSE(IsShown("rewardListNoRewardsEarnedText"));
    // The screen's own picture is of its result too, not of the animation over it.
    Screenshot("AgentSystemQuestResultScreen");
    Screenshot("AgentSystemQuestResultScreen-normal");

    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestListScreen");
    ASSERT_TRUE(RunUntil([&] { return TextOf(std::string(StrikerRow) + "/individualLimitText") == "2 / 3"; }));
    EXPECT_FALSE(Agents().SubmissionData);
    // One back leaves the list, as before the request.
    PressBack();
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::FantasyManagementScreen);
}

TEST_F(AgentResultsJourney, AChainsLastStepShowsTheChainsRewardBeforeLeaving) {
    using Sandbox::Agents::DefendersRequest;
    user = SeedClub(LocalServer);
    const std::string first = Seed(80, Sandbox::Agents::Defenders);
    const std::string second = Seed(80, Sandbox::Agents::Defenders);
    const std::string third = Seed(80, Sandbox::Agents::Defenders);
    EnterHub();
    OpenAgents();

    Select(DefendersRequest);
    Place(DefendersRequest, 0, first);
    Place(DefendersRequest, 1, second);
    Send();
    EXPECT_EQ(TextOf("title"), "Step 1 complete");
    EXPECT_FALSE(IsShown("closeButton")) << "a chain is left through proceed";
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestListScreen");

    // The step moves on with the next list.
    ASSERT_TRUE(RunUntil([&] { return Agents().SelectedSummary() && Agents().SelectedSummary()->CurrentStep() == 1; }));
    Select(DefendersRequest);
    Place(DefendersRequest, 0, third);
    Send();
    EXPECT_EQ(TextOf("title"), "Step 2 complete");
    EXPECT_EQ(Rows(), std::vector<std::string>{std::to_string(Codes::GoldPlayerPack)});

    Tap("proceedButton");
    ASSERT_TRUE(RunUntil([&] { return TextOf("title") == "The whole chain is done"; }));
    ASSERT_EQ(Rows().size(), 1U);
    EXPECT_EQ(Rows(), std::vector<std::string>{RewardName(5)});
    ASSERT_TRUE(RunUntil([&] { return !IsShown("animationPlayer/animationScreenParentTransform"); }));
    // Without its back button the title stands at the margin, over the edge of what the screen holds.
    EXPECT_FALSE(IsShown("backButton"));
    EXPECT_NEAR(Find("title").Rect().WorldBounds().Min.X, Find("proceedButton").Rect().WorldBounds().Min.X, 1);
    Screenshot("AgentSystemQuestResultScreen-chain");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestListScreen");
}

/// A chain's step moves on with the first list after the step is done. When the answers with that list are lost, the
/// client shows the step done until it asks for the list again: when the agents' screen opens, and when the server,
/// which judges a submission by the step it is on, refuses one and the client goes back to the list.
TEST_F(AgentResultsJourney, AStepThatMovedOnWithALostListIsShownByTheNextList) {
    using Sandbox::Agents::DefendersRequest;
    user = SeedClub(LocalServer);
    std::vector<std::string> defenders;
    for (int card = 0; card < 4; ++card)
        defenders.push_back(Seed(80, Sandbox::Agents::Defenders));
    EnterHub();
    OpenAgents();
    const auto step = [] { return Agents().SelectedSummary() ? Agents().SelectedSummary()->CurrentStep() : -1; };
    // Sends the step with these cards, and loses the lists that the agents' screen asks for after its result.
    const auto sendAndLoseTheList = [&](const std::vector<std::string>& cards) {
        Select(DefendersRequest);
        for (std::size_t slot = 0; slot < cards.size(); ++slot)
            Place(DefendersRequest, static_cast<int>(slot), cards[slot]);
        Send();
        ASSERT_TRUE(RunUntil([&] { return !IsShown("animationPlayer/animationScreenParentTransform"); }));
        const std::size_t asked = LocalServer.Requests("GET /agent").size();
        LocalServer.DropAnswer("GET /agent");
        // The chain's last step shows the chain's reward after its own.
        while (Screens().GetTopScreenName() == "AgentSystemQuestResultScreen") {
            Tap("proceedButton");
            Advance(2_s);
        }
        ASSERT_TRUE(WaitFor([&] { return LocalServer.Requests("GET /agent").size() > asked; }));
        Advance(2_s);
        LocalServer.Heal();
        ConfirmNotices();
        TakeLogs("Connection closed");
        WaitForScreen("AgentSystemQuestListScreen");
    };

    sendAndLoseTheList({defenders[0], defenders[1]});
    EXPECT_EQ(step(), 0) << "the list that moved the step on was lost";
    PressBack();
    Tap("agentButton");
    WaitForScreen("AgentSystemQuestListScreen");
    EXPECT_TRUE(RunUntil([&] { return step() == 1; }));

    // The chain's last step done, the request waits out its cool-down on its first step again.
    sendAndLoseTheList({defenders[2]});
    EXPECT_EQ(step(), 1);
    Select(DefendersRequest);
    Place(DefendersRequest, 0, defenders[3]);
    Stores().Dispatch(AgentSystemQuestSubmissionRequestedAction{1});
    WaitForText("This request cannot be taken again yet.");
    EXPECT_EQ(TakeLogs("SubmitRequest failed"), 1);
    ConfirmNotices();
    WaitForScreen("AgentSystemQuestListScreen");
    EXPECT_TRUE(RunUntil([&] { return step() == 0; }));
    EXPECT_TRUE(Card(defenders[3])) << "a refused submission takes nothing";
}

TEST_F(AgentResultsJourney, ARepeatedRequestCountsItsSetsAndMultipliesTheRows) {
    user = SeedClub(LocalServer);
    EnterHub();
    OpenAgents();
    ASSERT_EQ(Held(Codes::BronzeBpCard)->Count(), 25);
    WaitForText("Trade bronze cards for coaching");
    Tap("AgentQuest: Trade bronze cards for coaching");
    WaitForScreen("AgentSystemQuestInfoScreen");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    WaitForText("Trade bronze cards for coaching");
    EXPECT_EQ(TextOf("proceedButton"), "Send · x1");

    // Twenty of the twenty-five cards, four a set, in the repeat picker.
    Tap("materialCardsListView/card0");
    WaitForScreen("AgentRepeatableMaterialSelectHalfPopup");
    EXPECT_EQ(TextOf("quantityText"), "4");
    EXPECT_EQ(TextOf("remainMaterialItemQuantity"), "Left afterwards: 21");
    Tap("quantityButton");
    Tap("quantity20");
    EXPECT_FALSE(IsShown("quantitySelectOverlay"));
    EXPECT_EQ(TextOf("needMaterialItemQuantity"), "Needed: 20");
    EXPECT_EQ(TextOf("remainMaterialItemQuantity"), "Left afterwards: 5");
    Screenshot("AgentRepeatableMaterialSelectHalfPopup-twenty");
    Tap("confirmButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    ASSERT_TRUE(RunUntil([&] { return TextOf("proceedButton") == "Send · x5"; }));
    EXPECT_EQ(TextOf("materialCardsListView/card0/duplicatesText"), "x20");
    EXPECT_FALSE(IsShown("insufficientQuantityText"));
    Screenshot("AgentSystemQuestConditionProgressionScreen-repeat");

    // The loading screen polls until the repetitions are all done, starting afresh from none.
    Tap("proceedButton");
    WaitForScreen("GenericInfoPopup");
    TapText("Confirm");
    WaitForScreen("AgentSystemMultiRequestLoadingScreen");
    EXPECT_EQ(TextOf("progressPercentage"), "0%");
    // The back key does not leave the run half way.
    PressBack();
    Step(3);
    EXPECT_EQ(Screens().GetTopScreenName(), "AgentSystemMultiRequestLoadingScreen");
    ASSERT_TRUE(RunUntil([&] { return TextOf("progressPercentage") != "0%"; }));
    // The bar eases to the new share within the polling period.
    Advance(500_ms);
    Screenshot("AgentSystemMultiRequestLoadingScreen");
    ASSERT_TRUE(RunUntil([&] { return TextOf("progressPercentage") == "100%"; }));
    WaitForScreen("AgentSystemQuestResultScreen");
    EXPECT_EQ(LocalServer.Requests("POST /agent/submit/" + std::string(Sandbox::Agents::BronzeRequest)).size(), 1U);

    ASSERT_TRUE(RunUntil([&] { return !IsShown("animationPlayer/animationScreenParentTransform"); }));
    EXPECT_EQ(TextOf("title"), "Request completed · x5");
    EXPECT_EQ(TextOf("quantity"), "x5");
    Screenshot("AgentSystemQuestResultScreen-repeat");
    EXPECT_EQ(Held(Codes::BronzeBpCard)->Count(), 5);
}

TEST_F(AgentResultsJourney, AFailedSpecialRequestListsReturnedItemsThenPlayersThenConsolations) {
    using Sandbox::Agents::KeeperRequest;
    user = SeedClub(LocalServer);
    const std::string keeper = Seed(85, Sandbox::Agents::Goalkeeper, true);
    LocalServer.Edit(user.Id, [](Sandbox::Account& account) {
        Sandbox::Agents::SetLuck(account, Sandbox::Agents::AgentLuck::AlwaysFails);
    });
    EnterHub();
    OpenAgents();
    const auto step = Select(KeeperRequest, "AgentSystemTmAcqInfoScreen");
    Place(KeeperRequest, 0, keeper);
    ChooseItem(KeeperRequest, step);
    Send();

    EXPECT_TRUE(IsShown("skipAnimationButton"));
    Advance(700_ms);
    Screenshot("AgentSystemQuestResultScreen-special");
    Tap("skipAnimationButton");
    EXPECT_FALSE(IsShown("animationPlayer/animationScreenParentTransform"));
    EXPECT_EQ(TextOf("title"), "The agent failed");
    EXPECT_TRUE(IsShown("specialAgentFailText"));
    EXPECT_EQ(TextOf("rewardListTitle"), "You received 3");
    EXPECT_EQ(Rows(), (std::vector<std::string>{std::to_string(Codes::SilverBpCard), Card(keeper)->Name,
                                                std::to_string(Codes::BronzeBpCard)}));
    Advance(1_s);
    Screenshot("AgentSystemQuestResultScreen-failure");
    // The three stand still side by side: the selected one, the larger, keeps clear of its neighbour, wherever it
    // stands, and all stay inside the row.
    auto cards = Find("carousel").GetComponentsInChildren<UI::ResultScreenCarouselItem>();
    ASSERT_EQ(cards.size(), 3U);
    std::ranges::sort(cards, {}, [](const auto& card) { return card->Rect().WorldBounds().Center().X; });
    const Bounds row = Find("carousel").Rect().WorldBounds();
    for (const auto& selected : cards) {
        Find("carousel").GetComponent<UI::ResultScreenCarousel>()->SetSelectedItem(selected->Index);
        Step(2);
        EXPECT_GE(cards.front()->Rect().WorldBounds().Min.X, row.Min.X) << selected->Index;
        EXPECT_LE(cards.back()->Rect().WorldBounds().Max.X, row.Max.X) << selected->Index;
        for (std::size_t index = 1; index < cards.size(); ++index)
            EXPECT_GE(cards[index]->Rect().WorldBounds().Min.X - cards[index - 1]->Rect().WorldBounds().Max.X, 12)
                << "card " << index << " touches the one before it, with " << selected->Index << " selected";
    }
    EXPECT_TRUE(Card(keeper)) << "the card came back";

    PressBack();
    WaitForScreen("AgentSystemQuestListScreen");
}

TEST_F(AgentResultsJourney, AStepOutsideTheStepsShowsTheSelectedStepsReward) {
    user = SeedClub(LocalServer);
    const std::string star = Seed(90, Sandbox::Agents::Forwards);
    EnterHub();
    OpenAgents();
    const auto step = Select(Sandbox::Agents::StrikerRequest);
    Place(Sandbox::Agents::StrikerRequest, 0, star);
    ChooseItem(Sandbox::Agents::StrikerRequest, step);
    Agents().SelectedSummary()->Record()->CurrentStep = 7;
    Send();
    ASSERT_TRUE(RunUntil([&] { return !IsShown("animationPlayer/animationScreenParentTransform"); }));
    EXPECT_EQ(TextOf("rewardListTitle"), "You received 1");
}

TEST_F(AgentResultsJourney, TheItemPopupListsValidStacksAndTakesOnlyOneThatCoversTheCount) {
    user = SeedClub(LocalServer);
    EnterHub();
    OpenAgents();
    const auto bronze = Held(Codes::BronzeBpCard);
    const auto askFor = [](std::int64_t code, std::int64_t count) {
        auto step = RefOf(Server::AgentSubRequest{});
        step->ItemCondition = std::vector{RefOf(Server::RequestItemCondition{.Itemcode = code, .Count = count})};
        return step;
    };

    // 24 of the 25 bronze cards are chosen for another request: the row shows the 1 left in the warning colour, with
    // no word of the 3 asked for, and the whole stack still covers them.
    auto slots = RefOf(AgentItemSelectHalfPopupConfig::ItemSlots{});
    (*slots)[0] = {.Count = 24, .ItemId = bronze->Id(), .ItemCode = Codes::BronzeBpCard};
    auto answer = Screens().OpenPopup(
        AgentItemSelectHalfPopupConfig{askFor(Codes::BronzeBpCard, 3), {{Sandbox::Agents::StrikerRequest, slots}}, 0});
    WaitForScreen("AgentItemSelectHalfPopup");
    EXPECT_EQ(TextOf("AgentItem0/itemCounter"), "1 available");
    Screenshot("AgentItemSelectHalfPopup-stack");
    Tap("AgentItem0");
    auto chosen = Await(answer);
    EXPECT_EQ(chosen.SelectedItem.Get(), bronze.Get());
    EXPECT_EQ(chosen.RequiredCount, 3);
    EXPECT_EQ(chosen.SelectedSlotIndex, 0);

    // Two silver cards do not cover three: the tap is ignored, and dismissing gives no item.
    answer = Screens().OpenPopup(AgentItemSelectHalfPopupConfig{askFor(Codes::SilverBpCard, 3), {}, 0});
    WaitForScreen("AgentItemSelectHalfPopup");
    Tap("AgentItem0");
    EXPECT_FALSE(answer.IsCompleted());
    PressBack();
    EXPECT_FALSE(Await(answer).SelectedItem);

    // A code the user holds none of shows the message in place of the list.
    answer = Screens().OpenPopup(AgentItemSelectHalfPopupConfig{askFor(Codes::GoldBpCard, 1), {}, 0});
    WaitForScreen("AgentItemSelectHalfPopup");
    EXPECT_TRUE(IsShown("noFittingItemsMessage"));
    EXPECT_FALSE(IsShown("hasFittingItems"));
    Screenshot("AgentItemSelectHalfPopup-empty");
    Tap("closeButton");
    EXPECT_FALSE(Await(answer).SelectedItem);
}

// A request's condition and an exchange's slot choose their item in one sheet: what it shows sits in the same place.
TEST_F(AgentResultsJourney, TheExchangesItemPopupHoldsBackWhatASlotTookFromItsOwnStackOnly) {
    user = SeedClub(LocalServer);
    // A second stack of bronze cards, which ends on another day than the first.
    LocalServer.Run([&](Sandbox::Backend& host) {
        host.Accounts().At(user.Id).Edit<Sandbox::Items::Inventory>().Items.push_back(
            RefOf(Server::Item{.Id = host.NewId(),
                               .Accountid = user.Id,
                               .Itemcode = Codes::BronzeBpCard,
                               .Count = 5,
                               .CreatedAt = host.Now(),
                               .ExpireAt = host.Now().AddDays(20)}));
    });
    EnterHub();
    OpenAgents();
    std::vector<Ref<ItemExpanded>> stacks;
    for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get()) {
        if (item->ItemCode() == Codes::BronzeBpCard && item->ExpireTime())
            stacks.push_back(item);
    }
    ASSERT_EQ(stacks.size(), 2U);

    // Another slot of the exchange took all but 1 of the first stack; the second is untouched and covers the 3.
    OrderedMap<int, Ref<ExchangeMaterialSlotData>> slots;
    for (int index = 0; index < 3; ++index)
        slots[index] = RefOf(ExchangeMaterialSlotData(index));
    slots.at(1)->SetMaterial(stacks[0], stacks[0]->Count() - 1);
    auto answer = Screens().OpenPopup(
        PlayerExchangeItemSelectHalfPopupConfig{{.ItemCode = Codes::BronzeBpCard, .Count = 3}, slots});
    WaitForScreen("PlayerExchangeItemSelectHalfPopup");
    EXPECT_EQ(TextOf("AgentItem0/itemCounter"), "1 available");
    EXPECT_EQ(TextOf("AgentItem1/itemCounter"), std::to_string(stacks[1]->Count()) + " available");
    Advance(1_s);
    Screenshot("PlayerExchangeItemSelectHalfPopup-stacks");
    Tap("AgentItem0");
    EXPECT_FALSE(answer.IsCompleted()) << "the first stack has 1 left for the 3";
    Tap("AgentItem1");
    EXPECT_EQ(Await(answer).SelectedItem.Get(), stacks[1].Get());
}

TEST_F(AgentResultsJourney, TheRequestsAndTheExchangesItemPopupsLookAlike) {
    user = SeedClub(LocalServer);
    EnterHub();
    OpenAgents();
    const auto bounds = [&](const std::string& path) {
        const Bounds found = Find(path).Rect().WorldBounds();
        return std::array{found.Min.X, found.Min.Y, found.Max.X, found.Max.Y};
    };
    // Stacks that are held and a code that is not.
    for (const std::int64_t code : {Codes::BronzeBpCard, Codes::GoldBpCard}) {
        SCOPED_TRACE(code);
        const bool held = Held(code) != nullptr;
        const std::string shown = held ? "AgentItem0" : "noFittingItemsMessage";
        auto step = RefOf(Server::AgentSubRequest{});
        step->ItemCondition = std::vector{RefOf(Server::RequestItemCondition{.Itemcode = code, .Count = 2})};
        auto request = Screens().OpenPopup(AgentItemSelectHalfPopupConfig{step, {}, 0});
        WaitForScreen("AgentItemSelectHalfPopup");
        Advance(1_s);
        const auto requestPanel = bounds("panel");
        const auto requestShown = bounds(shown);
        Tap("closeButton");
        EXPECT_FALSE(Await(request).SelectedItem);

        auto exchange =
            Screens().OpenPopup(PlayerExchangeItemSelectHalfPopupConfig{{.ItemCode = code, .Count = 2}, {}});
        WaitForScreen("PlayerExchangeItemSelectHalfPopup");
        Advance(1_s);
        EXPECT_EQ(IsShown("hasFittingItems"), held);
        EXPECT_EQ(requestPanel, bounds("panel")) << "the sheet";
        EXPECT_EQ(requestShown, bounds(shown)) << shown;
        Tap("closeButton");
        EXPECT_FALSE(Await(exchange).SelectedItem);
    }
}

TEST_F(AgentResultsJourney, TheRepeatPopupMovesASetAtATimeAndOpensWithinWhatIsHeld) {
    using Sandbox::Agents::BronzeRequest;
    user = SeedClub(LocalServer);
    EnterHub();
    OpenAgents();
    const auto step = Select(BronzeRequest);
    const auto bronze = Held(Codes::BronzeBpCard);
    const auto open = [&](std::optional<std::int64_t> stored) {
        std::optional<Server::AgentSubmitRequest::AgentItem> slot;
        if (stored)
            slot = Server::AgentSubmitRequest::AgentItem{
                .Count = 4, .ItemId = bronze->Id(), .MaterialsRequiredPerRepeat = *stored};
        auto answer = Screens().OpenPopup(
            AgentRepeatableMaterialSelectHalfPopupConfig{std::vector<Ref<ItemExpanded>>{bronze}, step, slot, 0});
        WaitForScreen("AgentRepeatableMaterialSelectHalfPopup");
        return answer;
    };

    auto answer = open(std::nullopt);
    EXPECT_EQ(TextOf("needMaterialItemQuantity"), "Needed: 4");
    EXPECT_FALSE(Button(Find("quantityDecreaseButton")).IsInteractable());
    for (int tap = 0; tap < 5; ++tap)
        Tap("quantityIncreaseButton");
    EXPECT_EQ(TextOf("quantityText"), "24");
    EXPECT_FALSE(Button(Find("quantityIncreaseButton")).IsInteractable());
    Tap("quantityDecreaseButton");
    EXPECT_EQ(TextOf("quantityText"), "20");
    // The back key leaves it open.
    PressBack();
    EXPECT_FALSE(answer.IsCompleted());
    Tap("closeButton");
    EXPECT_FALSE(Await(answer).SelectedItem);

    // A total chosen when more was held opens at what is held now.
    answer = open(40);
    EXPECT_EQ(TextOf("quantityText"), "24");
    EXPECT_EQ(TextOf("remainMaterialItemQuantity"), "Left afterwards: 1");
    Tap("confirmButton");
    EXPECT_EQ(Await(answer).RequiredCount, 24);

    // An item that is not held: its own name, nothing held, and nothing to confirm.
    auto gold = RefOf(Server::AgentSubRequest{});
    gold->ItemCondition = std::vector{RefOf(Server::RequestItemCondition{.Itemcode = Codes::SilverBpCard, .Count = 3})};
    answer = Screens().OpenPopup(
        AgentRepeatableMaterialSelectHalfPopupConfig{std::vector<Ref<ItemExpanded>>{bronze}, gold, std::nullopt, 0});
    WaitForScreen("AgentRepeatableMaterialSelectHalfPopup");
    EXPECT_EQ(TextOf("materialItemName"), "Silver BP Card");
    EXPECT_EQ(TextOf("materialItemQuantity"), "You hold 0");
    EXPECT_EQ(TextOf("quantityText"), "-");
    EXPECT_TRUE(IsShown("insufficientQuantityText"));
    EXPECT_FALSE(Button(Find("confirmButton")).IsInteractable());
    Screenshot("AgentRepeatableMaterialSelectHalfPopup-none");
    Tap("closeButton");
    EXPECT_FALSE(Await(answer).SelectedItem);
}

} // namespace
} // namespace VEXO::Tests
