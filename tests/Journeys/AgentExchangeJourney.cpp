#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeActions.h"
#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/AgentSystem/PlayerSelect/AgentPlayerSelectTabBase.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "sandbox/Endpoints/AgentExchange.h"
#include "tests/Support/Journey.h"

#include <algorithm>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;

constexpr auto SureOffer = "ExchangePair: 6500000000000000000000e1";

class AgentExchangeJourney : public Journey {
protected:
    void OpenExchangeTab() {
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        WaitForText("Player exchange");
        TapText("Player exchange");
        WaitForText("Trade a spare card");
    }

    std::string MaterialItemFor(const PlayerExchangeData& offer) const {
        for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get()) {
            if (item->ItemCode() == offer.ConditionItems.at(0).ItemCode && item->ExpireTime())
                return item->Id();
        }
        return {};
    }

    /// The agent's outcome plays over the result until it is skipped.
    void SkipAnimation() {
        ASSERT_TRUE(RunUntil([&] { return IsShown("skipAnimationButton"); }));
        Advance(700_ms);
        Tap("skipAnimationButton");
        ASSERT_TRUE(RunUntil([&] { return !IsShown("skipAnimationButton"); }));
    }

    const PlayerExchangeState& Exchange() const { return Stores().GetState<PlayerExchangeState>(); }

    /// The row of a tab of the card popup that shows the card, once the list has made it.
    Node RowOf(const std::string& tab, const std::function<bool(const PlayerExpanded&)>& isCard) {
        const auto scroll = Find(tab + "/scroll").GetComponent<UI::AdaptiveScroll>();
        Node found;
        const bool made = RunUntil([&] {
            for (const auto& [index, item] : scroll->GetCreatedItems()) {
                const auto* row = dynamic_cast<const UI::AgentPlayerSelectScrollItem*>(item.Get());
                if (row && row->Player() && isCard(*row->Player())) {
                    found = row->GetNode();
                    return true;
                }
            }
            return false;
        });
        if (!made)
            Fail("No such card is listed in " + tab + ".");
        return found;
    }

    /// The card popup of an exchange, on its tab of cards to buy; gives the first of them.
    Node OpenTheBuyTab() {
        EnterHub();
        OpenExchangeTab();
        Tap("proceedButton");
        WaitForScreen("PlayerExchangeSelectHalfPopup");
        Tap("buyPlayersTabButton");
        return RowOf("buyPlayersTab", [](const auto&) { return true; });
    }

    Ref<PlayerExchangeData> OfferOf(const std::string& id) const {
        for (const auto& [key, offers] : Exchange().PlayerExchangeLookupTable) {
            for (const auto& offer : offers) {
                if (offer->AgentSummary->Id == id)
                    return offer;
            }
        }
        return nullptr;
    }
};

