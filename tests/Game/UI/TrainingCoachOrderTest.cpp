/*
 * Tests the order of training coaches in the management list and in the list of unassigned
 * coaches, and the filter of the management tab. Coaches are written as short TestCoach literals,
 * turned into the row type of the list under test, sorted with its comparer and reduced to ids.
 * The management sorter serves directly as a sort predicate, while the unassigned comparers return
 * a signed number from Compare.
 */
#include "Game/UI/TrainingCoach/TrainingCoachManagementTab.h"
#include "Game/UI/TrainingCoach/UnAssignedCoachesScrollItem.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

using testing::ElementsAreArray;
using namespace TrainingCoachOrder;

// Literals fill the fields by position, so their order matters: {"a", 10, 3, "A"} has highest
// level 10 and current level 3.
struct TestCoach {
    std::string Id;
    std::int64_t MaxLevel = 0;
    std::int64_t CurrentLevel = 0;
    std::string Name;
    std::int64_t Grade = 1;
    bool IsSpecial = false;
};

Ref<Server::Trainer> TrainerOf(const TestCoach& coach) {
    return MakeRef<Server::Trainer>(Server::Trainer{.Id = coach.Id, .Grade = coach.Grade});
}

std::vector<std::string> IdsOf(const auto& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows)
        ids.push_back(row.Trainer->Id);
    return ids;
}

std::vector<std::string> ManagementOrder(const std::vector<TestCoach>& coaches) {
    std::vector<TrainingCoachManagementScrollItemContent> rows;
    for (const auto& coach : coaches)
        rows.push_back({.Trainer = TrainerOf(coach),
                        .CoachLevelInfo = {coach.CurrentLevel, coach.MaxLevel},
                        .CoachName = coach.Name});
    // This sort is not stable, so coaches that tie on levels and name have a fixed order only
    // through the id key.
    std::ranges::sort(rows, TrainingCoachManagementSorter());
    return IdsOf(rows);
}

template <class Comparer>
std::vector<std::string> UnassignedOrder(const std::vector<TestCoach>& coaches) {
    std::vector<UnAssignedCoachesScrollItemContent> rows;
    for (const auto& coach : coaches)
        rows.push_back({.Trainer = TrainerOf(coach),
                        .IsSpecial = coach.IsSpecial,
                        .CoachLevelInfo = {coach.CurrentLevel, coach.MaxLevel},
                        .CoachName = coach.Name});
    std::ranges::sort(rows, [](const auto& x, const auto& y) { return Comparer().Compare(x, y) < 0; });
    return IdsOf(rows);
}

TEST(TrainingCoachManagementSorterTest, OrdersByHighestLevelThenLevelThenNameThenId) {
    const struct {
        const char* Case;
        std::vector<TestCoach> Coaches;
        std::vector<std::string> Expected;
    } cases[] = {
        {"levels", {{"a", 10, 3, "A"}, {"b", 12, 5, "B"}, {"c", 12, 7, "C"}}, {"c", "b", "a"}},
        {"equal levels fall back to the name", {{"a", 12, 5, "Zed"}, {"b", 12, 5, "Abe"}}, {"b", "a"}},
        // Ordinal: an upper-case letter sorts before every lower-case one.
        {"names compare by code unit", {{"a", 5, 5, "abe"}, {"b", 5, 5, "Zed"}}, {"b", "a"}},
        {"equal in all but the id", {{"f2", 5, 5, "Abe"}, {"f1", 5, 5, "Abe"}}, {"f1", "f2"}},
    };
    for (const auto& test : cases)
        EXPECT_THAT(ManagementOrder(test.Coaches), ElementsAreArray(test.Expected)) << test.Case;
}

