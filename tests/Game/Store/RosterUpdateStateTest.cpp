/*
 * Checks that saving a national team's crest, jersey or manager clears ReadyToSelect and that
 * changing the tab sets it again.
 */
#include "Game/Store/RosterUpdate/RosterUpdateState.h"
#include "Core/Store/StoreRegistry.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"
#include "tests/Support/EngineTest.h"

namespace VEXO::Game {
namespace {

class RosterUpdateStateTest : public Tests::EngineTest {
protected:
    RosterUpdateStateTest() { registry.RegisterStores<RosterUpdateState>(); }

    // Steps once after the dispatch and reads the flag as that step leaves it.
    bool IsReadyAfter(auto action) {
        registry.Dispatch(std::move(action));
        Step();
        return registry.GetState<RosterUpdateState>().ReadyToSelect;
    }

    // Initialised before the constructor body runs, so the registry exists when the store is
    // registered.
    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

/// A national team's choice is sent once: each save holds the select button until the next tab opens.
TEST_F(RosterUpdateStateTest, EverySaveHoldsTheSelectionUntilTheNextTab) {
    EXPECT_FALSE(IsReadyAfter(RosterUpdateNationalTeamSaveCrestRequestAction{}));
    EXPECT_TRUE(IsReadyAfter(RosterUpdateNationalTeamChangeTabAction{NationalTeamTab::Jersey}));
    EXPECT_FALSE(IsReadyAfter(RosterUpdateNationalTeamSaveJerseyRequestAction{}));
    EXPECT_TRUE(IsReadyAfter(RosterUpdateNationalTeamChangeTabAction{NationalTeamTab::Manager}));
    EXPECT_FALSE(IsReadyAfter(RosterUpdateNationalTeamSaveManagerRequestAction{}));
    // The tab comes from the last tab change; the save after it does not move it.
    EXPECT_EQ(registry.GetState<RosterUpdateState>().CurrentNationalTeamTab, NationalTeamTab::Manager);
}

} // namespace
} // namespace VEXO::Game
