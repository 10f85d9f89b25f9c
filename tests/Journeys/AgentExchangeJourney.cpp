#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "sandbox/Endpoints/AgentExchange.h"
#include "tests/Support/Journey.h"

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
    Screenshot("AgentSystemQuestListScreen-exchange");

    Tap("exchangeListButton");
    WaitForScreen("PlayerExchangeListScreen");
    ASSERT_TRUE(RunUntil([&] { return IsShown(std::string(SureOffer) + "/requestButton"); }));
    Screenshot("PlayerExchangeListScreen");
    // An item of the offer explains itself.
    Tap(std::string(SureOffer) + "/resultSide/item0/hintButton");
    WaitForText("The exchange gives this item.");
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
    Type("searchInput", offer->ResultPlayerName.substr(0, 4));
    ASSERT_TRUE(RunUntil([&] { return ShowsText(offer->ResultPlayerName); }));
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
    EXPECT_EQ(TextOf("itemCountText"), "0/2");
    Screenshot("PlayerExchangePreparationScreen");

    Tap("itemCard0");
    WaitForScreen("PlayerExchangeItemSelectHalfPopup");
    Screenshot("PlayerExchangeItemSelectHalfPopup");
    const std::string material = MaterialItemFor(*offer);
    ASSERT_FALSE(material.empty());
    Tap("ExchangeItem: " + material);
    ASSERT_TRUE(RunUntil([&] { return TextOf("itemCountText") == "2/2"; }));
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
    Screenshot("PlayerExchangeResultScreen");

    // The card was handed in and the new one has come.
    const auto& cards = *Stores().GetState<PlayersState>().ExpandedPlayers.Get();
    EXPECT_EQ(
        std::ranges::count_if(cards, [&](const auto& card) { return card->SpId() == offer->ConditionPlayerSpId; }), 1);
    EXPECT_TRUE(std::ranges::any_of(cards, [&](const auto& card) { return card->SpId() == offer->ResultPlayerSpId; }));

    // Closing skips the emptied preparation.
    Tap("proceedButton");
    WaitForScreen("AgentSystemQuestListScreen");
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
    Tap("ExchangePlayer: " + material->ServerPlayerId());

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
    Tap("ExchangeItem: " + MaterialItemFor(*offer));
    ASSERT_TRUE(RunUntil([&] { return TextOf("itemCountText") == "1/1"; }));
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
    Screenshot("PlayerExchangeResultScreen-failed");
    EXPECT_TRUE(std::ranges::any_of(*Stores().GetState<PlayersState>().ExpandedPlayers.Get(), [&](const auto& card) {
        return card->ServerPlayerId() == material->ServerPlayerId();
    }));
}

} // namespace
} // namespace VEXO::Tests