TEST_F(AgentExchangeJourney, ASearchedOfferIsPreparedWithItsItemAndEndsOnTheRewardPlayer) {
    EnterHub();
    OpenExchangeTab();
    // The banner's art draws its emblem in its right half and leaves the left to the words.
    const Bounds art = Find("backgroundImage").Rect().WorldBounds();
    for (const char* text : {"titleText", "descriptionText"}) {
        const Bounds bounds = Find(text).Rect().WorldBounds();
        EXPECT_LE(bounds.Max.X, (art.Min.X + art.Max.X) / 2 + 1) << text;
        EXPECT_GE(bounds.Min.Y, art.Min.Y) << text;
        EXPECT_LE(bounds.Max.Y, art.Max.Y) << text;
    }
    Screenshot("AgentSystemQuestListScreen-exchange");

    Tap("exchangeListButton");
    WaitForScreen("PlayerExchangeListScreen");
    ASSERT_TRUE(RunUntil([&] { return IsShown(std::string(SureOffer) + "/requestButton"); }));
    Screenshot("PlayerExchangeListScreen");
    // A list of offers is not a wall of main buttons: each row's request is a secondary one.
    EXPECT_NE(Find(std::string(SureOffer) + "/requestButton").GetColor().ToHex(), ThemeColor("accent").ToHex());
    // Each side's grade stands on the line of its name, as in the other rows of cards, and covers none of the face.
    for (const char* side : {"/conditionSide", "/resultSide"}) {
        const std::string path = std::string(SureOffer) + side;
        const Bounds grade = Find(path + "/gradeIcon").Rect().WorldBounds();
        EXPECT_FALSE(grade.Overlaps(Find(path + "/playerImage").Rect().WorldBounds())) << side;
        EXPECT_FALSE(grade.Overlaps(Find(path + "/nameText").Rect().WorldBounds())) << side;
        EXPECT_NEAR(grade.Center().Y, Find(path + "/nameText").Rect().WorldBounds().Center().Y, 4) << side;
    }
    // An item of the offer explains itself.
    Tap(std::string(SureOffer) + "/resultSide/item0/hintButton");
    WaitForText("The exchange gives this item.");
    Advance(500_ms);
    Screenshot("PlayerExchangeListScreen-hint");
    // A tapped row opens up.
    Tap("ExchangePair: 6500000000000000000000e2");
    ASSERT_TRUE(RunUntil([&] { return IsShown("ExchangePair: 6500000000000000000000e2/detailText"); }));
    EXPECT_FALSE(IsShown(std::string(SureOffer) + "/detailText"));
    Screenshot("PlayerExchangeListScreen-selected");

    // The reward player's name narrows the list to the offers in which he takes part.
    const auto offer = OfferOf("6500000000000000000000e1");
    ASSERT_TRUE(offer);
    ASSERT_FALSE(offer->ResultPlayerName.empty());
    const float rowTop = Find(SureOffer).Rect().WorldBounds().Min.Y;
    Type("searchInput", offer->ResultPlayerName.substr(0, 4));
    ASSERT_TRUE(RunUntil([&] { return ShowsText(offer->ResultPlayerName); }));
    // The suggestions lie over the rows, which stay where they were.
    EXPECT_EQ(Find(SureOffer).Rect().WorldBounds().Min.Y, rowTop);
    Screenshot("PlayerExchangeListScreen-suggestions");
    Tap("searchButton");
    ASSERT_TRUE(RunUntil([&] { return !Exchange().SearchPlayerNames.empty(); }));
    ASSERT_TRUE(RunUntil([&] { return !IsShown("ExchangePair: 6500000000000000000000e5"); }));
    EXPECT_TRUE(IsShown(SureOffer));
    Screenshot("PlayerExchangeListScreen-searched");

    // A spare card is in the reserve, so the request goes straight to the preparation with that card.
    Tap(std::string(SureOffer) + "/requestButton");
    WaitForScreen("PlayerExchangePreparationScreen");
    ASSERT_TRUE(RunUntil([&] { return Exchange().RewardPlayer != nullptr; }));
    ASSERT_TRUE(Exchange().MaterialPlayer);
    EXPECT_EQ(Exchange().MaterialPlayer->SpId(), offer->ConditionPlayerSpId);
    EXPECT_TRUE(Exchange().SearchPlayerNames.empty());
    EXPECT_EQ(TextOf("conditions/itemsCount"), "0/2");
    // The item that the slot asks for is named inside the slot, and its amount is told once, by the slot's mark.
    const Bounds slot = Find("itemCard0").Rect().WorldBounds();
    EXPECT_GE(Find("itemCard0/itemOnlyName").Rect().WorldBounds().Min.Y, slot.Min.Y);
    EXPECT_EQ(TextOf("itemCard0/materialAmountText"), "2");
    EXPECT_FALSE(IsShown("itemCard0/itemOnlyAmount"));
    // The player who comes back stands in the banner, in his picture of the current live version.
    ASSERT_TRUE(IsShown("playerImageContainer"));
    const auto picture = Find("playerImage").GetComponent<Game::UI::CdnImage>();
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(picture->GetSprite()); }));
    EXPECT_NE(picture->RelativePath().find(std::to_string(offer->ResultPlayerSpId % 1'000'000)), std::string::npos)
        << picture->RelativePath();
    Screenshot("PlayerExchangePreparationScreen");

    Tap("itemCard0");
    WaitForScreen("PlayerExchangeItemSelectHalfPopup");
    Screenshot("PlayerExchangeItemSelectHalfPopup");
    const std::string material = MaterialItemFor(*offer);
    ASSERT_FALSE(material.empty());
    // The row tells what is held; how many the slot asks for is the slot's to tell.
    const auto& items = Stores().GetState<ItemsState>().ExpandedItems.Get();
    const auto held = std::ranges::find(items, material, [](const auto& item) { return item->Id(); });
    ASSERT_NE(held, items.end());
    EXPECT_EQ(TextOf("AgentItem0/itemCounter"), std::to_string((*held)->Count()) + " available");
    Tap("AgentItem0");
    ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/itemsCount") == "2/2"; }));
    EXPECT_EQ(Exchange().ExchangeMaterialItemsSlots.at(0)->SelectedItem->Id(), material);
    Advance(1_s);
    Screenshot("PlayerExchangePreparationScreen-filled");

    Tap("requestButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerExchangeResultScreen");
    SkipAnimation();
    ASSERT_TRUE(Exchange().SubmissionData);
    EXPECT_TRUE(Exchange().SubmissionData->SubmitResult->Success);
    // The reward player comes first, then the reward item.
    EXPECT_EQ(TextOf("rewardListTitle"), "You received 2");
    EXPECT_EQ(TextOf("itemName"), Exchange().SubmissionData->RewardPlayer->Name);
    EXPECT_FALSE(Exchange().SelectedExchange);
    // The picture is taken once the reveal has settled.
    Advance(1_s);
    Screenshot("PlayerExchangeResultScreen");

    // The card was handed in and the new one has come.
    const auto& cards = *Stores().GetState<PlayersState>().ExpandedPlayers.Get();
    EXPECT_EQ(
        std::ranges::count_if(cards, [&](const auto& card) { return card->SpId() == offer->ConditionPlayerSpId; }), 1);
    EXPECT_TRUE(std::ranges::any_of(cards, [&](const auto& card) { return card->SpId() == offer->ResultPlayerSpId; }));

    // Closing skips the emptied preparation.
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestListScreen");
    // An offer is made once: the list no longer holds it.
    ASSERT_TRUE(RunUntil([&] { return !OfferOf("6500000000000000000000e1"); })) << "the made offer is still offered";
}

