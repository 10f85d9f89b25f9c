#include "Core/ServiceLocator.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/AgentSystemPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/AgentSystemActions.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/LivePerformance/LivePerformanceState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabBase.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;

/// Working on a request's step: filling its slots and sending it. The picker popups answer as they would.
class AgentRequestJourney : public Journey {
protected:
    ~AgentRequestJourney() override { FilterDataMapper::Reset(); }

    void OpenRequest(const std::string& title) {
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        WaitForText(title);
        Tap("AgentQuest: " + title);
        WaitForScreen("AgentSystemQuestInfoScreen");
        WaitForText(title);
    }

    static const AgentSystemState& Agents() { return Stores().GetState<AgentSystemState>(); }

    /// Enters the hub with a reserve forward rated from `lowest` to `highest` in the club, at that grade.
    Sandbox::TestUser EnterHubWithAForward(int lowest, int highest, int grade) {
        const auto user = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            const auto rated = Sandbox::World::CardsRated(lowest, highest);
            const auto forward = std::ranges::find_if(rated, [](const Sandbox::World::Card* card) {
                return Sandbox::Agents::Plays(card->Position, Sandbox::Agents::Forwards);
            });
            Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                  {.Spid = (*forward)->Spid, .Grade = grade, .State = Sandbox::Cards::Reserve});
        });
        EnterHub();
        return user;
    }

    /// A forward over 85, whom the striker's request takes.
    Sandbox::TestUser EnterHubWithAStriker() { return EnterHubWithAForward(86, 99, 1); }

    /// Fills the player slot with the first card that the chooser offers.
    void ChooseTheFirstPlayer(const std::string& slot) {
        Tap(slot);
        WaitForScreen("AgentPlayerSelectHalfPopup");
        const auto scroll = Find("ownedPlayersTab/scroll").GetComponent<Game::UI::AdaptiveScroll>();
        ASSERT_TRUE(RunUntil([&] { return scroll->GetCreatedItems().contains(0); }));
        Tap(scroll->GetCreatedItems().at(0)->GetNode());
        WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    }

    /// Fills the item slot with the first item that the picker offers; the step's count of items filled then reads
    /// as `filled`.
    void ChooseTheFirstItem(const std::string& slot, const std::string& filled = "1/1") {
        Tap(slot);
        WaitForScreen("AgentItemSelectHalfPopup");
        Tap("AgentItem0");
        WaitForScreen("AgentSystemQuestConditionProgressionScreen");
        ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/itemsCount") == filled; }));
    }

    /// Sends the striker's request with the card and a bronze card, and expects it taken.
    void SendToTheStriker(const Ref<PlayerExpanded>& card) {
        OpenRequest("A striker over 85");
        Tap("proceedButton");
        WaitForScreen("AgentSystemQuestConditionProgressionScreen");
        Stores().Dispatch(AgentMaterialPlayerSelectedAction{Sandbox::Agents::StrikerRequest, 0, card});
        const auto bronze = ItemOf(Sandbox::Items::Codes::BronzeBpCard);
        ASSERT_TRUE(bronze);
        Stores().Dispatch(AgentMaterialItemSelectedAction{
            Sandbox::Agents::StrikerRequest, 0, {.Count = 1, .ItemId = bronze->Id(), .ItemCode = bronze->ItemCode()}});
        ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/playersCount") == "1/1"; }));
        Tap("proceedButton");
        WaitForScreen("GenericInfoPopup");
        TapText("Confirm");
        WaitForScreen("AgentSystemQuestResultScreen");
        EXPECT_TRUE(Agents().SubmissionData->AgentSubmitResult->Success);
    }

    /// The user's first item of the code that serves a request, as the item picker would return it.
    Ref<ItemExpanded> ItemOf(std::int64_t code) {
        for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get()) {
            if (item->ItemCode() == code && item->ExpireTime())
                return item;
        }
        return nullptr;
    }
};

