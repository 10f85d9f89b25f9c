/*
 * Checks the selection of items for a batch opening: how it fills up to a cap, how it follows
 * changed holdings, and which label and dimming each inventory cell gets. The held counts live in
 * the fixture, apart from the selection, so a change to them has no effect until a recount reads
 * them.
 */
#include "Game/Handlers/Items/MultiOpenSelection.h"

#include <gtest/gtest.h>

#include <map>

namespace VEXO::Game {
namespace {

/// Three items of 30 each under a cap of 50.
class MultiOpenSelectionTest : public testing::Test {
protected:
    void SetUp() override { Selection.SetCap(50); }

    void SelectAll() {
        // The map is walked in key order, so the cap of 50 goes to a with 30, then to b with the
        // 20 left, and c gets nothing.
        for (const auto& [id, count] : Held)
            Selection.TryAdd(id, count);
    }
    MultiOpenCellStatus StatusOf(const std::string& id) const {
        return GetMultiOpenCellStatus(true, Selection, id, Held.at(id));
    }
    // A lookup for the recount that reads Held at the moment it is called and gives no value for
    // an item that has gone.
    MultiOpenSelection::CountOf Counts() const {
        return [this](const std::string& id) {
            const auto held = Held.find(id);
            return held == Held.end() ? std::nullopt : std::optional(held->second);
        };
    }

    std::map<std::string, std::int64_t> Held{{"a", 30}, {"b", 30}, {"c", 30}};
    MultiOpenSelection Selection;
};

TEST_F(MultiOpenSelectionTest, SelectingAllFillsTheCapInOrderAndDimsWhatIsLeft) {
    SelectAll();
    EXPECT_EQ(Selection.Sum(), 50);
    EXPECT_TRUE(Selection.IsCapReached());
    EXPECT_EQ(Selection.Entries(), (std::vector<std::pair<std::string, int>>{{"a", 30}, {"b", 20}}));
    EXPECT_EQ(StatusOf("a"), (MultiOpenCellStatus{true, false, "$M_MULTI_ITEM_USE_INVENTORY_COUNT_MAX", {30}}));
    // A split cell shows two numbers, the units taken and the units held.
    EXPECT_EQ(StatusOf("b"),
              (MultiOpenCellStatus{true, false, "$M_MULTI_ITEM_USE_INVENTORY_COUNT_MAX_SPLIT", {20, 30}}));
    EXPECT_EQ(StatusOf("c"), (MultiOpenCellStatus{false, true, "$M_MULTI_ITEM_USE_INVENTORY_COUNT_NONE", {}}));

    // Unticking one lifts the dimming of the rest.
    Selection.Remove("a");
    // Only a's 30 units are given back. B stays at 20 of 30 and is not topped up, though the cap
    // now has room for its rest.
    EXPECT_EQ(Selection.Sum(), 20);
    EXPECT_EQ(StatusOf("c"), (MultiOpenCellStatus{false, false, "$M_MULTI_ITEM_USE_INVENTORY_COUNT", {30}}));
    EXPECT_EQ(StatusOf("b"),
              (MultiOpenCellStatus{true, false, "$M_MULTI_ITEM_USE_INVENTORY_COUNT_MAX_SPLIT", {20, 30}}));
}

TEST_F(MultiOpenSelectionTest, ARecountFollowsWhatIsHeldAndDropsWhatHasGone) {
    SelectAll();
    Held["a"] = 4;
    Held.erase("b");
    Selection.Recalculate(Counts());
    // A shrinks from 30 to 4 and b is dropped. C stays out although the cap has room again, since
    // a recount adds nothing new.
    EXPECT_EQ(Selection.Entries(), (std::vector<std::pair<std::string, int>>{{"a", 4}}));
    EXPECT_EQ(Selection.Sum(), 4);
    EXPECT_EQ(StatusOf("a"), (MultiOpenCellStatus{true, false, "$M_MULTI_ITEM_USE_INVENTORY_COUNT", {4}}));
}

TEST_F(MultiOpenSelectionTest, RefusesWhatCannotBeTicked) {
    const struct {
        const char* Name;
        std::int64_t Cap;
        std::string Id;
        std::optional<std::int64_t> Count;
    } cases[] = {
        {"no cap: the constant is missing", 0, "a", 30},
        {"an item no longer listed", 50, "gone", std::nullopt},
        {"an item ticked already", 50, "a", 30},
    };
    for (const auto& [name, cap, id, count] : cases) {
        SCOPED_TRACE(name);
        MultiOpenSelection selection;
        selection.SetCap(cap);
        // The case without a cap keeps an empty selection, so its sum is 0 before and after; the
        // other two start with a ticked and must stay at 30.
        if (cap > 0)
            selection.TryAdd("a", 30);
        const auto sum = selection.Sum();
        EXPECT_FALSE(selection.TryAdd(id, count));
        EXPECT_EQ(selection.Sum(), sum);
    }
    MultiOpenSelection none;
    // A selection whose cap was never set dims the cell when the first argument is true. With
    // false the same selection gives the plain label and the full count.
    EXPECT_EQ(GetMultiOpenCellStatus(true, none, "a", 3),
              (MultiOpenCellStatus{false, true, "$M_MULTI_ITEM_USE_INVENTORY_COUNT_NONE", {}}));
    EXPECT_EQ(GetMultiOpenCellStatus(false, none, "a", 3),
              (MultiOpenCellStatus{false, false, "$M_MULTI_ITEM_USE_INVENTORY_COUNT", {3}}));
}

} // namespace
} // namespace VEXO::Game