TEST_F(AgentExchangeJourney, ACardPickedFirstChoosesBetweenItsOffersAndAFailureGivesEverythingBack) {
    const auto user = EnterHub();
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::AgentExchange::SetLuck(host.Accounts().At(user.Id), Sandbox::AgentExchange::ExchangeLuck::AlwaysFails);
    });
    OpenExchangeTab();

    // A row of offers that the user cannot make yet shows the grades they take.
    Tap("exchangeListButton");
    WaitForScreen("PlayerExchangeListScreen");
    constexpr auto GradedRow = "ExchangePair: 6500000000000000000000e3";
    ASSERT_TRUE(RunUntil([&] { return IsShown(std::string(GradedRow) + "/gradeSelectButton"); }));
    // Three bronze cards at grade 4, one silver card at grade 6.
    const std::string firstItemCount = std::string(GradedRow) + "/conditionSide/item0/countContainer";
    EXPECT_TRUE(IsShown(firstItemCount));
    Tap(std::string(GradedRow) + "/gradeSelectButton");
    WaitForScreen("TargetSelectCraftPopup");
    Screenshot("TargetSelectCraftPopup");
    Tap("grade6");
    ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == "PlayerExchangeListScreen"; }));
    ASSERT_TRUE(RunUntil([&] { return !IsShown(firstItemCount); }));
    PressBack();
    WaitForScreen("AgentSystemQuestListScreen");

    // Starting empty asks for the card at once.
    Tap("proceedButton");
    WaitForScreen("PlayerExchangeSelectHalfPopup");
    Screenshot("PlayerExchangeSelectHalfPopup");
    const auto& cards = *Stores().GetState<PlayersState>().ExpandedPlayers.Get();
    const auto spare = std::ranges::find_if(
        cards, [](const auto& card) { return card->SpId() == Sandbox::AgentExchange::DuplicateSpid(); });
    ASSERT_NE(spare, cards.end());
    const auto material = *spare;
    Tap(RowOf("ownedPlayersTab",
              [&](const auto& card) { return card.ServerPlayerId() == material->ServerPlayerId(); }));

    // The card is wanted by two offers.
    WaitForScreen("TargetExchangePlayerPairSelectPopup");
    Screenshot("TargetExchangePlayerPairSelectPopup");
    Tap("ExchangePair: 6500000000000000000000e2");
    Tap("selectButton");
    WaitForScreen("PlayerExchangePreparationScreen");
    const auto offer = OfferOf("6500000000000000000000e2");
    ASSERT_TRUE(RunUntil([&] { return Exchange().SelectedExchange == offer; }));
    EXPECT_TRUE(IsShown("requestHint"));
    Tap("itemCard0");
    WaitForScreen("PlayerExchangeItemSelectHalfPopup");
    Tap("AgentItem0");
    ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/itemsCount") == "1/1"; }));
    // Once the chosen item's picture has come.
    Advance(500_ms);
    Screenshot("PlayerExchangePreparationScreen-risky");

    Tap("requestButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("This exchange may fail"));
    Tap("confirmButton");
    WaitForScreen("PlayerExchangeResultScreen");
    SkipAnimation();
    EXPECT_EQ(TextOf("title"), "The agent failed");
    // The card, then the item handed in, then the consolation.
    EXPECT_EQ(TextOf("rewardListTitle"), "You received 3");
    EXPECT_EQ(TextOf("itemName"), material->Name);
    Advance(1_s);
    Screenshot("PlayerExchangeResultScreen-failed");
    EXPECT_TRUE(std::ranges::any_of(*Stores().GetState<PlayersState>().ExpandedPlayers.Get(), [&](const auto& card) {
        return card->ServerPlayerId() == material->ServerPlayerId();
    }));
}