TEST_F(AgentRequestJourney, ANormalRequestIsFilledAndSentAfterConfirming) {
    EnterHubWithAStriker();
    OpenRequest("A striker over 85");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    WaitForText("A striker over 85");
    EXPECT_EQ(TextOf("proceedButton"), "Send");
    EXPECT_EQ(TextOf("conditions/playersCount"), "0/1");
    EXPECT_EQ(TextOf("conditions/itemsCount"), "0/1");
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
    Screenshot("AgentSystemQuestConditionProgressionScreen-empty");

    // The player slot opens the player chooser, whose owned tab lists the reserve forwards over 85, the best first.
    Tap("materialCardsListView/card1");
    WaitForScreen("AgentPlayerSelectHalfPopup");
    const auto scroll = Find("ownedPlayersTab/scroll").GetComponent<Game::UI::AdaptiveScroll>();
    ASSERT_TRUE(RunUntil([&] { return scroll->GetCreatedItems().contains(0); }));
    Screenshot("AgentPlayerSelectHalfPopup-striker");
    const auto chosen =
        scroll->GetCreatedItems().at(0)->GetNode().GetComponent<Game::UI::AgentPlayerSelectScrollItem>()->Player();
    ASSERT_TRUE(chosen);
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    EXPECT_GE(calculator.GetFinalOvrForPosition(*chosen, chosen->PreferredPosition1()), 85);
    EXPECT_TRUE(Sandbox::Agents::Plays(static_cast<int>(chosen->PreferredPosition1()), Sandbox::Agents::Forwards));
    Tap(scroll->GetCreatedItems().at(0)->GetNode());
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/playersCount") == "1/1"; }));
    EXPECT_EQ(Agents().MaterialPlayers.ValueOr(Sandbox::Agents::StrikerRequest)->ValueOr(0), chosen->ServerPlayerId());
    // The item slot opens the item picker, as tall as its one kind of item.
    Tap("materialCardsListView/card0");
    WaitForScreen("AgentItemSelectHalfPopup");
    Advance(500_ms);
    EXPECT_LT(RoomBelowTheRowsOf("scroll"), 40);
    Screenshot("AgentItemSelectHalfPopup");
    Tap("AgentItem0");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    const auto bronze = ItemOf(Sandbox::Items::Codes::BronzeBpCard);
    ASSERT_TRUE(bronze);
    ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/playersCount") == "1/1"; }));
    EXPECT_EQ(TextOf("conditions/itemsCount"), "1/1");
    EXPECT_TRUE(IsShown("materialCardsListView/card0/itemImage"));
    EXPECT_TRUE(IsShown("materialCardsListView/card1/playerCard"));
    Advance(1_s);
    Screenshot("AgentSystemQuestConditionProgressionScreen-filled");

    // Asked to, the filled cards offer to be emptied; emptying one opens its slot again.
    Stores().Dispatch(AgentMaterialCardsDenyButtonShowRequestedAction{});
    ASSERT_TRUE(RunUntil([&] { return IsShown("materialCardsListView/card0/denyButton"); }));
    Tap("materialCardsListView/card0/denyButton");
    ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/itemsCount") == "0/1"; }));
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
    Stores().Dispatch(AgentMaterialItemSelectedAction{
        Sandbox::Agents::StrikerRequest, 0, {.Count = 1, .ItemId = bronze->Id(), .ItemCode = bronze->ItemCode()}});
    ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/itemsCount") == "1/1"; }));

    Tap("proceedButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Send the request"));
    Screenshot("AgentSystemQuestConditionProgressionScreen-confirm");
    TapText("Confirm");
    WaitForScreen("AgentSystemQuestResultScreen");
    EXPECT_EQ(LocalServer.Requests("POST /agent/submit/" + std::string(Sandbox::Agents::StrikerRequest)).size(), 1U);
    EXPECT_TRUE(Agents().SubmissionData);
    EXPECT_TRUE(Agents().SubmissionData->AgentSubmitResult->Success);
}

