/*
 * Checks the rows and the sorter buttons of the list of unassigned coaches on a running, signed-in
 * game. Each test builds widgets from markup, feeds them content made by one helper, then taps
 * them and reads back what they show or how they order. Sorting is judged by the ids of the sorted
 * rows, so an expectation reads as a plain list of names.
 */
#include "Game/UI/TrainingCoach/UnAssignedCoachesScrollItem.h"
#include "tests/Game/UI/WidgetPage.h"

#include <gmock/gmock.h>

namespace VEXO::Tests {
namespace {

using namespace Game::UI;

class TrainingCoachRowsTest : public WidgetPage {};

// Mind the order of the arguments: the highest level comes before the current one, while
// CoachLevelInfo takes them the other way round. ContentOf("a", 5, 2) is a coach at level 2 of 5.
UnAssignedCoachesScrollItemContent ContentOf(std::string id, std::int64_t maxLevel, std::int64_t currentLevel,
                                             bool isEnabled = true) {
    auto train = MakeRef<Server::Trainer_Train>();
    train->Traits["1"] = currentLevel;
    return {.Trainer = MakeRef<Server::Trainer>(
                Server::Trainer{.Id = std::move(id), .Code = 1, .Type = "train", .Grade = 3, .Train = train}),
            .IsEnabled = isEnabled,
            .CoachLevelInfo = {currentLevel, maxLevel},
            .CoachName = "Coach"};
}

TEST_F(TrainingCoachRowsTest, ARowThatCannotBeChosenLiesUnderTheWashAtItsAlpha) {
    SignIn();
    ShowPage(R"(UnAssignedCoachesScrollItem { id: enabledRow; Layout.fillWidth: true }
        UnAssignedCoachesScrollItem { id: disabledRow; Layout.fillWidth: true; disabledAlpha: 0.5 })");
    // -1 stands for no tap, as the row reports the index handed to SetData, here 4.
    int tapped = -1;
    Get<UnAssignedCoachesScrollItem>("enabledRow")->SetData(4, ContentOf("a", 5, 2), [&](int index) {
        tapped = index;
    });
    Get<UnAssignedCoachesScrollItem>("disabledRow")->SetData(7, ContentOf("b", 5, 2, false), {});
    Advance(100_ms);
    EXPECT_FALSE(IsShown("enabledRow/whiteOverlay"));
    ASSERT_TRUE(IsShown("disabledRow/whiteOverlay"));
    // Colours are held in eight bits a channel.
    EXPECT_NEAR(Find("disabledRow/whiteOverlay").GetColor().A, 0.5F, 1.0F / 255);
    Tap("enabledRow/rowButton");
    Advance(100_ms);
    EXPECT_EQ(tapped, 4);
    Photograph("UnAssignedCoachRows");
}

TEST_F(TrainingCoachRowsTest, TheHighestLevelSorterOrdersAsTheDefaultOneInBothDirections) {
    SignIn();
    ShowPage(R"(SortersRow { id: sorters
        Script { type: "UnAssignedTrainingCoachSorters" }
        Sorter { id: defaultSorter; text: "Default" } Sorter { id: currentLevelSorter; text: "Level" }
        Sorter { id: maxLevelSorter; text: "Max" } Sorter { id: gradeSorter; text: "Grade" } })");
    const auto sorters = Get<UnAssignedTrainingCoachSorters>("sorters");
    int changes = 0;
    sorters->Setup([&] { ++changes; });
    // Setup calls back once by itself, before anything is tapped.
    EXPECT_EQ(changes, 1);
    const std::vector<UnAssignedCoachesScrollItemContent> rows = {ContentOf("m15", 15, 9), ContentOf("m20", 20, 1),
                                                                  ContentOf("m15b", 15, 3)};
    // Sorts a fresh copy each time, so no result depends on the order left by the sort before.
    const auto order = [&] {
        auto sorted = rows;
        sorters->Sort(sorted);
        std::vector<std::string> ids;
        for (const auto& row : sorted)
            ids.push_back(row.Trainer->Id);
        return ids;
    };
    const auto byDefault = order();
    EXPECT_THAT(byDefault, testing::ElementsAre("m20", "m15", "m15b"));
    Tap("maxLevelSorter");
    EXPECT_EQ(order(), byDefault);
    Tap("maxLevelSorter");
    // The second tap turns the direction, but the two rows at 15 keep their order. A plain
    // reversal would give m15b, m15, m20.
    EXPECT_THAT(order(), testing::ElementsAre("m15", "m15b", "m20"));
}

} // namespace
} // namespace VEXO::Tests
