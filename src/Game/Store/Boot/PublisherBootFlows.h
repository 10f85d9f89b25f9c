#pragma once

#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Boot/BaseBootFlow.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"

namespace VEXO::Game {

/// Version check, patching, login, loading. The Selmir edition and a build without a publisher go the same way, each
/// through its own login screen.
class KalvorBootFlow final : public BaseBootFlow {
    void OnActivated() override {
        BaseBootFlow::OnActivated();
        Register<BootStartedAction>([] { return AppVersionCheckingRequestedAction{}; });
        Register<AppVersionCheckingCompletedAction>(
            [this] { return ShowScreen(ScreenNames::PatchingScreen, GetLoginScreenName()); });
        Register<PatchCompletedAction>([this] {
            Screens().IsUiReady = true;
            return ShowScreen(GetLoginScreenName(), ScreenNames::DataPreloadingScreen);
        });
        Register<LoginSuccessfulAction>([this] { return ShowScreen(ScreenNames::DataPreloadingScreen); });
    }
};

/// Logs in before it patches. Its publisher's own start-up dispatches `BootStartedAction`.
class DorvaneBootFlow final : public BaseBootFlow {
    void OnActivated() override {
        BaseBootFlow::OnActivated();
        Register<BootStartedAction>([this] { return ShowScreen(GetLoginScreenName(), ScreenNames::PatchingScreen); });
        Register<ServerInfoInitializedAction>([] { return AppVersionCheckingRequestedAction{}; });
        Register<LoginSuccessfulAction>(
            [this] { return ShowScreen(ScreenNames::PatchingScreen, ScreenNames::DataPreloadingScreen); });
        Register<PatchCompletedAction>([this] {
            Screens().IsUiReady = true;
            return ShowScreen(ScreenNames::DataPreloadingScreen);
        });
    }
};

} // namespace VEXO::Game