/// The client waits only a few seconds for a request's answer; the server may carry it out later all the same, and the
/// client then shows what it did without the player doing anything.
/// A step still to fill cannot be sent yet, and its caption still reads on the button's face.
TEST_F(AgentRequestJourney, TheSendOfAStepStillToFillReadsOnItsFace) {
    EnterHubWithAStriker();
    OpenRequest("Two defenders");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    WaitForText("Two defenders");
    EXPECT_FALSE(Button(Find("proceedButton")).IsInteractable());
    EXPECT_GE(ContrastOnItsFace(Find("proceedButton/label")), 4.5);
}

TEST_F(AgentRequestJourney, ARequestThatTheClientGaveUpWaitingForIsShownOnceTheServerCarriesItOut) {
    const std::string route = "POST /agent/submit/" + std::string(Sandbox::Agents::StrikerRequest);
    const auto user = EnterHubWithAStriker();
    OpenRequest("A striker over 85");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    ChooseTheFirstPlayer("materialCardsListView/card1");
    ChooseTheFirstItem("materialCardsListView/card0");
    Tap("proceedButton");
    WaitForScreen("GenericInfoPopup");
    LocalServer.Stall(route, 1);
    TapText("Confirm");
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(route).size() == 1; }));

    const auto before = Holdings::OnServer(LocalServer, user.Id);
    Skip(AgentSystemState::RequestTimeoutSeconds + 1_s);
    ExpectFindingOutTold("Your request to the agent");
    LocalServer.Heal();
    ASSERT_TRUE(
        WaitFor([&] { return !Holdings::Differences(before, Holdings::OnServer(LocalServer, user.Id)).empty(); }));
    TakeLogs("SubmitRequest");
    const std::string differences = HoldingsApartAfter(user.Id, 1_min);
    EXPECT_TRUE(differences.empty()) << differences;
    // The result opens by itself, as the answer would have opened it.
    WaitForScreen("AgentSystemQuestResultScreen", 1_min);
    EXPECT_EQ(LocalServer.Requests(route).size(), 1U);
}

TEST_F(AgentRequestJourney, TheServerRefusesALimitedRequestThatTheListStillOffers) {
    // At 19:50 the day's stock is nearly gone, and the VIP grade that opens the other request ends at 20:00.
    const auto user = SeedClub(LocalServer);
    const DateTime evening = LocalServer.Now().Date().AddHours(19).AddMinutes(50);
    LocalServer.AdvanceClock(evening > LocalServer.Now() ? evening - LocalServer.Now()
                                                         : evening.AddDays(1) - LocalServer.Now());
    LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
        account.Edit<Sandbox::Profile>().Record.Vip.insert_or_assign("2", LocalServer.Now().AddMinutes(10));
    });
    EnterHub();
    // The hub warns of the VIP grade's end first.
    WaitForText("Later");
    TapText("Later");
    Tap("managementTab");
    Tap("agentButton");
    WaitForScreen("AgentSystemQuestListScreen");
    WaitForText("Limited offers");
    // Four tabs share the bar, each read whole, with a clear gap between neighbours; the chosen one lies in view.
    Advance(500_ms);
    const auto labels = Stage::LabelsIn(Find("dynamicTabs"));
    ASSERT_EQ(labels.size(), 4u);
    // A label fills its tab; its text is centred in it.
    const auto textEdges = [](const Text& label) {
        const Bounds tab = label.Rect().WorldBounds();
        const float half = static_cast<float>(label.Get("implicitWidth").ToNumber()) / 2;
        return std::pair((tab.Min.X + tab.Max.X) / 2 - half, (tab.Min.X + tab.Max.X) / 2 + half);
    };
    for (std::size_t index = 0; index < labels.size(); ++index) {
        EXPECT_FALSE(labels[index].Get("truncated").ToBool()) << labels[index].GetText();
        if (index > 0)
            EXPECT_GE(textEdges(labels[index]).first - textEdges(labels[index - 1]).second, 40.f)
                << labels[index].GetText();
    }
    TapText("Limited offers");
    WaitForText("While stocks last");
    Advance(500_ms);
    const Bounds bar = Find("dynamicTabs").Rect().WorldBounds();
    const Bounds chosen = labels.back().Rect().WorldBounds();
    EXPECT_TRUE(bar.Contains(chosen.Min) && bar.Contains(chosen.Max));
    EXPECT_EQ(TextOf("activeCountText"), "2 of 2 requests open");
    Screenshot("AgentSystemQuestListScreen-limited");

    struct Case {
        const char* Title;
        const char* Refusal;
        int Items;
    };
    for (const auto& [title, refusal, items] :
         {Case{"While stocks last", "Every copy of this request has been taken.", 1},
          Case{"A scout for VIP members", "This request is not offered to you.", 2}}) {
        WaitForScreen("AgentSystemQuestListScreen");
        WaitForText(title);
        Tap(std::string("AgentQuest: ") + title);
        WaitForScreen("AgentSystemQuestInfoScreen");
        Tap("proceedButton");
        WaitForScreen("AgentSystemQuestConditionProgressionScreen");
        for (int slot = 0; slot < items; ++slot)
            ChooseTheFirstItem("materialCardsListView/card" + std::to_string(slot),
                               std::to_string(slot + 1) + "/" + std::to_string(items));
        // While the user chose, the other clubs took the rest and the VIP grade ran out.
        LocalServer.AdvanceClock(15_min);
        Tap("proceedButton");
        WaitForScreen("GenericInfoPopup");
        TapText("Confirm");
        WaitForText(refusal);
        EXPECT_EQ(TakeLogs("SubmitRequest failed"), 1);
        Advance(500_ms);
        Screenshot(std::string("AgentRefusal-") + (std::string(title).starts_with("While") ? "stock" : "target"));
        TapText("Confirm");
        ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() != "GenericInfoPopup"; }));
        if (Screens().GetTopScreenName() != "AgentSystemQuestListScreen")
            PressBack();
        if (Screens().GetTopScreenName() != "AgentSystemQuestListScreen")
            PressBack();
        // Nothing was taken.
        EXPECT_TRUE(ItemOf(Sandbox::Items::Codes::BronzeBpCard));
    }
}