TEST(TrainingCoachManagementFilterTest, ACoachShowsWithEveryChosenTraitAndAGradeInRange) {
    // Trait ids are string keys in the coach's map, while the filter passes them as numbers, so a
    // chosen 9 has to find "9".
    const auto coach = [](std::int64_t grade, std::vector<std::string> traits) {
        auto train = MakeRef<Server::Trainer_Train>();
        for (const auto& id : traits)
            train->Traits[id] = 1;
        return Server::Trainer{.Id = "c", .Grade = grade, .Train = train};
    };
    const struct {
        const char* Case;
        Server::Trainer Coach;
        std::vector<int> Traits;
        std::pair<int, int> Grades;
        bool Shown;
    } cases[] = {
        {"no filter", coach(1, {}), {}, {1, 10}, true},
        {"both traits held", coach(3, {"4", "9", "12"}), {9, 4}, {1, 10}, true},
        {"one trait of two missing", coach(3, {"4", "12"}), {9, 4}, {1, 10}, false},
        {"lowest grade of the range", coach(3, {}), {}, {3, 5}, true},
        {"highest grade of the range", coach(5, {}), {}, {3, 5}, true},
        {"below the range", coach(2, {}), {}, {3, 5}, false},
        {"above the range", coach(6, {}), {}, {3, 5}, false},
        {"no traits map but a trait chosen", Server::Trainer{.Id = "c", .Grade = 3}, {4}, {1, 10}, false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(TrainingCoachManagementTab::IsShownByFilters(test.Coach, test.Traits, test.Grades), test.Shown)
            << test.Case;
}

TEST(TrainingCoachOrderTest, ASpecialCoachLeadsUnderEveryComparerInBothDirections) {
    // The normal coach has the higher levels and grade and the earlier name and id. Under the
    // three comparers that put high values first, the special flag alone can bring the other one
    // to the front.
    const std::vector<TestCoach> coaches = {{"normal", 20, 20, "A", 5}, {"special", 5, 1, "Z", 1, true}};
    EXPECT_EQ(UnassignedOrder<TrainingCoachDefaultComparer>(coaches).front(), "special");
    EXPECT_EQ(UnassignedOrder<TrainingCoachDefaultReverseComparer>(coaches).front(), "special");
    EXPECT_EQ(UnassignedOrder<TrainingCoachCurrentLevelComparer>(coaches).front(), "special");
    EXPECT_EQ(UnassignedOrder<TrainingCoachCurrentLevelReverseComparer>(coaches).front(), "special");
    EXPECT_EQ(UnassignedOrder<TrainingCoachGradeComparer>(coaches).front(), "special");
    EXPECT_EQ(UnassignedOrder<TrainingCoachGradeReverseComparer>(coaches).front(), "special");
}

TEST(TrainingCoachOrderTest, AReverseComparerTurnsRoundOnlyItsFirstKey) {
    // Highest levels 20, 15, 15; the two of 15 differ in current level, and that order holds in both directions.
    const std::vector<TestCoach> byLevels = {{"m20", 20, 1, "A"}, {"m15low", 15, 2, "B"}, {"m15high", 15, 9, "C"}};
    EXPECT_THAT(UnassignedOrder<TrainingCoachDefaultComparer>(byLevels),
                ElementsAreArray({"m20", "m15high", "m15low"}));
    // The highest level now runs upwards, 15, 15, 20, but m15high with current level 9 still comes
    // before m15low with 2. Reversing the whole result would have swapped them.
    EXPECT_THAT(UnassignedOrder<TrainingCoachDefaultReverseComparer>(byLevels),
                ElementsAreArray({"m15high", "m15low", "m20"}));

    const std::vector<TestCoach> byCurrent = {{"c9", 10, 9, "A"}, {"c3a", 10, 3, "B"}, {"c3b", 20, 3, "C"}};
    // The two coaches at current level 3 are settled by the highest level, 20 before 10, and the
    // reverse comparer below keeps that.
    EXPECT_THAT(UnassignedOrder<TrainingCoachCurrentLevelComparer>(byCurrent), ElementsAreArray({"c9", "c3b", "c3a"}));
    EXPECT_THAT(UnassignedOrder<TrainingCoachCurrentLevelReverseComparer>(byCurrent),
                ElementsAreArray({"c3b", "c3a", "c9"}));

    // Grade has no name key: equal grade and levels go by id, whatever the names.
    const std::vector<TestCoach> byGrade = {{"g5", 1, 1, "A", 5}, {"g2b", 4, 4, "A", 2}, {"g2a", 4, 4, "Z", 2}};
    EXPECT_THAT(UnassignedOrder<TrainingCoachGradeComparer>(byGrade), ElementsAreArray({"g5", "g2a", "g2b"}));
    EXPECT_THAT(UnassignedOrder<TrainingCoachGradeReverseComparer>(byGrade), ElementsAreArray({"g2a", "g2b", "g5"}));
}

TEST(TrainingCoachOrderTest, CoachesEqualInEveryKeyGoByIdAscending) {
    // The input has b first, so leaving the rows as they are would fail. The id runs upwards even
    // under the reverse comparers.
    const std::vector<TestCoach> twins = {{"b", 5, 5, "Same", 3}, {"a", 5, 5, "Same", 3}};
    EXPECT_THAT(UnassignedOrder<TrainingCoachDefaultComparer>(twins), ElementsAreArray({"a", "b"}));
    EXPECT_THAT(UnassignedOrder<TrainingCoachDefaultReverseComparer>(twins), ElementsAreArray({"a", "b"}));
    EXPECT_THAT(UnassignedOrder<TrainingCoachGradeReverseComparer>(twins), ElementsAreArray({"a", "b"}));
}

} // namespace
} // namespace VEXO::Game::UI
