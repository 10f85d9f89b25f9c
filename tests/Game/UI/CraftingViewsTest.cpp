/*
 * Checks what the crafting views show for a card, a percentage, a chance and a protection item.
 * The trait rules are plain static functions over a table of slots; the other tests show a page,
 * feed the widget through its set-up methods and read the texts, fills and buttons. Sign-in comes
 * before the page where a widget works with the stores or the player's cards. The protection rows
 * also write back: a tap on their button changes the CraftingPreparationState that the test reads.
 */
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/Crafting/CraftBpProtectionPercentageSlider.h"
#include "Game/UI/Crafting/CraftingItemViews.h"
#include "Game/UI/Crafting/CraftingPlayerInfo.h"
#include "Game/UI/Crafting/CraftingProbabilityBar.h"
#include "tests/Game/UI/WidgetPage.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

using CraftingViewsTest = WidgetPage;

TEST(CraftingTraitLineTest, ListsTheSlotsOfAGradeAndTheGainOverTheGradeBelow) {
    // Grade 3 has one slot more than grade 2, grade 4 as many as grade 3.
    const std::vector<std::int64_t> slots = {0, 0, 1, 2, 2};
    // The grade is the index into the table: grade 3 has 2 slots and gains 2 - 1 = 1. A negative
    // grade has none, and grade 7, past the end, keeps the last entry with no gain. The first
    // tuple is spelled out because the braced ones take their type from it.
    for (const auto& [grade, all, change] : {std::tuple{-1, 0, 0}, {0, 0, 0}, {3, 2, 1}, {4, 2, 0}, {7, 2, 0}}) {
        EXPECT_EQ(TraitContainer::GetAllTraitsForLevel(slots, grade), all) << grade;
        EXPECT_EQ(TraitContainer::GetTraitChangeForLevel(slots, grade), change) << grade;
    }
    // Without a table there is no last entry to fall back on, so the answer is 0.
    EXPECT_EQ(TraitContainer::GetAllTraitsForLevel({}, 3), 0);
}

// The copy needs a ServerPlayer of its own. The test below holds the same card at grades 4 and 6
// at once, and a shared record would give both the later grade and also change the card in the
// store.
Ref<PlayerExpanded> AtGrade(const PlayerExpanded& card, std::int64_t grade) {
    auto copy = card.CloneWithUpdatedServerPlayer();
    copy->ServerPlayer->Grade = grade;
    return copy;
}

TEST_F(CraftingViewsTest, AResultComparesTheCardBeforeAndAfterLineByLine) {
    // The club is seeded before the sign-in, and the test needs at least one card in the store for
    // Cards().at(0).
    SeedClub(LocalServer);
    SignIn();
    ShowPage("CraftingPlayerInfo { id: info }");
    const auto panel = Get<CraftingPlayerInfo>("info");
    const auto& card = *Stores().GetState<PlayersState>().Cards().at(0);

    // The sandbox's table gives grades 5 to 7 one slot, and grade 4 none: a jump from 4 to 6 gains the slot that
    // grade 5 brought, though grade 6 has no more than grade 5.
    panel->SetupCraftingSuccessResultPlayerData(AtGrade(card, 4), AtGrade(card, 6), std::nullopt);
    Advance(100_ms);
    EXPECT_EQ(TextOf("info/craftLevelContainer/additionalText"), "+2");
    // The figure's own text: its animated twin, which lies inside it, holds the same.
    EXPECT_EQ(Text(Find("info/traitContainer/trait")).GetText(), "1");
    EXPECT_EQ(TextOf("info/traitContainer/additionalText"), "+1");
    EXPECT_FALSE(IsShown("info/intensiveTrainingContainer/intensiveTrainingText")) << "no result data, no line";

    // A failure has nothing to compare, so the gains left by the success before it must disappear,
    // while the training line is now shown.
    panel->SetupCraftingFailureResultPlayerData(AtGrade(card, 5));
    Advance(100_ms);
    for (const auto* line : {"craftLevelContainer", "ovrContainer", "traitContainer"})
        EXPECT_FALSE(IsShown(std::string("info/") + line + "/additionalText")) << line;
    EXPECT_TRUE(IsShown("info/intensiveTrainingContainer/intensiveTrainingText"));

    // Going back to the default must also clear the earlier card: the rating gives way to the
    // dash.
    panel->SetupDefaultData();
    Advance(100_ms);
    EXPECT_EQ(TextOf("info/playerName"), "No player chosen");
    EXPECT_TRUE(IsShown("info/ovrContainer/dash"));
    EXPECT_FALSE(IsShown("info/ovrContainer/ovr"));
}