/// Materials chosen by a week of form that ends before they are sent are judged by the next week's ratings: the server
/// takes nothing, the client says why, clears the step and leads back to the requests.
TEST_F(AgentRequestJourney, MaterialsChosenByAWeekOfFormThatHasEndedAreSentBackToBeChosenAgain) {
    const auto user = EnterHubWithAStriker();
    const auto& form = Stores().GetState<LivePerformanceState>();
    ASSERT_TRUE(RunUntil([&] { return form.IsLpTableReady && form.LpData; }));
    OpenRequest("A striker over 85");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    ChooseTheFirstPlayer("materialCardsListView/card1");
    ChooseTheFirstItem("materialCardsListView/card0");
    const std::string cardId = Agents().MaterialPlayers.ValueOr(Sandbox::Agents::StrikerRequest)->ValueOr(0);
    ASSERT_FALSE(cardId.empty());

    // The notice of the new week is lost on the way, so the client still holds the old one when it sends.
    LocalServer.DropPushes(1);
    LocalServer.AdvanceClock(form.LpData->EndAt - LocalServer.Now() + 1_s);
    Advance(1_s);
    Tap("proceedButton");
    WaitForScreen("GenericInfoPopup");
    TapText("Confirm");
    ASSERT_TRUE(RunUntil([this] {
        return ShowsText("Player form has changed since you chose your materials. Please choose them again.");
    }));
    WaitForScreen("GenericInfoPopup");
    Advance(1_s);
    Screenshot("AgentSystemFormChangedPopup");
    Tap("confirmButton");
    WaitForScreen("AgentSystemQuestListScreen");
    LocalServer.Run([&](Sandbox::Backend& host) {
        EXPECT_TRUE(Sandbox::Cards::Find(host.Accounts().At(user.Id), cardId)) << "the card was not taken";
    });
    const auto slots = Agents().MaterialPlayers.ValueOr(Sandbox::Agents::StrikerRequest);
    EXPECT_TRUE(!slots || slots->ValueOr(0).empty()) << "the step is cleared";
}

