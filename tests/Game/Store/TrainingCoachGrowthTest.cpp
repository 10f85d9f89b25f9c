/*
 * Checks how a coach's traits are filtered, planned and raised. The TrainingCoachChoices tests are
 * mostly tables of input and expected output that need no store. BuildGrowthPlan turns a coach,
 * the trait rows and the growth data into one level record per known trait, and the store calls
 * then move the desired level inside such a record. The last test settles which record of a coach
 * the popup shows while the coach list changes under it.
 */
#include "Game/Handlers/TrainingCoach/TrainingCoachChoices.h"
#include "Game/Store/TrainingCoach/TrainingCoachManagementPopupState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using testing::ElementsAre;
using testing::Pair;

// A range of one grade counts as half chosen, and the next tap stretches it to either side: 4~4
// becomes 4~7 with 7 and 2~4 with 2. A wider range starts over at the tapped grade, even at one
// inside it, as 5 is in 4~7.
TEST(TrainingCoachGrowthTest, AGradeRangeIsPickedWithAtMostTwoTaps) {
    using Range = std::pair<int, int>;
    const std::vector<std::tuple<Range, int, Range>> cases = {
        {{1, 10}, 4, {4, 4}}, {{4, 4}, 7, {4, 7}}, {{4, 7}, 2, {2, 2}},
        {{4, 4}, 4, {4, 4}},  {{4, 4}, 2, {2, 4}}, {{4, 7}, 5, {5, 5}},
    };
    for (const auto& [range, grade, expected] : cases)
        EXPECT_EQ(TrainingCoachChoices::TapGrade(range, grade), expected)
            << range.first << "~" << range.second << " " << grade;
}

// With a base below 5 the desired level may climb as far as 5, so from base 3 it may leave 4 but
// not 5. From base 5 on it may stand one above the base. The ceiling stops both, as in 4 of 4 and
// 7 of 7.
TEST(TrainingCoachGrowthTest, BelowLevelFiveSeveralLevelsCanBeAskedForAndFromThenOnOne) {
    // base, ceiling, desired, whether it may rise once more
    const std::vector<std::tuple<int, int, int, bool>> cases = {
        {3, 10, 3, true},  {3, 10, 4, true}, {3, 10, 5, false}, {5, 10, 5, true},
        {5, 10, 6, false}, {7, 7, 7, false}, {4, 4, 4, false},  {6, 10, 6, true},
    };
    for (const auto& [base, ceiling, desired, canRaise] : cases)
        EXPECT_EQ(TrainingCoachChoices::CanRaiseDesiredLevel(base, ceiling, desired), canRaise)
            << base << " " << ceiling << " " << desired;
}

// The desired level only settles whether growth was asked for; after that, any gain is a success.
// Asking for 6 from 4 and reaching 5 is therefore Success, and staying at 4 is Failure.
TEST(TrainingCoachGrowthTest, EachTraitGrewFailedOrWasNotAskedFor) {
    const std::vector<std::tuple<int, int, int, TraitGrowthResult>> cases = {
        {4, 5, 5, TraitGrowthResult::Success},     {4, 6, 6, TraitGrowthResult::Success},
        {4, 6, 5, TraitGrowthResult::Success},     {4, 5, 4, TraitGrowthResult::Failure},
        {4, 4, 4, TraitGrowthResult::NotAffected},
    };
    for (const auto& [previous, desired, current, result] : cases)
        EXPECT_EQ(TrainingCoachChoices::GrowthResultOf(previous, desired, current), result)
            << previous << " " << desired << " " << current;
}

// A fourth trait is dropped and pushes nothing out, so 15 is missing at first. Once 9 is gone, 15
// goes to the end, since the list keeps the order of the taps.
TEST(TrainingCoachGrowthTest, AtMostThreeFilterTraitsAreChosenAndATapTakesOneOut) {
    std::vector<int> chosen;
    for (const int trait : {3, 9, 12, 15})
        TrainingCoachChoices::ToggleFilterTrait(chosen, trait);
    EXPECT_THAT(chosen, ElementsAre(3, 9, 12));
    TrainingCoachChoices::ToggleFilterTrait(chosen, 9);
    TrainingCoachChoices::ToggleFilterTrait(chosen, 15);
    EXPECT_THAT(chosen, ElementsAre(3, 12, 15));
}

// The two flags answer different questions: a coach who does not fit only dims the row and leaves
// it enabled. It is disabled for the waiting player's own row and when neither side has a coach.
TEST(TrainingCoachGrowthTest, ARowTakesATapOnlyWhenItHasACoachToGiveOrTake) {
    // row has a coach, row is the waiting player, waiting player has a coach, his coach fits the row, the row's coach
    // fits him, and the row's state
    const std::vector<std::tuple<bool, bool, bool, bool, bool, CoachSelectionRowState>> cases = {
        {true, true, true, true, true, {.IsEnabled = false, .IsDimmed = true}},
        {true, false, false, true, true, {.IsEnabled = true, .IsDimmed = false}},
        {true, false, false, true, false, {.IsEnabled = true, .IsDimmed = true}},
        {true, false, true, true, true, {.IsEnabled = true, .IsDimmed = false}},
        {true, false, true, false, true, {.IsEnabled = true, .IsDimmed = true}},
        {false, false, false, true, true, {.IsEnabled = false, .IsDimmed = true}},
        {false, false, true, true, true, {.IsEnabled = true, .IsDimmed = false}},
        {false, false, true, false, true, {.IsEnabled = true, .IsDimmed = true}},
    };
    for (const auto& [rowHas, isWaiting, waitingHas, fitsRow, fitsWaiting, state] : cases)
        EXPECT_EQ(TrainingCoachChoices::SelectionRowState(rowHas, isWaiting, waitingHas, fitsRow, fitsWaiting), state)
            << rowHas << isWaiting << waitingHas << fitsRow << fitsWaiting;
}

