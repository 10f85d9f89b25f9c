#include "Game/Store/AgentSystem/PlayerExchange/PlayerExchangeState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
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
    std::string material;
    for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get()) {
        if (item->ItemCode() == offer->ConditionItems.at(0).ItemCode && item->ExpireTime())
            material = item->Id();
    }
    ASSERT_FALSE(material.empty());
    Tap("ExchangeItem: " + material);
    ASSERT_TRUE(RunUntil([&] { return TextOf("itemCountText") == "2/2"; }));
    Screenshot("PlayerExchangePreparationScreen-filled");

    Tap("requestButton");
    WaitForScreen("GenericInfoPopup");
    Tap("confirmButton");
    WaitForScreen("PlayerExchangeResultScreen");
    ASSERT_TRUE(Exchange().SubmissionData);
    EXPECT_TRUE(Exchange().SubmissionData->SubmitResult->Success);
    // The reward player comes first, then the reward item.
    EXPECT_TRUE(IsShown("Reward: player " + std::to_string(offer->ResultPlayerSpId)));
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

} // namespace
} // namespace VEXO::Tests
