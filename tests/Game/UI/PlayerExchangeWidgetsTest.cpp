/*
 * Drives one consumable item slot, shown in a small scene of its own, through its states: asking
 * for an item, asking for an unknown one, and filled with a chosen one. The test calls the
 * component directly and then looks at which named parts are active and what they say. The same
 * slot is used throughout, so each step also checks that nothing is left over from the step
 * before.
 */
#include "Game/UI/AgentSystem/PlayerExchange/PlayerExchangeWidgets.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

class PlayerExchangeWidgetsTest : public Journey {
protected:
    void SetUp() override {
        // The club is seeded before signing in, because the test reads its items from the stores
        // that are filled by then and needs at least one owned item.
        SeedClub(LocalServer);
        SignIn();
        _slot = ShowSource("import Vexo\nColumn { PlayerExchangeConsumableItemSlot { id: slot } }").Find("slot");
    }

    // Looks the component up in the scene node at each call, so the fixture keeps just the node.
    PlayerExchangeConsumableItemSlot& Slot() const { return *_slot.GetComponent<PlayerExchangeConsumableItemSlot>(); }
    bool Shows(const char* part) const { return _slot.Find(part).IsActiveSelf(); }
    std::string Text(const char* part) const { return _slot.Find(part).Get("text").ToText(); }

    Node _slot;
};

/// An empty slot names the item asked for, and its count only beyond one; an item unknown to the static tables leaves
/// the slot as reset; a chosen item shows its picture alone.
TEST_F(PlayerExchangeWidgetsTest, AnItemSlotNamesWhatItAsksForAndShowsWhatWasChosen) {
    const auto& items = *Stores().GetState<StaticDataState>().Items.Get();
    ASSERT_FALSE(items.empty());
    // Whichever item comes first in the static table will do, as the expected name is read from
    // the same entry.
    const auto& asked = items.begin()->second;
    Slot().SetEmptyItemSlot(asked->ItemId, 3);
    EXPECT_TRUE(Shows("slotTitleContainer") && Shows("itemNameText") && Shows("itemCountText"));
    EXPECT_EQ(Text("itemNameText"), asked->Name);
    EXPECT_EQ(Text("itemCountText"), "3");
    _slot.SetSortingOrder(1000);
    Advance(500_ms);
    Screenshot("PlayerExchangeConsumableItemSlot-empty");
    // The count text is still showing from the call before, so this proves that a count of 1 hides
    // it and does not merely leave it unset.
    Slot().SetEmptyItemSlot(asked->ItemId, 1);
    EXPECT_FALSE(Shows("itemCountText"));

    Slot().SetEmptyItemSlot(999'999'999, 2);
    // The slot still held a named item, so its name and count must have been cleared, while the
    // title stays. The miss is logged once.
    EXPECT_EQ(TakeLogs("Item 999999999 is missing from static data store."), 1);
    EXPECT_TRUE(Shows("slotTitleContainer"));
    EXPECT_FALSE(Shows("itemNameText") || Shows("itemCountText"));

    const auto& owned = Stores().GetState<ItemsState>().ExpandedItems.Get();
    ASSERT_FALSE(owned.empty());
    Slot().SetFilledItemSlot(*owned.front());
    EXPECT_FALSE(Shows("slotTitleContainer") || Shows("itemNameText") || Shows("itemCountText"));
    // The picture's path is waited for and not read at once. It is enough that the path contains
    // the icon's name, whatever stands around it.
    EXPECT_TRUE(RunUntil([&] {
        return _slot.Find("itemImage").GetComponent<CdnImage>()->RelativePath().find(owned.front()->Icon()) !=
               std::string::npos;
    }));
    Advance(500_ms);
    Screenshot("PlayerExchangeConsumableItemSlot");
}

} // namespace
} // namespace VEXO::Tests