Ref<Server::StaticTRAININGCOACH_TRAITS> TraitRow(std::int64_t id, std::int64_t type) {
    return MakeRef<Server::StaticTRAININGCOACH_TRAITS>(Server::StaticTRAININGCOACH_TRAITS{.TraitId = id, .Type = type});
}

// Type 1 takes TraitMaxLevel as its ceiling and type 2 VersusTraitMaxLevel, here 6 and 3 for grade
// 3. Trait 40 has a null row and is left out. Trait 9 comes before 1, as it was entered, not by
// id.
TEST(TrainingCoachGrowthTest, ThePlanStartsAtEachKnownTraitsLevelUnderItsGradesCeiling) {
    Server::StaticPLAYER_GROWTH growth;
    growth.HiringCondition["3"] = MakeRef<Server::StaticPLAYER_GROWTH_HiringCondition>(
        Server::StaticPLAYER_GROWTH_HiringCondition{.Grade = 3, .TraitMaxLevel = 6, .VersusTraitMaxLevel = 3});
    auto train = MakeRef<Server::Trainer_Train>();
    train->Traits["9"] = 2;
    train->Traits["40"] = 1;
    train->Traits["1"] = 3;
    const Server::Trainer coach{.Id = "c", .Grade = 3, .Train = train};
    Server::StaticRows<Server::StaticTRAININGCOACH_TRAITS> rows;
    rows["9"] = TraitRow(9, 2);
    rows["40"] = nullptr;
    rows["1"] = TraitRow(1, 1);

    const auto plan = TrainingCoachManagementPopupFlow::BuildGrowthPlan(coach, rows, growth);
    EXPECT_THAT(plan, ElementsAre(Pair(9, TraitGrowthData{.DesiredLevel = 2, .MaxLevel = 3, .BaseLevel = 2}),
                                  Pair(1, TraitGrowthData{.DesiredLevel = 3, .MaxLevel = 6, .BaseLevel = 3})));
    // A coach without a train part gives an empty plan.
    EXPECT_TRUE(TrainingCoachManagementPopupFlow::BuildGrowthPlan(Server::Trainer{.Id = "none"}, {}, growth).empty());
}

TEST(TrainingCoachGrowthTest, TheDesiredLevelStaysBetweenTheBaseAndTheCeiling) {
    TrainingCoachGrowthState state;
    state.TraitsGrowthDataDict[1] = {.DesiredLevel = 3, .MaxLevel = 4, .BaseLevel = 3};
    using Store = TrainingCoachGrowthState::Store;
    // The level already stands at its base 3, so this does nothing; of the two raises that follow,
    // the second meets the ceiling 4.
    Store::LowerDesiredLevel(state, 1);
    EXPECT_EQ(state.TraitsGrowthDataDict.at(1).DesiredLevel, 3);
    Store::RaiseDesiredLevel(state, 1);
    Store::RaiseDesiredLevel(state, 1);
    EXPECT_EQ(state.TraitsGrowthDataDict.at(1).DesiredLevel, 4);
    Store::LowerDesiredLevel(state, 1);
    EXPECT_EQ(state.TraitsGrowthDataDict.at(1).DesiredLevel, 3);
    // An unknown trait changes nothing.
    Store::RaiseDesiredLevel(state, 2);
    EXPECT_EQ(state.TraitsGrowthDataDict.size(), 1U);
}

// The popup keeps the record it opened with; the coaches that the server sends later replace it by id.
TEST(TrainingCoachGrowthTest, ThePopupsCoachIsTheLatestRecordOfHisId) {
    const auto opened = MakeRef<Server::Trainer>(Server::Trainer{.Id = "a", .Grade = 3});
    const auto renewed = MakeRef<Server::Trainer>(Server::Trainer{.Id = "a", .Grade = 4});
    TrainingCoachManagementPopupState popup;
    TrainingCoachState coaches;
    EXPECT_EQ(popup.CurrentTrainer(coaches), nullptr);
    popup.Context = TrainingCoachManagementPopupContext{opened, nullptr};
    EXPECT_EQ(popup.CurrentTrainer(coaches), opened);
    // The other coach stands first, so taking the front of the list would not pass.
    coaches.TrainingCoaches = TrainerList{MakeRef<Server::Trainer>(Server::Trainer{.Id = "b"}), renewed};
    EXPECT_EQ(popup.CurrentTrainer(coaches), renewed);
    // Once fired he is not in the list, and the popup still shows what it had.
    coaches.TrainingCoaches = TrainerList{};
    EXPECT_EQ(popup.CurrentTrainer(coaches), opened);
}

} // namespace
} // namespace VEXO::Game
