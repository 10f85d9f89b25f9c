/*
 * Sends pause reports through the simulated device and checks which actions reach a store. The
 * notifier component turns a report into an action, the store's handler appends the action's flag
 * to its state, and the test reads that list back through the registry. The store is registered
 * before the component exists, so an empty list at the start means that no action was sent.
 */
#include "Core/UI/PauseNotificator.h"
#include "Core/Store/BaseStore.h"
#include "tests/Support/TestStage.h"

#include <gtest/gtest.h>

namespace VEXO::Tests {
namespace {

using Core::UI::AppPauseStatusChangedAction;

struct PausesState : Core::Store::BaseState {
    class Store;
    std::vector<bool> Heard;
};

class PausesState::Store final : public Core::Store::BaseStore<PausesState> {
    void OnActivated() override {
        Register([](const AppPauseStatusChangedAction& action, PausesState& state) {
            state.Heard.push_back(action.IsPaused);
        });
    }
};

class PauseNotificatorTest : public testing::Test, protected TestStage {
protected:
    PauseNotificatorTest() { registry.RegisterStores<PausesState>(); }

    const std::vector<bool>& Heard() const { return registry.GetState<PausesState>().Heard; }

    // Initialised before the constructor's body runs, which is why the body can already register
    // stores in it.
    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
};

TEST_F(PauseNotificatorTest, EveryReportOfTheEngineBecomesOneActionInItsOrder) {
    Device::PauseChanged().Invoke(true);
    EXPECT_TRUE(Heard().empty()) << "nothing is told before the notifier exists";

    Node holder = Node::Create("PauseNotificator", Node::Canvas());
    holder.AddComponent<Core::UI::PauseNotificator>();
    // The repeated false matters: a notifier that passed on only changes would leave three entries
    // instead of four.
    for (const bool isPaused : {true, false, false, true})
        Device::PauseChanged().Invoke(isPaused);
    EXPECT_EQ(Heard(), (std::vector<bool>{true, false, false, true})) << "nothing is merged or filtered";

    holder.Destroy();
    Step();
    Device::PauseChanged().Invoke(false);
    EXPECT_EQ(Heard().size(), 4u) << "a destroyed notifier tells nothing";
    EXPECT_EQ(AppPauseStatusChangedAction{true}, AppPauseStatusChangedAction{true});
    EXPECT_NE(AppPauseStatusChangedAction{true}, AppPauseStatusChangedAction{false});
}

} // namespace
} // namespace VEXO::Tests