TEST_F(CraftingViewsTest, ThePercentageStepsByTensWithinItsBounds) {
    SignIn();
    ShowPage("CraftBpProtectionPercentageSlider { id: slider }");
    const auto slider = Get<CraftBpProtectionPercentageSlider>("slider");
    std::vector<int> raised;
    // Collects only what the buttons raise. SetCount is silent, so neither 35 nor 95 turns up in
    // the list at the end.
    const auto subscription = slider->OnValueChanged.Subscribe([&](int value) { raised.push_back(value); });
    slider->SetActivate(true);
    // The count starts at its lower bound, where only the increment can be pressed.
    EXPECT_FALSE(Button(Find("slider/decrementButton")).IsInteractable());
    EXPECT_TRUE(Button(Find("slider/incrementButton")).IsInteractable());

    // A value written from outside leaves the buttons as they were, until the next activation.
    const auto setCount = [&](int value) {
        slider->SetCount(value);
        slider->SetActivate(true);
    };
    setCount(35);
    // A step moves by ten from the ten that the value lies in: 35 counts as 30, so down gives 20
    // and up gives 40. In the same way 95 goes to 100, the upper bound, where the increment is
    // switched off.
    Tap("slider/decrementButton");
    EXPECT_EQ(slider->Count(), 20);
    setCount(35);
    Tap("slider/incrementButton");
    EXPECT_EQ(slider->Count(), 40);
    setCount(95);
    Tap("slider/incrementButton");
    EXPECT_EQ(slider->Count(), 100);
    EXPECT_EQ(TextOf("slider/valueText"), "100%");
    EXPECT_FALSE(Button(Find("slider/incrementButton")).IsInteractable());
    EXPECT_EQ(raised, (std::vector<int>{20, 40, 100}));

    slider->SetActivate(false);
    EXPECT_FALSE(Button(Find("slider/decrementButton")).IsInteractable());
    EXPECT_FALSE(Button(Find("slider/inputField")).IsInteractable());
}

/// Five segments share the chance: each fills with its fifth, and the bar turns full only at certainty.
TEST_F(CraftingViewsTest, TheChanceFillsItsFiveSegmentsInTurnAndIsFullOnlyAtCertainty) {
    ShowPage("CraftingProbabilityBar { id: bar }");
    const auto bar = Get<CraftingProbabilityBar>("bar");
    const auto fills = [&](const char* which) {
        std::vector<double> amounts;
        for (const char* segment : {"first", "second", "third", "fourth", "fifth"})
            amounts.push_back(Find(std::string("bar/") + segment).Get(which).ToNumber());
        return amounts;
    };
    // Each segment stands for 0.2. A chance of 0.3 fills the first and leaves 0.1 for the second,
    // which is half of it.
    bar->SetFillAmount(0.3f, 0.9f);
    EXPECT_EQ(fills("mainFill"), (std::vector<double>{1, 0.5, 0, 0, 0}));
    EXPECT_FALSE(Find("bar").Get("full").ToBool());
    // The second value alone decides whether the bar is full, as the main one is still 0.3.
    bar->SetFillAmount(0.3f, 1.f);
    EXPECT_TRUE(Find("bar").Get("full").ToBool());
    EXPECT_EQ(fills("secondaryFill"), (std::vector<double>{1, 1, 1, 1, 1}));
}

// Shields made here share item code and name and differ by id, so a row that compared item codes
// would take one for the other.
Ref<ItemExpanded> Shield(const std::string& id) {
    auto row = RefOf(Server::StaticITEM{.ItemId = 102900001, .Group = 29});
    row->Name = "Grade Shield";
    return MakeRef<ItemExpanded>(RefOf(Server::Item{.Id = id, .Itemcode = 102900001, .Count = 1}), row);
}

TEST_F(CraftingViewsTest, AProtectionRowOffersToUseChangeOrRemoveItsItem) {
    SignIn();
    ShowPage("ProtectionRetryItem { id: applied } ProtectionRetryItem { id: other } ProtectionRetryItem { id: idle }");
    const auto applied = Shield("a");
    const auto other = Shield("b");
    // The row's offer follows from comparing its own item with the active one: the same gives
    // "Remove", another gives "Change", and none gives "Use". Each row is also selected.
    const auto draw = [&](const std::string& row, const Ref<ItemExpanded>& item, const Ref<ItemExpanded>& active,
                          bool isPlayerSelected) {
        const auto view = Get<ProtectionRetryItem>(row);
        view->SetData(0, item, {}, {}, active, false, false, isPlayerSelected);
        view->SetSelection(true);
    };
    draw("applied", applied, applied, true);
    draw("other", other, applied, true);
    draw("idle", other, nullptr, false);
    Advance(100_ms);
    EXPECT_EQ(TextOf("applied/protectButtonText"), "Remove");
    EXPECT_TRUE(IsShown("applied/applyIconLabel"));
    EXPECT_EQ(TextOf("other/protectButtonText"), "Change");
    EXPECT_FALSE(IsShown("other/timesLeftLabel"));
    EXPECT_EQ(TextOf("idle/protectButtonText"), "Use");
    // Without a chosen player the row still offers "Use", but its button is off.
    EXPECT_FALSE(Button(Find("idle/protectButton")).IsInteractable()) << "no target yet";

    Tap("other/protectButton");
    EXPECT_TRUE(Stores().GetState<CraftingPreparationState>().ProtectionItem.Get() == other.Get());
    // The rows are not drawn again after the first tap, so this one still offers "Remove". Its tap
    // empties the store's choice although that now holds the other shield.
    Tap("applied/protectButton");
    EXPECT_FALSE(Stores().GetState<CraftingPreparationState>().ProtectionItem);
}

} // namespace
} // namespace VEXO::Tests
