/*
 * Keeps the name of the start screen background and whether its download has finished, each set by
 * its own action.
 */
#pragma once

#include "Core/Store/BaseStore.h"

namespace VEXO::Game {

struct StartScreenUpdatedAction {
    std::string StartScreenName;
};
struct StartScreenDownloadingFinishedAction {};

/// Which background the server wants behind the start screens. It outlasts a logout.
struct StartScreenState : Core::Store::BaseState {
    class Store;

    // Has no value until the first `StartScreenUpdatedAction` arrives.
    std::optional<std::string> StartScreenName;
    bool StartScreenDownloadingFinished = false;
};

class StartScreenState::Store final : public Core::Store::BaseStore<StartScreenState> {
    void OnActivated() override {
        Register([](const StartScreenUpdatedAction& action, StartScreenState& state) {
            state.StartScreenName = action.StartScreenName;
        });
        Register<StartScreenDownloadingFinishedAction>(
            [](StartScreenState& state) { state.StartScreenDownloadingFinished = true; });
    }
    // Empty on purpose: a reset changes neither field, which is how they outlast it.
    void OnReset() override {}
};

} // namespace VEXO::Game
