/*
 * Checks what the manager selection and managers stores publish as actions change them. Each test
 * subscribes to selectors before it dispatches, and each dispatch is followed by a step so that
 * its effect is published before the next. A subscription speaks at once with the current value,
 * which is why the recorded sequences begin with the initial state.
 */
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Core/Store/StoreRegistry.h"
#include "Game/Store/Managers/ManagersState.h"
#include "tests/Support/EngineTest.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::int64_t>;

class ManagerSelectionStateTest : public Tests::EngineTest {
protected:
    ManagerSelectionStateTest() { registry.RegisterStores<ManagerSelectionState, ManagersState>(); }

    void Do(auto action) {
        registry.Dispatch(std::move(action));
        Step();
    }

    const ManagerSelectionState::Store& Store() const { return registry.GetStore<ManagerSelectionState::Store>(); }

    // Although declared last, this is set before the constructor's body runs, so the stores can be
    // registered there. The service locator owns the registry.
    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

/// Each filter's selector speaks only when its own filter changes; a nation's choice also clears the league.
TEST_F(ManagerSelectionStateTest, EachFilterPublishesItsOwnChangesAndANationClearsTheLeague) {
    Ids nations, leagues, abilities, formations;
    // Declared after the vectors, so the subscriptions are destroyed before the vectors they write
    // to.
    const auto watches = std::array{
        Store().SelectCurrentNationFilterId().Subscribe([&](std::int64_t id) { nations.push_back(id); }),
        Store().SelectCurrentLeagueFilterId().Subscribe([&](std::int64_t id) { leagues.push_back(id); }),
        Store().SelectCurrentAbilityFilterId().Subscribe([&](std::int64_t id) { abilities.push_back(id); }),
        Store().SelectCurrentFormationFilterId().Subscribe([&](std::int64_t id) { formations.push_back(id); }),
    };
    Do(ManagerSelectionLeagueFilterSelectedAction{{.SelectedFilterId = 13}});
    Do(ManagerSelectionAbilityFilterSelectedAction{{.SelectedFilterId = 4}});
    // Comes after the league and the ability were chosen, so the test can see that the nation
    // resets the first and leaves the second alone.
    Do(ManagerSelectionNationFilterSelectedAction{{.SelectedFilterId = 2}});
    Do(ManagerSelectionFormationFilterSelected{{.SelectedFilterId = 7}});
    // Changes the state but no filter, so none of the four lists may gain a repeated value.
    Do(NewManagerSelectedAction{5});

    // -1 stands for a filter that is off. The league goes from off to 13, then back to off when
    // nation 2 is chosen.
    EXPECT_THAT(nations, ElementsAre(-1, 2));
    EXPECT_THAT(leagues, ElementsAre(-1, 13, -1));
    EXPECT_THAT(abilities, ElementsAre(-1, 4));
    EXPECT_THAT(formations, ElementsAre(-1, 7));

    // Leaving the screen turns every filter off again.
    Do(ManagerSelectionMainScreenClosedAction{});
    EXPECT_THAT(nations, ElementsAre(-1, 2, -1));
    EXPECT_THAT(formations, ElementsAre(-1, 7, -1));
}

/// A manager's formations are kept with him and replaced whole; the selector speaks after every change of the state.
TEST_F(ManagerSelectionStateTest, AManagersFormationsAreKeptWithHimAndReplacedWhole) {
    std::vector<std::pair<std::int64_t, std::size_t>> published;
    const auto watch = Store().SelectManagerInfo().Subscribe(
        [&](const auto& info) { published.emplace_back(info.first, info.second.size()); });
    const auto shape = [](int id) { return RefOf(SQLite::Formation{.FormationId = id}); };

    Do(ManagerSelectedFormationsSaveAction{{shape(1), shape(2), shape(3)}, 40});
    Do(ManagerSelectedFormationsSaveAction{{shape(9)}, 41});
    Do(NewManagerSelectedAction{5});

    // Manager 41 has only his own formation 9; none of the three saved for manager 40 remain.
    const auto& [manager, formations] = registry.GetState<ManagerSelectionState>().ManagerInfo;
    EXPECT_EQ(manager, 41);
    ASSERT_EQ(formations.size(), 1u);
    EXPECT_EQ(formations.front()->FormationId, 9);
    // The first pair is the empty initial state. The last repeats its predecessor, because
    // selecting manager 5 changes another part of the state: this selector publishes without
    // comparing, unlike the filters.
    EXPECT_EQ(published, (std::vector<std::pair<std::int64_t, std::size_t>>{{0, 0}, {40, 3}, {41, 1}, {41, 1}}));
}

/// The managers' nations come with their leagues, in the order in which they were loaded.
TEST_F(ManagerSelectionStateTest, TheManagersNationsArePublishedWithTheirLeaguesInOrder) {
    std::vector<std::pair<std::int64_t, Ids>> published;
    // Each publication replaces the previous one, so only the latest list is compared.
    const auto watch = registry.GetStore<ManagersState::Store>().SelectNationToLeagueFilterIds().Subscribe(
        [&](const auto& nations) { published.assign(nations.begin(), nations.end()); });
    ManagersStoreDataPreloadedAction preloaded;
    // Nation 9 is added before nation 2, so a container sorted by id would publish them the other
    // way round and fail.
    preloaded.Filters.NationToLeagueFilterIds[9] = {13, 14};
    preloaded.Filters.NationToLeagueFilterIds[2] = {16};
    Do(preloaded);
    EXPECT_EQ(published, (std::vector<std::pair<std::int64_t, Ids>>{{9, {13, 14}}, {2, {16}}}));
}

} // namespace
} // namespace VEXO::Game
