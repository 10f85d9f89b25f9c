#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/SyncTime/SyncTimeActions.h"

namespace VEXO::Game {

class AccountApi;
class ServerInfoApi;

/// Keeps the server's clock. While the user is signed in it moves the estimate on, pings a server that has been
/// silent for a minute, and refreshes the payment token.
class SyncTimeFlow final : public Core::Store::BaseFlow {
public:
    void Reset() override;

private:
    void OnActivated() override;

    SyncTimeUpdatedAction OnServerTimestampReceived(const ServerTimestampReceivedAction& action);
    Core::Store::AnyAction OnPingTimerElapsed();
    void OnPayTokenTimerElapsed();

    bool IsSignedIn() const;
    void TimerReset();

    Core::Inject<ServerInfoApi> _serverInfoApi;
    Core::Inject<AccountApi> _accountApi;
    /// Set while the two intervals run.
    std::optional<CancellationSource> _cancelTimerSource;
};

} // namespace VEXO::Game
