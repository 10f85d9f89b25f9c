/*
 * Checks that opening a team's details sets the squad and tactic indexes back to 0.
 */
#include "Core/Store/StoreRegistry.h"
#include "Game/Store/TeamInfo/TeamInfoActions.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Game {
namespace {

class TeamDetailsMenuStateTest : public Tests::EngineTest {
protected:
    TeamDetailsMenuStateTest() { registry.RegisterStores<TeamDetailsMenuState>(); }

    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

/// The squad and tactic that were looked at in one team's details are not what another team's open on.
TEST_F(TeamDetailsMenuStateTest, OpeningATeamsDetailsStartsAtItsFirstSquadAndTactic) {
    registry.Dispatch(TeamInfoTeamDetailsOpenAction{TeamIndex::Club});
    // The squad and tactic are moved off 0 first, so that a reset can be told from values that
    // never changed.
    registry.Dispatch(TeamInfoSwitchSquadRequestedAction{"someone", TeamIndex::Club, 2});
    registry.Dispatch(TeamInfoSwitchTacticRequestedAction{1});
    Step();
    // A reference, not a copy: the checks after the second opening read the store's current values
    // through it, where a copy would still say 2 and 1.
    const auto& state = registry.GetState<TeamDetailsMenuState>();
    EXPECT_EQ(state.SquadIndex, 2);
    EXPECT_EQ(state.TacticIndex, 1);

    registry.Dispatch(TeamInfoTeamDetailsOpenAction{TeamIndex::Fantasy});
    Step();
    EXPECT_EQ(state.TeamIndex, TeamIndex::Fantasy);
    EXPECT_EQ(state.SquadIndex, 0);
    EXPECT_EQ(state.TacticIndex, 0);
}

} // namespace
} // namespace VEXO::Game