TEST_F(AgentRequestJourney, ACardThatItsGradeLiftsOverTheBarIsAccepted) {
    // The server judges a card's rating as the client shows it: boosted by its grade and level, not by a rule of its
    // own. Picked here is a reserve card, as the request's own list offers, that only its boosts lift over the bar.
    // A grade of four lifts a forward of 79 by 7.
    EnterHubWithAForward(79, 79, 4);
    const auto& calculator = Core::ServiceLocator::Get<PlayerOvrCalculator>();
    Ref<PlayerExpanded> lifted;
    for (const auto& card : *Stores().GetState<PlayersState>().ExpandedPlayers.Get()) {
        const int shown = calculator.GetFinalOvrForPosition(*card, card->PreferredPosition1());
        const auto* world = Sandbox::World::FindCard(card->SpId());
        if (card->IsReserve() && shown >= 85 && world && world->Overall + card->Grade() - 1 < 85 &&
            Sandbox::Agents::Plays(world->Position, Sandbox::Agents::Forwards))
            lifted = card;
    }
    ASSERT_TRUE(lifted) << "the seeded club has no forward that his boosts alone lift to 85";
    SendToTheStriker(lifted);
}

TEST_F(AgentRequestJourney, ACardThatHisFormLiftsOverTheBarIsAccepted) {
    // The week's form counts on both sides: a forward whom only his form lifts to 85 is offered and taken.
    const auto user = SeedClub(LocalServer);
    std::string liftedId;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        for (const auto* card : Sandbox::World::CardsRated(78, 84, Sandbox::World::CurrentSeasonClassId)) {
            if (!Sandbox::Agents::Plays(card->Position, Sandbox::Agents::Forwards))
                continue;
            const auto granted =
                Sandbox::Cards::Grant(host, account, {.Spid = card->Spid, .State = Sandbox::Cards::Reserve});
            const std::int64_t rating = card->Overall + granted->Ovrboost;
            if (rating < 85 && rating + Sandbox::LivePerformance::FormThisWeek(host, *card) >= 85) {
                liftedId = granted->Id;
                return;
            }
            Sandbox::Cards::Remove(account, granted->Id);
        }
    });
    ASSERT_FALSE(liftedId.empty()) << "no forward's form lifts him to 85 this week";
    EnterHub();
    const auto lifted = [&] {
        for (const auto& card : *Stores().GetState<PlayersState>().ExpandedPlayers.Get())
            if (card->ServerPlayerId() == liftedId)
                return card;
        return Ref<PlayerExpanded>();
    }();
    ASSERT_TRUE(lifted);
    EXPECT_GE(
        Core::ServiceLocator::Get<PlayerOvrCalculator>().GetFinalOvrForPosition(*lifted, lifted->PreferredPosition1()),
        85);
    SendToTheStriker(lifted);
}

TEST_F(AgentRequestJourney, BackFromTheConditionsReturnsToTheRequestOnce) {
    EnterHub();
    OpenRequest("Two defenders");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    WaitForText("Two defenders");
    // The conditions fold out, and a press elsewhere folds them away.
    Tap("conditionButton");
    EXPECT_TRUE(IsShown("teamConditionPanel"));
    EXPECT_TRUE(ShowsText("Total OVR"));
    Screenshot("AgentSystemQuestConditionProgressionScreen-conditions");
    Tap("backScreenText");
    EXPECT_FALSE(IsShown("teamConditionPanel"));
    PressBack();
    WaitForScreen("AgentSystemQuestInfoScreen");
    EXPECT_TRUE(IsShown("agentInfoStepBar"));
    EXPECT_EQ(TextOf("agentInfoStepBar/step1/stepText"), "Step 2");
    // The chain's reward is named whole beside its hint and its chances.
    EXPECT_EQ(TextOf("questRewardTitle"), "Reward for the whole chain");
    EXPECT_FALSE(Find("questRewardTitle").Get("truncated").ToBool());
    Tap("questCompletionHintRewardButton");
    EXPECT_TRUE(ShowsText("Finish every step of the chain to receive this reward."));
    EXPECT_FALSE(IsShown("agentInfoStepBar/step0/checkmarkTransform"));
    // Once the hint has faded in.
    Advance(500_ms);
    Screenshot("AgentSystemQuestInfoScreen-chain");
    // Back again leads to the list, and not into the conditions once more.
    PressBack();
    WaitForScreen("AgentSystemQuestListScreen");
    PressBack();
    WaitForScreen(ScreenNames::FantasyManagementScreen);
}

