#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackFlow.h"
#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"

#include <gtest/gtest.h>

namespace VEXO::Game {
namespace {

using P = PlayerPosition;

TEST(DraftPackFilters, RangesAreParsedCappedAndOrdered) {
    struct Case {
        const char* Min;
        const char* Max;
        int Lower;
        int Upper;
        FilterRange Expected;
    };
    const Case cases[] = {
        {"50", "45", 40, 150, {45, 50}}, {"30", "", 40, 150, {40, -1}},    {"", "200", 40, 150, {-1, 150}},
        {"", "", 40, 150, {-1, -1}},     {"0", "120", 1, 99, {1, 99}},     {"-1", "20", 1, 99, {-1, 20}},
        {"abc", "7x", 1, 99, {-1, -1}},  {"0", "500", 40, 150, {40, 150}},
    };
    for (const auto& [min, max, lower, upper, expected] : cases)
        EXPECT_EQ(DesignatedPlayerPackFlow::ValidateAndCapMinMax(min, max, lower, upper), expected)
            << "'" << min << "'..'" << max << "'";
    EXPECT_THROW(DesignatedPlayerPackFlow::ValidateAndCapMinMax("", "", 10, 5), ArgumentError);
}

TEST(DraftPackFilters, AGroupTogglesWholeAndAPositionAlone) {
    DesignatedPlayerPackState::DraftPlayersFilters filters;
    filters.Positions = {P::LB, P::CB};
    filters.TogglePositions({P::GROUP_DF});
    EXPECT_EQ(filters.Positions, (std::set{P::RWB, P::RB, P::CB, P::LB, P::LWB}));
    filters.TogglePositions({P::GROUP_DF, P::GK});
    EXPECT_EQ(filters.Positions, (std::set{P::GK}));
    filters.TogglePositions({P::ST, P::GK, P::ST});
    EXPECT_TRUE(filters.Positions.empty());
}

TEST(DraftPackFilters, ClearingLeavesAnEmptyNameAndOpenFilters) {
    DesignatedPlayerPackState::DraftPlayersFilters filters{
        .NationId = 3, .TeamId = 4, .LeagueId = 5, .Positions = {P::GK}, .Ovr = FilterRange{50, 60}};
    filters.Clear();
    EXPECT_EQ(filters.Name, "");
    EXPECT_EQ(filters.NationId, -1);
    EXPECT_EQ(filters.TeamId, -1);
    EXPECT_EQ(filters.LeagueId, -1);
    EXPECT_TRUE(filters.Positions.empty());
    EXPECT_FALSE(filters.Ovr);
    EXPECT_FALSE(filters.Salary);
}

} // namespace
} // namespace VEXO::Game
