#pragma once

#include "Engine/Base/Ref.h"

namespace VEXO::Server {
struct ClientVersionResponse;
}

namespace VEXO::Game {

/// The server is known. Comes once per selected server, and not again after a logout.
struct BootStartedAction {};

struct AppVersionCheckingRequestedAction {};
struct AppVersionCheckingUpdateRequiredAction {
    Ref<Server::ClientVersionResponse> AppVersionData;
};
struct AppVersionCheckingCompletedAction {};

struct PatchRequestedAction {};
/// The downloadable content is on the device.
struct PatchCompletedAction {};

/// Starts the loading that follows every login.
struct InitializationRequestedAction {};

struct StaticDataLoadingRequestedAction {};
struct StaticDataLoadingProgressAction {
    float Progress = 0;
};
/// The local database is open and every static table is in its store.
struct StaticDataLoadingFinishedAction {};

struct ServerDataLoadingRequestedAction {};
/// The progress is both what the bar shows and the position on the loading ladder.
struct ServerDataLoadingProgressAction {
    float Progress = 0;
};

/// Everything is loaded; the first screen has yet to be chosen.
struct BootCompletedAction {};
/// The user has been sent to the first screen.
struct BootFinishedAction {};
/// In place of `BootFinishedAction`, when the first screen is a ranked match that is still being played.
struct BootFinishedReenteringRankedManagerModeAction {};
/// The loading cannot go on, and the session ends.
struct BootFailedAction {};

} // namespace VEXO::Game