TEST_F(AgentRequestJourney, AChainsRewardTitleShowsWholeBesideItsHintAndItsLink) {
    EnterHub();
    OpenRequest("Two defenders");
    ASSERT_EQ(TextOf("questRewardTitle"), "Reward for the whole chain");
    Advance(500_ms);
    const Node title = Find("questRewardTitle");
    EXPECT_FALSE(title.Get("truncated").ToBool());
    EXPECT_FALSE(title.Rect().WorldBounds().Overlaps(Find("questCompletionHintRewardButton").Rect().WorldBounds()));
    Screenshot("AgentSystemQuestInfoScreen-chainTitle");
}

/// The chain's last step, where its reward waits, has a look of its own; a title too long for the panel swings.
TEST_F(AgentRequestJourney, TheChainsLastStepLooksApartAndALongTitleSwings) {
    EnterHub();
    OpenRequest("Two defenders");
    EXPECT_TRUE(IsShown("agentInfoStepBar/step0/stepImage"));
    EXPECT_FALSE(IsShown("agentInfoStepBar/step0/unavailableStepImage"));
    EXPECT_FALSE(IsShown("agentInfoStepBar/step1/stepImage"));
    EXPECT_TRUE(IsShown("agentInfoStepBar/step1/unavailableStepImage"));

    const Node window = Find("agentInfoPanel/titleWindow");
    Find("agentInfoPanel/titleWindow/label")
        .Set("text", std::string("Two defenders of the old school, a keeper's friend and a captain for the winter"));
    Advance(300_ms);
    ASSERT_GT(window.Get("overflow").ToNumber(), 0);
    const double start = window.Get("offset").ToNumber();
    Advance(2_s);
    EXPECT_NE(window.Get("offset").ToNumber(), start) << "the title swings";
    Screenshot("AgentSystemQuestInfoScreen-longTitle");
}

TEST_F(AgentRequestJourney, TheCoachPickerOffersFreeCoachesThatMeetTheSlot) {
    const auto user = SeedClub(LocalServer);
    std::string strong;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        Sandbox::Coaches::Hire(host, account, 2, "train", 1, {{"1", 1}});
        strong = Sandbox::Coaches::Hire(host, account, 3, "train", 5, {{"1", 2}})->Id;
        Sandbox::Coaches::Hire(host, account, 4, "special_train", 6, {{"1", 2}});
    });
    EnterHub();
    ASSERT_TRUE(RunUntil([&] { return Stores().GetState<TrainingCoachState>().ReserveTrainers.has_value(); }));

    // Grade 4 or more, of a normal coach: the coaches that train cards and the special one are not offered.
    Task<AgentCoachSelectHalfPopupConfig::Result> picked = Screens().OpenPopup(AgentCoachSelectHalfPopupConfig{
        .CoachAttributes = {RefOf(Server::RequestCoachAttribute{.Attribute = "grade", .Min = 4}),
                            RefOf(Server::RequestCoachAttribute{.Attribute = "type", .Min = 1})}});
    WaitForScreen("AgentCoachSelectHalfPopup");
    ASSERT_TRUE(RunUntil([&] { return IsShown("scroll"); }));
    EXPECT_FALSE(IsShown("emptyListText"));
    Screenshot("AgentCoachSelectHalfPopup");
    const auto& names = Core::ServiceLocator::Get<Localization>();
    const auto row = [&](int code) {
        return "Coach: " + names.GetTrainingCoachName(std::to_string(code)).value_or("");
    };
    EXPECT_TRUE(Find("scroll").FindAll(row(2)).empty());
    EXPECT_TRUE(Find("scroll").FindAll(row(4)).empty());
    Tap(row(3));
    ASSERT_TRUE(RunUntil([&] { return picked.IsCompleted(); }));
    ASSERT_TRUE(picked.GetResult().Trainer);
    EXPECT_EQ(picked.GetResult().Trainer->Id, strong);
}

