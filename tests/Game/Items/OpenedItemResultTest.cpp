/*
 * Checks how the results of an opening are gathered for display, and how the animation clip before
 * an opening is chosen. Collect folds equal grants into one element with a count, but only for a
 * batch opening and only for some result types. Currency packs are tallied separately by amount.
 */
#include "Game/Handlers/Items/OpenedItemResult.h"
#include "Game/UI/Items/PreOpenAnimationController.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace VEXO::Game {
namespace {

// ItemCode of the result made here is the player's spid, as the expected pairs below show, while
// the source is the pack the card came from.
Ref<PlayerOpenedResult> Card(std::int64_t source, std::int64_t spid, std::int64_t grade, std::int64_t level) {
    return MakeRef<PlayerOpenedResult>(RefOf(Server::Player{.Spid = spid, .Grade = grade, .Level = level}), source);
}

// Keeps the order of the list, so a comparison also covers where a folded element ends up.
std::vector<std::pair<std::int64_t, int>> CountsOf(const std::vector<Ref<PlayerOpenedResult>>& list) {
    std::vector<std::pair<std::int64_t, int>> counts;
    for (const auto& element : list)
        counts.emplace_back(element->ItemCode, element->Count);
    return counts;
}

TEST(OpenedItemResult, AMultiOpenFoldsOnlyEqualGrantsOfOneSource) {
    struct Case {
        const char* Name;
        // Each card is given as source, spid, grade and level, in that order.
        std::vector<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>> Cards;
        bool IsFromMultiOpen;
        std::vector<std::pair<std::int64_t, int>> Expected;
    };
    // In the first case the third card joins the first, so spid 7 keeps its place ahead of 8 with
    // a count of 2. A difference in source, grade or level is enough to keep cards apart, and a
    // single opening folds nothing even when its cards are equal.
    const Case cases[] = {
        {"twice from one pack", {{1, 7, 1, 1}, {1, 8, 1, 1}, {1, 7, 1, 1}}, true, {{7, 2}, {8, 1}}},
        {"from two packs", {{1, 7, 1, 1}, {2, 7, 1, 1}}, true, {{7, 1}, {7, 1}}},
        {"at two grades", {{1, 7, 1, 1}, {1, 7, 5, 1}}, true, {{7, 1}, {7, 1}}},
        {"at two levels", {{1, 7, 1, 1}, {1, 7, 1, 3}}, true, {{7, 1}, {7, 1}}},
        {"a single opening", {{1, 7, 1, 1}, {1, 7, 1, 1}}, false, {{7, 1}, {7, 1}}},
        {"nothing", {}, true, {}},
    };
    for (const auto& [name, cards, multi, expected] : cases) {
        std::vector<Ref<PlayerOpenedResult>> list;
        for (const auto& [source, spid, grade, level] : cards)
            list.push_back(Card(source, spid, grade, level));
        EXPECT_EQ(CountsOf(OpenedItemResult::Collect(list, multi)), expected) << name;
    }
}

TEST(OpenedItemResult, KeepsEveryPackageGrantAndFoldsLockerRoomChanges) {
    const auto grant = [](std::int64_t amount) {
        return MakeRef<PackageOpenedResult>(RefOf(Server::ItemUseResult{.Itemcode = 1, .Count = amount}), 9);
    };
    // Both grants have the same item code and source and come from a batch opening, yet they stay
    // separate, so each amount can still be shown.
    const auto package = OpenedItemResult::Collect(std::vector{grant(100), grant(5000)}, true);
    ASSERT_EQ(package.size(), 2u);
    EXPECT_EQ(package.at(1)->Result->Count, 5000);

    // Every call makes new objects, so the three changes can be folded into one only by something
    // other than object identity.
    const auto change = [] { return MakeRef<LockerRoomOpenedResult>(MakeRef<Server::ItemUseResult_LockerRoom>(), 4); };
    const auto lockerRoom = OpenedItemResult::Collect(std::vector{change(), change(), change()}, true);
    ASSERT_EQ(lockerRoom.size(), 1u);
    EXPECT_EQ(lockerRoom.front()->Count, 3);
}

TEST(OpenedItemResult, TalliesCurrencyPacksByAmount) {
    const auto pack = [](std::int64_t amount) { return RefOf(Server::ItemUseResult_BpPack{.Currency_Money = amount}); };
    // Source 5 gives 100 twice and 250 once, and source 6 gives 100 once. Equal amounts from
    // different sources are not joined, which makes three contents, a count of 2 + 1 + 1 = 4 and a
    // total of 200 + 250 + 100 = 550.
    const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_BpPack>>>> packs{
        {5, {pack(100), pack(250), pack(100)}}, {6, {pack(100)}}};
    const CurrencyPackOpenedResult tally(
        CurrencyItemID::Bp,
        CurrencyPackOpenedResult::TranslatePacks(packs, [](const auto& one) { return one.Currency_Money; }));
    ASSERT_EQ(tally.Contents.size(), 3u);
    EXPECT_EQ(tally.Contents[0].Amount, BigInteger(100));
    EXPECT_EQ(tally.Contents[0].Occurrences, 2);
    EXPECT_EQ(tally.Contents[2].SourceItemCode, 6);
    EXPECT_EQ(tally.Count, 4);
    EXPECT_EQ(tally.TotalAmount, BigInteger(550));
}

TEST(PreOpenAnimationController, PicksTheItemTypesClipOrTheModesOwn) {
    using Mode = UI::PreOpenAnimationController::Mode;
    struct Case {
        std::map<std::string, std::string> Mapping;
        std::vector<std::string> Clips;
        Mode Mode;
        std::optional<std::string> Expected;
    };
    // The name mapped to the item type is put into the pattern first, and that clip wins if it
    // exists. In the second case PlayerPack_Multi is not among the clips, so the mode's own Multi
    // is taken. In the third the mapping has no entry for this item type. With neither clip
    // present, as in the last case, there is no trigger.
    const Case cases[] = {
        {{{"2", "PlayerPack"}}, {"PlayerPack_Single", "Single"}, Mode::Single, "PlayerPack_Single"},
        {{{"2", "PlayerPack"}}, {"PlayerPack_Single", "Multi"}, Mode::Multi, "Multi"},
        {{{"3", "BpPack"}}, {"BpPack_Single", "Single"}, Mode::Single, "Single"},
        {{{"2", ""}}, {"_Checked"}, Mode::Checked, "_Checked"},
        {{}, {"Single"}, Mode::Multi, std::nullopt},
    };
    for (const auto& [mapping, clips, mode, expected] : cases) {
        // Stands in for the animator's list of clips; TriggerFor learns only through this call
        // whether a clip exists.
        const std::function<bool(const std::string&)> has = [&](const std::string& name) {
            return std::ranges::find(clips, name) != clips.end();
        };
        EXPECT_EQ(UI::PreOpenAnimationController::TriggerFor(mapping, "[Name]_[Mode]", ItemType::ItemTypePlayerpack,
                                                             mode, has),
                  expected)
            << testing::PrintToString(clips);
    }
}

} // namespace
} // namespace VEXO::Game
