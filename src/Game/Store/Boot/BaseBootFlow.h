#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/GameConfig.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Boot/LoadingLadder.h"

namespace VEXO::Game {

/// Leads from the common server information to the first screen of the game, and back to the login screen when the
/// session ends. A subclass puts version check, patching, login and loading in its publisher's order.
///
/// The loading follows every login: the local database and the CDN (once per run), the static tables, and then the
/// ladder of server data. Whatever fails in it ends as `BootFailedAction`. Register this flow last, so that every other
/// one has dealt with an action before the boot moves on.
class BaseBootFlow : public Core::Store::BaseFlow {
protected:
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    /// Clears the history. It waits out a change of screen or a blocking popup, unless the session ends meanwhile. Once
    /// the screen is on display, the one that usually follows it, `nextName`, is built while it waits.
    Task<> ShowScreen(std::string screenName, std::string nextName = {});
    std::string GetLoginScreenName() const;

private:
    Task<AnyAction> OnAppVersionCheckingRequested();
    Task<AnyAction> OnAppVersionCheckingUpdateRequired(AppVersionCheckingUpdateRequiredAction action);
    Task<> ShowErrorAndPause(std::string description);

    /// Unpacks the database, connects, and starts the players' copy.
    Task<> OpenDatabase();
    /// The failure of the players' copy, once it has failed, with the database closed so that a loading copies again.
    std::exception_ptr TakePlayersCopyFailure();
    /// Throws what the players' copy threw.
    Task<> WaitForPlayersCopy();

    Task<AnyAction> RunLoadingStep(Task<AnyAction> step);
    /// Runs the ladder's rung for `progress`; after the first, only once the replies that have come meanwhile are in.
    Task<AnyAction> ClimbRung(float progress);
    Task<AnyAction> OnInitializationRequested();
    Task<AnyAction> OnStaticDataLoadingProgress(StaticDataLoadingProgressAction action);
    /// Throws what opening the database threw.
    Task<> WaitForDatabase();
    bool IsWaitingForTradeStatus() const;

    Task<AnyAction> OnBootCompleted();
    /// No action when the match ends meanwhile or cannot be read; the boot then goes on without it.
    Task<AnyAction> ReenterMatch();
    BootFinishedAction FinishOn(std::string screenName);
    void OnLogoutSuccessful();

    Core::Inject<GameConfig> _gameConfig;
    /// The database of this loading, unpacked on another thread while the CDN and the static tables load.
    std::optional<Task<>> _databaseOpening;
    /// The players' copy on the database's first connection, from the connection until a loading has waited for it.
    std::optional<Task<>> _playersCopy;
    /// What this loading asks for ahead: the static tables and the account with the database's unpacking, and so on.
    std::optional<LoadingLadder::Ahead> _ahead;
    /// Whether this loading's copy still waits for its index by person, which the first hub shown builds.
    bool _copyAwaitsIndex = false;
};

} // namespace VEXO::Game