/// With no coach that fits, the picker says so once; with many, each sort press reads the new order from its start.
TEST_F(AgentRequestJourney, TheCoachPickerSaysOnceThatNoneFitsAndStartsEachOrderAtTheTop) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        for (int code = 2; code < 14; ++code)
            Sandbox::Coaches::Hire(host, account, code, "train", 5, {{"1", 1}});
    });
    EnterHub();
    ASSERT_TRUE(RunUntil([&] { return Stores().GetState<TrainingCoachState>().ReserveTrainers.has_value(); }));

    Task<AgentCoachSelectHalfPopupConfig::Result> none = Screens().OpenPopup(AgentCoachSelectHalfPopupConfig{
        .CoachAttributes = {RefOf(Server::RequestCoachAttribute{.Attribute = "grade", .Min = 9})}});
    WaitForScreen("AgentCoachSelectHalfPopup");
    Advance(500_ms);
    EXPECT_TRUE(IsShown("emptyListText"));
    EXPECT_FALSE(IsShown("scroll/emptyState")) << "the list adds no empty text of its own";
    Screenshot("AgentCoachSelectHalfPopup-empty");
    PressBack();
    ASSERT_TRUE(RunUntil([&] { return none.IsCompleted(); }));

    Task<AgentCoachSelectHalfPopupConfig::Result> any = Screens().OpenPopup(AgentCoachSelectHalfPopupConfig{
        .CoachAttributes = {RefOf(Server::RequestCoachAttribute{.Attribute = "grade", .Min = 4})}});
    WaitForScreen("AgentCoachSelectHalfPopup");
    Advance(500_ms);
    const auto scroll = Find("scroll").GetComponent<UI::AdaptiveScroll>();
    ASSERT_GT(scroll->GetContentViewMaxSize(), scroll->GetScrollViewMaxSize()) << "more coaches than fit in sight";
    scroll->SetPosition(scroll->GetContentViewMaxSize() - scroll->GetScrollViewMaxSize());
    Advance(300_ms);
    ASSERT_GT(scroll->GetPosition(), 0);
    Tap("sortButton");
    Advance(300_ms);
    EXPECT_EQ(scroll->GetPosition(), 0);
}

TEST_F(AgentRequestJourney, ASpecialRequestShowsItsOwnConditionsWhateverTabIsOpen) {
    EnterHub();
    Tap("managementTab");
    Tap("agentButton");
    WaitForScreen("AgentSystemQuestListScreen");
    WaitForText("A striker over 85");
    // Chosen without its tab ever being opened.
    Stores().Dispatch(AgentSummarySelectedAction{Sandbox::Agents::KeeperRequest});
    WaitForScreen("AgentSystemTmAcqInfoScreen");
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestConditionProgressionScreen");
    WaitForText("A gamble on a keeper");
    EXPECT_TRUE(IsShown("runningLine"));
    // Its notice runs across the card.
    const Node notice = Find("runningLineText");
    EXPECT_FALSE(TextOf(notice).empty());
    const double from = notice.Rect().WorldBounds().Min.X;
    Advance(1_s);
    EXPECT_LT(notice.Rect().WorldBounds().Min.X, from);
    Tap("conditionButton");
    EXPECT_TRUE(IsShown("teamTmConditionPanel"));
    EXPECT_FALSE(IsShown("teamConditionPanel"));
    EXPECT_EQ(TextOf("teamTmConditionPanel/row1/headerText"), "Total grade");
    Screenshot("AgentSystemQuestConditionProgressionScreen-special");
    PressBack();
    WaitForScreen("AgentSystemTmAcqInfoScreen");
}

} // namespace
} // namespace VEXO::Tests