TEST_F(AgentExchangeJourney, ACardBoughtOnTheBuyTabIsTheCardHandedIn) {
    // Every suggestion is a card that some offer takes, at a grade it takes, with its price.
    const Node row = OpenTheBuyTab();
    const auto& suggestions = Exchange().BuySuggestionPlayers;
    ASSERT_FALSE(suggestions.empty());
    for (const auto& card : suggestions) {
        EXPECT_TRUE(card->BasePrice() && *card->BasePrice() != "0") << card->SpId();
        EXPECT_TRUE(std::ranges::any_of(
            Exchange().PlayerExchangeLookupTable,
            [&](const auto& entry) { return entry.first.SpId == card->SpId() && entry.first.Grade == card->Grade(); }))
            << card->SpId() << " at grade " << card->Grade();
    }
    Screenshot("PlayerExchangeSelectHalfPopup-buy");

    std::set<std::string> ownedBefore;
    for (const auto& card : *Stores().GetState<PlayersState>().ExpandedPlayers.Get())
        ownedBefore.insert(card->ServerPlayerId());
    Tap(row);
    WaitForScreen("TransferMarketPopUpBuy");
    Advance(1_s);
    // At the best seller's price, which buys at once; the price offered first waits a step below it.
    Tap("ordersList/sell0");
    Tap("buyButton");
    WaitForScreen("TransferMarketBuyCompletePopup");
    Tap("confirmButton");

    // The card bought is the one handed in: the popup is gone, and the offers that take it are offered.
    WaitForScreen("TargetExchangePlayerPairSelectPopup");
    Ref<PlayerExpanded> bought;
    for (const auto& card : *Stores().GetState<PlayersState>().ExpandedPlayers.Get()) {
        if (!ownedBefore.contains(card->ServerPlayerId()))
            bought = card;
    }
    ASSERT_TRUE(bought);
    const auto* offers = Exchange().PlayerExchangeLookupTable.TryGet(
        AgentSystemHandler::ExpandedPlayerToPlayerExchangeLookupTableKey(*bought));
    ASSERT_TRUE(offers && !offers->empty());
    Tap("ExchangePair: " + offers->front()->AgentSummary->Id);
    Tap("selectButton");
    WaitForScreen("PlayerExchangePreparationScreen");
    ASSERT_TRUE(RunUntil([&] { return Exchange().MaterialPlayer == bought; }));

    // A reward item that the static tables lack is left out of what the offer gives, and said so.
    auto unknownReward = RefOf(*Exchange().SelectedExchange);
    ASSERT_FALSE(unknownReward->RewardItems.empty());
    unknownReward->RewardItems.front().ItemCode = 987654321;
    Stores().Dispatch(PlayerExchangePairSelectedAction{bought, unknownReward});
    ASSERT_TRUE(RunUntil([&] { return Exchange().SelectedExchange == unknownReward; }));
    Step(2);
    EXPECT_FALSE(IsShown("rewardItem0"));
    EXPECT_GE(TakeLogs("Failed to find item 987654321 in StaticDataStore"), 1);

    // A press on the card held past three seconds offers to clear the exchange instead of choosing another card.
    const Vector2 slot = Find("playerSlot").Rect().WorldBounds().Center();
    Window.PressPointer(slot);
    Advance(2800_ms);
    EXPECT_FALSE(IsShown("playerSlot/clearButton"));
    Advance(400_ms);
    EXPECT_TRUE(IsShown("playerSlot/clearButton"));
    Window.ReleasePointer(slot);
    Advance(500_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), "PlayerExchangePreparationScreen");
    Tap("playerSlot/clearButton");
    ASSERT_TRUE(RunUntil([&] { return !Exchange().SelectedExchange && !Exchange().MaterialPlayer; }));
    EXPECT_FALSE(IsShown("playerSlot/clearButton"));
    // Emptied, a tap on the slot asks for a card again.
    Tap("playerSlot");
    WaitForScreen("PlayerExchangeSelectHalfPopup");
}

