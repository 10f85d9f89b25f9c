/*
 * Checks the static helpers of AgentSystemHandler that turn server records into reward entries,
 * recovered material and a yes or no on whether an item can be used. Each test builds its records
 * by hand and calls the helper directly, with no store or server behind it. The reward test
 * resolves rewards against a card list and an item table, the recovery test works out what a
 * failed submission gives back, and the last one pins the expiry rule. The order of the results is
 * checked as well as their number.
 */
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

// Knows one item row, 100300002. Any other code gives null, so a reward for it cannot be resolved.
// The other tables are empty or null because the conversion is expected to work without them.
struct Tables final : IStaticTables {
    Ref<Server::StaticITEM> FindItemRow(const std::string& code) const override {
        return code == "100300002" ? RefOf(Server::StaticITEM{.ItemId = 100300002, .Name = "Silver card"}) : nullptr;
    }
    StaticListTable<std::string, Server::StaticINSTANT_ITEM_ICON> InstantItemIconTable() const override { return {}; }
    Ref<Server::StaticCLUBHOUSE_INFO> ClubHouse() const override { return nullptr; }
    StaticTable<Server::StaticPLAYERCRAFTREWARD> CraftRewards() const override { return {}; }
    Ref<Server::StaticUNIT_CONVERSION> UnitConversionRow() const override { return nullptr; }
};

Ref<PlayerExpanded> CardOf(std::string id, std::int64_t spid, std::int64_t grade, std::optional<bool> bound) {
    return RefOf(PlayerExpanded{
        .ServerPlayer = RefOf(Server::Player{.Id = std::move(id), .Spid = spid, .Grade = grade, .Bound = bound})});
}

TEST(AgentSystemRewardsTest, RewardsBecomeEntriesInOrderAndWhatNamesNothingIsLeftOut) {
    // Both cards share spid and grade and differ only in binding, so the id in an entry tells
    // which card was matched.
    const PlayerList cards = {CardOf("unbound", 7, 3, std::nullopt), CardOf("bound", 7, 3, true)};
    const auto entries = AgentSystemHandler::ConvertRewardItemsToRewardViewData(
        {
            RefOf(Server::AgentRewardItem{.Spid = 7, .Grade = 3, .Bound = true}),
            RefOf(Server::AgentRewardItem{.Itemcode = 100300002, .Count = 4}),
            // A reward without `bound` names no card, not even an unbound one.
            RefOf(Server::AgentRewardItem{.Spid = 7, .Grade = 3}),
            RefOf(Server::AgentRewardItem{.Spid = 7, .Grade = 3, .Bound = false}),
            RefOf(Server::AgentRewardItem{.Spid = 7, .Grade = 4, .Bound = true}),
            RefOf(Server::AgentRewardItem{.Itemcode = 999, .Count = 1}),
            RefOf(Server::AgentRewardItem{}),
        },
        cards, Tables{});
    // Of the seven rewards the first, the second and the fourth survive. Grade 4 fits neither
    // card, code 999 has no row, and the blank reward names nothing.
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].Player->ServerPlayerId(), "bound");
    // The reward for the card sets no count, and its entry still counts one.
    EXPECT_EQ(entries[0].Count, 1);
    EXPECT_EQ(entries[1].Item->Name, "Silver card");
    EXPECT_EQ(entries[1].Count, 4);
    EXPECT_EQ(entries[1].ToString(), "ItemCode: 100300002, Count: 4");
    // Bound = false finds the card whose own binding is absent. An absent binding means unbound on
    // a card, but not on a reward.
    EXPECT_EQ(entries[2].Player->ServerPlayerId(), "unbound");
}

TEST(AgentSystemRewardsTest, AFailureGivesBackTheItemsOfTheirSlotsAndTheCardsNotRemoved) {
    Server::AgentSubmitResult result{
        .Returneditems = {RefOf(Server::AgentReturnedItem{.Itemid = "b", .Slotindex = 1, .Itemcount = 2}),
                          // Right id, but no slot: it belongs to no submitted item.
                          RefOf(Server::AgentReturnedItem{.Itemid = "a"}),
                          RefOf(Server::AgentReturnedItem{.Itemid = "a", .Slotindex = 0})},
        .Removedplayers = std::vector{RefOf(Server::AgentRemovedPlayer{.Id = "gone"})},
    };
    OrderedMap<int, Server::AgentSubmitRequest::AgentItem> items;
    items[0] = {.ItemId = "a", .SlotIndex = 0};
    items[1] = {.ItemId = "b", .SlotIndex = 1};
    items[2] = {.ItemId = "c", .SlotIndex = 2};
    const auto returned = AgentSystemHandler::GetSpecialAgentRecoveredItems(result, &items);
    ASSERT_EQ(returned.size(), 2U);
    // The result follows the slots, not the server's list: slot 0 is answered by the third record
    // and slot 1 by the first. Slot 2 has no record and adds nothing.
    EXPECT_EQ(returned[0].Get(), result.Returneditems[2].Get());
    EXPECT_EQ(returned[1].Get(), result.Returneditems[0].Get());
    EXPECT_TRUE(AgentSystemHandler::GetSpecialAgentRecoveredItems(result, nullptr).empty());

    OrderedMap<int, Ref<PlayerExpanded>> cards;
    cards[0] = CardOf("gone", 1, 1, false);
    cards[1] = nullptr; // a card the user no longer has
    cards[2] = CardOf("kept", 2, 1, false);
    const auto players = AgentSystemHandler::GetSpecialAgentRecoveredPlayers(result, cards);
    // Card 0 is listed as removed and card 1 is null, so one of the three is left.
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0]->ServerPlayerId(), "kept");
    // Nothing removed: every card came back.
    EXPECT_EQ(AgentSystemHandler::GetSpecialAgentRecoveredPlayers(Server::AgentSubmitResult{}, cards).size(), 2U);
    EXPECT_TRUE(AgentSystemHandler::GetSpecialAgentRecoveredPlayers(result, std::nullopt).empty());
}

TEST(AgentSystemRewardsTest, AnItemServesAsMaterialOnlyWhileItsExpiryIsAhead) {
    const DateTime now = DateTime(2026, 6, 1);
    const auto item = [](std::optional<DateTime> expiry) {
        return ItemExpanded(RefOf(Server::Item{.Id = "a", .Itemcode = 5, .Count = 1, .ExpireAt = expiry}),
                            RefOf(Server::StaticITEM{.ItemId = 5}));
    };
    EXPECT_TRUE(AgentSystemHandler::IsMatchingItem(item(now.AddDays(1)), 5, now));
    EXPECT_FALSE(AgentSystemHandler::IsMatchingItem(item(now.AddDays(1)), 6, now));
    // The bound is strict: an expiry equal to now is already too late. An item without an expiry
    // is refused too, not treated as lasting forever.
    EXPECT_FALSE(AgentSystemHandler::IsMatchingItem(item(now), 5, now));
    EXPECT_FALSE(AgentSystemHandler::IsMatchingItem(item(std::nullopt), 5, now));
}

} // namespace
} // namespace VEXO::Game
