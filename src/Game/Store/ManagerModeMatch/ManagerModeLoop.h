#pragma once

#include "Core/Network/RUdpConnection.h"
#include "Engine/Tasks/Lifetime.h"
#include "Engine/Tasks/Task.h"
#include "Game/ManagerMode/ConnectionInfo.h"
#include "Game/ManagerMode/ManagerModeCommandDispatcher.h"
#include "Game/ManagerMode/ManagerModePlayerInfo.h"
#include "Game/ManagerMode/ManagerSimUpdater.h"

namespace VEXO::Game {

/// What the live-match loop needs from the match's stores, the game server and the screens.
class IManagerModeHost {
public:
    virtual ~IManagerModeHost() = default;

    /// Whether the HUD's notices are listening. The playback waits for them.
    virtual bool IsMatchNotificationsRelayStart() const = 0;
    /// The game server's word on the user's match, such as "in_match_play". Empty when the request failed.
    virtual Task<std::optional<std::string>> RequestMatchState() = 0;
    /// How to re-enter the current match. Empty when there is none.
    virtual Task<std::optional<ConnectionInfo>> GetReentryConnectionInfo() = 0;
    /// With the history cleared.
    virtual void NavigateToPreMatchScreen() = 0;
};

/// Runs a live match on the client: opens the link to the relay, drives it every frame, plays its feed back at the
/// fixed step, and asks the game server what to do when the relay falls silent.
///
/// Without a link its operations do nothing. Any handler may close or replace the link. Main thread only.
class ManagerModeLoop final : public Lifetime, private Core::VexNetwork::IMessageProcessor {
public:
    /// It starts deactivated. The `NetworkHandler` and the `StoreRegistry` come from the service locator.
    ManagerModeLoop(Ref<IManagerModeHost> host, Ref<IMatchPlayers> players,
                    DatagramSocketFactory createSocket = CreateUdpSocket);
    ~ManagerModeLoop() override;

    /// Switch the per-frame and fixed-step work on and off. Deactivating closes nothing.
    void Activate();
    void Deactivate();

    /// An open link is closed first.
    void ConnectRelayServer(const ConnectionInfo& connInfo, std::int32_t matchType);
    void DisconnectRelayServer();
    /// Only that a link is open and has a socket; the relay need not have answered.
    bool IsConnectedToRelayServer() const;
    bool IsReadyToPlay() const;
    /// Fires the configuration, if it has arrived and was not fired before. Play waits for this.
    void TryGetMatchConfigData();

    /// Empty without a link. Ask again for every use: each link has its own.
    Ref<ManagerModeCommandDispatcher> CommandDispatcher() const;
    Ref<const ManagerSimUpdater> SimUpdater() const;

    /// Listens on the open link only: a registration made without one is lost, and none carries over to the next.
    Subscription Register(Q7FeEventTypes kind, FeEventHandler handler);

    /// `Register<Q7FeEventPlayerEventGoal>([](const auto& goal) { ... })`
    template <class Record>
    Subscription Register(std::function<void(const Record&)> handler) {
        return Register(Record::Kind, [handler = std::move(handler)](const Q7FeEvent& event) {
            handler(static_cast<const Record&>(event));
        });
    }

    /// Fills the pitch's player table for both sides.
    void ApplyPlayersInfo(const PlayerIdMap& homeIdMap, const PlayerIdMap& awayIdMap, CompletedSwapLookup swapData);
    /// The player table's entry for a relay index; empty without a link.
    std::optional<ManagerModePlayer> GetPlayerInfo(int playerIndex) const;
    /// Refreshes one entry. Throws when the map lacks the index, or a given `overrideRating` the player.
    void ApplyPlayerInfo(int side, int playerIndex, const PlayerIndexToIdMap& playerIndexMap,
                         CompletedSwapLookup swapData, const OverallRatingOverrides* overrideRating = nullptr);

private:
    struct Link;

    void Update();
    void FixedUpdate();

    void OnGameMessage(std::uint8_t slot, Core::VexNetwork::ByteView data) override;
    void OnCommandMessage(Core::VexNetwork::MessageType type) override;
    void OnRelayServerInited();
    Task<void> Reconnect();

    Ref<IManagerModeHost> _host;
    Ref<IMatchPlayers> _players;
    DatagramSocketFactory _createSocket;
    Ref<Link> _link;
    Subscription _frameWork;
};

} // namespace VEXO::Game