/// Suggestions fetched again that find nothing leave an empty list behind, which the sorters can still sort.
TEST_F(AgentExchangeJourney, AChoiceLeftUnmadeLeavesTheEmptyPreparationThatAsksForACardAgain) {
    EnterHub();
    OpenExchangeTab();
    Tap("proceedButton");
    WaitForScreen("PlayerExchangeSelectHalfPopup");
    PressBack();
    WaitForScreen("PlayerExchangePreparationScreen");
    Step(2);
    Screenshot("PlayerExchangePreparationScreen-empty");
    // Nothing chosen yet: the banner asks for a card, with its words, and nothing is counted or can be sent.
    EXPECT_EQ(TextOf("titleText"), "Choose a card to hand in");
    EXPECT_TRUE(IsShown("descriptionText"));
    EXPECT_FALSE(TextOf("descriptionText").empty());
    // The words stand beside the empty card, inside the banner and clear of the emblem in its last quarter.
    const Bounds art = Find("backgroundImage").Rect().WorldBounds();
    const Bounds card = Find("topCard").Rect().WorldBounds();
    const Bounds words = Find("descriptionText").Rect().WorldBounds();
    EXPECT_LE(card.Max.Y, art.Max.Y);
    EXPECT_GE(words.Min.X, card.Max.X);
    EXPECT_LE(words.Max.X, art.Min.X + (art.Max.X - art.Min.X) * 3 / 4);
    EXPECT_GE(words.Min.Y, art.Min.Y);
    EXPECT_LE(words.Max.Y, art.Max.Y);
    EXPECT_FALSE(IsShown("conditions"));
    EXPECT_FALSE(IsShown("requestHint"));
    EXPECT_FALSE(IsShown("rewardItem0"));
    EXPECT_FALSE(Button(Find("requestButton")).IsInteractable());
    // A blank item card asks for nothing; the player slot asks for a card again.
    Tap("itemCard0");
    Advance(500_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), "PlayerExchangePreparationScreen");
    Tap("playerSlot");
    WaitForScreen("PlayerExchangeSelectHalfPopup");
}

TEST_F(AgentExchangeJourney, SuggestionsThatComeBackEmptyLeaveNothingToSort) {
    OpenTheBuyTab();
    const auto scroll = Find("buyPlayersTab/scroll").GetComponent<UI::AdaptiveScroll>();
    Stores().Dispatch(PlayerExchangeSelectPopupBuyDataReadyAction{});
    ASSERT_TRUE(RunUntil([&] { return IsShown("buyPlayersTab/noFittingItemsMessage"); }));
    EXPECT_TRUE(scroll->GetCreatedItems().empty());
    Tap("buyPlayersTab/craftSorter");
    Advance(500_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), "PlayerExchangeSelectHalfPopup");
}

/// The buy popup asks for the card's book, prices and history as it opens; whatever of that is lost, the back key
/// leaves it for the card popup.
TEST_F(AgentExchangeJourney, TheBuyPopupIsLeftByTheBackKeyWhateverItsRequestsGetBack) {
    const Node row = OpenTheBuyTab();
    const std::function<void(std::string_view)> breakages[] = {
        [&](std::string_view route) { LocalServer.Answer(route, {.Body = "<html>Please hold</html>"}, 1); },
        [&](std::string_view route) { LocalServer.DropAnswer(route, 1); },
        [&](std::string_view route) { LocalServer.Answer(route, {.Status = 503, .Body = "{"}, 1); },
    };
    for (const std::string_view route :
         {"GET /trade/orders/{spid}", "POST /trade/baseprice", "GET /trade/daily/price/history/{spid}/{grade}"}) {
        for (const auto& breakage : breakages) {
            SCOPED_TRACE(route);
            breakage(route);
            Tap(row);
            ASSERT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == "TransferMarketPopUpBuy"; }));
            Advance(40_s);
            LocalServer.Heal();
            // A notice of the failure may stand over it, and goes with the back key first.
            for (int press = 0; press < 3 && Screens().GetTopScreenName() != "PlayerExchangeSelectHalfPopup"; ++press) {
                const std::string before = Screens().GetTopScreenName();
                PressBack();
                EXPECT_TRUE(RunUntil([&] { return IsReadyForInput() && Screens().GetTopScreenName() != before; }, 5_s));
            }
            WaitForScreen("PlayerExchangeSelectHalfPopup");
        }
    }
    TakeLogs("");
}

} // namespace
} // namespace VEXO::Tests
