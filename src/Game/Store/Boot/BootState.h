/*
 * Turns the boot's actions into the step and progress that a loading screen can read: a request
 * opens a step at 0, and progress actions then move it.
 */
#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Boot/BootActions.h"

namespace VEXO::Game {

struct BootState : Core::Store::BaseState {
    class Store;

    enum class BootStep { None, Patching, Loading };

    BootStep CurrentBootStep = BootStep::None;
    /// From 0 to 1, once for the static data and once more for the server's.
    float BootProgress = 0;
};

class BootState::Store final : public Core::Store::BaseStore<BootState> {
    void OnActivated() override {
        Register<PatchRequestedAction>([](BootState& state) { Begin(BootStep::Patching, state); });
        // Both loadings share one step, so the second request only sets the progress back to 0.
        Register<StaticDataLoadingRequestedAction, ServerDataLoadingRequestedAction>(
            [](BootState& state) { Begin(BootStep::Loading, state); });
        // Stored as it comes, with no clamping.
        Register<StaticDataLoadingProgressAction, ServerDataLoadingProgressAction>(
            []<class Action>(const Action& action, BootState& state) { state.BootProgress = action.Progress; });
    }

    static void Begin(BootStep step, BootState& state) {
        state.CurrentBootStep = step;
        state.BootProgress = 0;
    }
};

} // namespace VEXO::Game
