/*
 * Keeps at most one link to the relay open and drives it from the frame loop. The connection hands
 * its messages back to this class, which passes game data to the link's data manager; that one
 * calls the registered feed handlers, and some of these dispatch store actions. Two timers run per
 * link: one sends pings, the other notices that the relay has fallen silent and has Reconnect ask
 * the game server what to do. `_link` is the shared state and may change during a callback or an
 * await, so methods that call out work on a local reference and compare it afterwards.
 */
#include "Game/Store/ManagerModeMatch/ManagerModeLoop.h"

#include "Core/ServiceLocator.h"
#include "Core/Store/StoreRegistry.h"
#include "Engine/Base/Time.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Game/ConstantData/MatchConstants.h"
#include "Game/Store/ManagerModeMatch/FeEventActions.h"
#include "Game/Store/ManagerModeMatch/RelayLinkActions.h"

namespace VEXO::Game {

using namespace Core::VexNetwork;

namespace {

// Half the reconnect interval, so one late answer alone does not count as silence.
constexpr TimeSpan PingInterval = 5_s;
/// How long the relay may leave our pings unanswered.
constexpr TimeSpan ReconnectPingInterval = 10_s;

/// Comes due once per interval of game time, while it runs.
class PingTimer {
public:
    // Begins stopped: Update reports nothing until Start or Restart has given it a time.
    explicit PingTimer(TimeSpan interval) : _interval(interval) {}

    /// A running timer keeps its time.
    void Start() { _time = _time.value_or(TimeSpan()); }
    // Also sets a stopped timer running.
    void Restart() { _time = TimeSpan(); }

    /// Returns whether it has come due.
    bool Update(TimeSpan deltaTime) {
        if (!_time)
            return false;
        *_time += deltaTime;
        if (*_time < _interval)
            return false;
        // Counts from zero again and drops the excess, so a single frame of 12 seconds makes a 5
        // second timer come due once, not twice.
        Restart();
        return true;
    }

private:
    TimeSpan _interval;
    std::optional<TimeSpan> _time;
};

template <class Action>
void Dispatch(Action action) {
    Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatcher().Dispatch(std::move(action));
}

} // namespace

/// What is made for one connection attempt and dropped with it. A handler may close the link at any time, so whoever
/// calls into one holds a reference to it, and compares that with `_link` afterwards.
struct ManagerModeLoop::Link {
    // The connection and the data manager must stay declared ahead of the two members below, whose
    // initialisers use them.
    Ref<RUdpConnection> Connection;
    Ref<ManagerModeDataManager> DataManager;
    Ref<ManagerModeCommandDispatcher> CommandDispatcher = MakeRef<ManagerModeCommandDispatcher>(Connection);
    Ref<ManagerSimUpdater> SimUpdater = MakeRef<ManagerSimUpdater>(DataManager);
    PingTimer Ping{PingInterval};
    PingTimer SendToReconnect{ReconnectPingInterval};
    bool IsReEntry = false;
    /// While the game server is asked about the relay's silence, it is not asked again.
    bool IsAskingServer = false;
    /// The flows poll the configuration on the links that they open; on one of its own the loop must.
    bool PollsConfigData = false;
    /// The connection reads its datagrams in each frame.
    FrameLoop::EveryFrame Frames;
};

ManagerModeLoop::ManagerModeLoop(Ref<IManagerModeHost> host, Ref<IMatchPlayers> players,
                                 DatagramSocketFactory createSocket)
    : _host(std::move(host)), _players(std::move(players)), _createSocket(std::move(createSocket)) {}

ManagerModeLoop::~ManagerModeLoop() {
    EndLifetime();
    DisconnectRelayServer();
}

void ManagerModeLoop::Activate() {
    // A second call must not subscribe again, or each frame would be handled twice.
    if (_frameWork)
        return;
    _frameWork = Subscription::Both(FrameLoop::OnPhase(FramePhase::ComponentUpdate, [this] { Update(); }),
                                    FrameLoop::OnPhase(FramePhase::FixedUpdate, [this] { FixedUpdate(); }));
}

// Stops the frame work but leaves the link open; closing it is up to DisconnectRelayServer.
void ManagerModeLoop::Deactivate() {
    _frameWork.Reset();
}

// Builds the link completely, handlers included, before it opens the connection, so that no early
// event is missed.
void ManagerModeLoop::ConnectRelayServer(const ConnectionInfo& connInfo, std::int32_t matchType) {
    DisconnectRelayServer();
    Dispatch(ManagerModeConnectingToRelayServerAction{});

    IMessageProcessor& processor = *this;
    const auto connection =
        MakeRef<RUdpConnection>(processor, _createSocket(), Core::ServiceLocator::GetShared<NetworkHandler>());
    // Has to be set before the calls to Register below, which do nothing without a link.
    _link = RefOf(Link{.Connection = connection,
                       .DataManager = MakeRef<ManagerModeDataManager>(connInfo.BufferingTime),
                       .IsReEntry = connInfo.IsReEntry});

    // The subscriptions are detached because the handlers belong to this link's data manager. They
    // are registered again for every link.
    Register<Q7FeEventReadyToPlay>([](const auto&) { Dispatch(Q7FeEventReadyToPlayReceivedAction{}); }).Detach();
    Register<Q7FeEventMatchEventConfigData>([](const auto& config) {
        Dispatch(Q7FeEventConfigDataReceivedAction{config});
    }).Detach();
    Register<Q7FeEventRelayServerInitiated>([](const auto&) {
        Dispatch(Q7FeEventRelayServerInitiatedReceivedAction{});
    }).Detach();

    connection->SetBufferSize(connInfo.RecvBufferSize);
    // The local list is used only when there is no address at all; with neither, the ordinary
    // connect is still tried.
    if (connInfo.IPAddress == IPAddress::None() && !connInfo.LocalIpList.empty())
        connection->ConnectLocal(connInfo.LocalIpList, connInfo.Port, connInfo.PeerSlot(), connInfo.MySlot(),
                                 connInfo.MatchID);
    else
        connection->Connect({connInfo.IPAddress, connInfo.Port}, connInfo.PeerSlot(), connInfo.MySlot(),
                            connInfo.MatchID);
    // Silence is measured from the attempt itself, so a relay that never answers is noticed too.
    // The ping timer waits for the relay's init message.
    _link->SendToReconnect.Start();
    // A returning player sends the resume packet ahead of the init packet, and the listeners are
    // told to register on the new link.
    if (connInfo.IsReEntry) {
        connection->SendResumeGamePacket();
        Dispatch(RankedManagerHudReRegisterFeEventAction{.IsReRegister = true});
        Dispatch(MatchNotificationsReRegisterFeEventAction{.IsReRegister = true});
    }
    connection->SendInitPacket(connInfo.PlayersCount, matchType, 0);
}

void ManagerModeLoop::DisconnectRelayServer() {
    // The member is emptied first, so a handler that runs during the teardown finds no link, and a
    // nested call returns at once.
    const Ref<Link> link = std::exchange(_link, nullptr);
    if (!link)
        return;
    // Goes before the data manager, on which it was built.
    link->SimUpdater->Dispose();
    link->Connection->Disconnect();
    link->DataManager->Dispose();
    link->CommandDispatcher->Dispose();
}

bool ManagerModeLoop::IsConnectedToRelayServer() const {
    return _link && _link->Connection->IsConnected();
}

bool ManagerModeLoop::IsReadyToPlay() const {
    return _link && _link->DataManager->IsReadyToPlay();
}

// May be called in every frame: it stops asking once the configuration is there.
void ManagerModeLoop::TryGetMatchConfigData() {
    const Ref<Link> link = _link;
    if (link && !link->DataManager->IsConfigDataRetrieved())
        link->DataManager->RetrieveFeEvent(Q7FeEventTypes::MatchEventConfigData);
}

// Null without a link, which callers use as the test for whether commands can be sent.
Ref<ManagerModeCommandDispatcher> ManagerModeLoop::CommandDispatcher() const {
    return _link ? _link->CommandDispatcher : nullptr;
}

Ref<const ManagerSimUpdater> ManagerModeLoop::SimUpdater() const {
    return _link ? _link->SimUpdater : nullptr;
}

// Without a link the handler is dropped and an empty subscription returned. A registration ends
// with its link and must be repeated on the next.
Subscription ManagerModeLoop::Register(Q7FeEventTypes kind, FeEventHandler handler) {
    return _link ? _link->DataManager->RegisterFeEvent(kind, std::move(handler)) : Subscription();
}

void ManagerModeLoop::ApplyPlayersInfo(const PlayerIdMap& homeIdMap, const PlayerIdMap& awayIdMap,
                                       CompletedSwapLookup swapData) {
    if (!_link || !_players->HasModifiedSquad())
        return;
    const ManagerModePlayerInfo info(*_players, std::move(swapData));
    // Fills the table for both sides at once, while ApplyPlayerInfo below replaces a single entry.
    _link->DataManager->FillPlayerData(info.ForAllPlayers(homeIdMap, awayIdMap));
}

std::optional<ManagerModePlayer> ManagerModeLoop::GetPlayerInfo(int playerIndex) const {
    return _link ? _link->DataManager->GetPlayerData(playerIndex) : std::nullopt;
}

void ManagerModeLoop::ApplyPlayerInfo(int side, int playerIndex, const PlayerIndexToIdMap& playerIndexMap,
                                      CompletedSwapLookup swapData, const OverallRatingOverrides* overrideRating) {
    if (!_link || !_players->HasModifiedSquad())
        return;
    const ManagerModePlayerInfo info(*_players, std::move(swapData));
    // The index must be in the map. If no entry can be made for the player, the table keeps the
    // one it has.
    if (const auto entry = info.ForPlayer(side, playerIndex, playerIndexMap.at(playerIndex), overrideRating))
        _link->DataManager->SetTargetPlayerData(*entry);
}

void ManagerModeLoop::Update() {
    // Keeps the link alive through this call even if a handler closes it.
    const Ref<Link> link = _link;
    if (!link)
        return;
    link->Connection->Update();
    if (link == _link && link->PollsConfigData)
        TryGetMatchConfigData();
    // Reading messages may have closed or replaced the link, and then its timers no longer matter.
    if (link != _link)
        return;

    if (link->Ping.Update(Time::DeltaTime()))
        link->Connection->SendPingPacket();
    // The timer restarts when it comes due, so lasting silence leads to a new check every 10
    // seconds.
    if (link->SendToReconnect.Update(Time::DeltaTime()))
        Reconnect().Forget();
}

void ManagerModeLoop::FixedUpdate() {
    const Ref<Link> link = _link;
    // The simulation stands still until the match notifications have started on the relay, even if
    // the link is already delivering data.
    if (link && _host->IsMatchNotificationsRelayStart())
        link->SimUpdater->Update30Hz();
}

void ManagerModeLoop::OnGameMessage(std::uint8_t slot, ByteView data) {
    // Game data from any slot but the server's is ignored.
    if (_link && slot == Constants::ServerSlotIndex)
        _link->DataManager->OnReceive(data);
}

void ManagerModeLoop::OnCommandMessage(MessageType type) {
    if (type == MessageType::RelayInit)
        OnRelayServerInited();
    else if (type == MessageType::ClientPing)
        _link->SendToReconnect.Restart();
}

void ManagerModeLoop::OnRelayServerInited() {
    const Ref<Link> link = _link;
    // The first ping goes out at once and the timer takes care of the following ones. Start leaves
    // a running timer as it is, so a repeated init does not delay the next ping.
    link->Connection->SendPingPacket();
    link->Ping.Start();
    link->DataManager->OnRelayServerInitialized();
    Dispatch(RelayServerInitAction{.IsReentry = link->IsReEntry});
}

// Asks the game server how the match stands and then leaves, ends the match, or opens a new link.
// The link may have been replaced during either await, so both are followed by a comparison with
// the one that fell silent.
Task<void> ManagerModeLoop::Reconnect() {
    const Ref<Link> silentLink = _link;
    if (std::exchange(silentLink->IsAskingServer, true))
        co_return;
    const std::optional<std::string> state = co_await _host->RequestMatchState();
    silentLink->IsAskingServer = false;
    if (silentLink != _link)
        co_return;

    // An empty answer equals none of these states, so a failed request falls through to the return
    // for matches not in play.
    if (state == MatchServerState::MatchDismiss || state == MatchServerState::NotInMatch) {
        DisconnectRelayServer();
        _host->NavigateToPreMatchScreen();
        Dispatch(ManagerModeMatchRelayServerDismissAction{});
        co_return;
    }
    // A failed request is no answer, and a match that is neither in play nor over may still become either: the
    // relay's silence is looked into again at its next interval.
    if (state == MatchServerState::MatchEnd || state == MatchServerState::MatchEndGiveUp) {
        // The link is not closed here; only the forced end is announced.
        Dispatch(MatchForceEndAction{});
        co_return;
    }
    if (state != MatchServerState::InMatchPlay)
        co_return;

    // Finding the relay's address may take a while, so the old link stays until the new one can be opened.
    const std::optional<ConnectionInfo> connInfo = co_await _host->GetReentryConnectionInfo();
    if (silentLink != _link)
        co_return;
    // Fired while the old data manager still exists, since the handlers for it are registered
    // there.
    silentLink->DataManager->FireFeEvent(Q7FeEventRelayServerReconnect());
    DisconnectRelayServer();
    Dispatch(AppResumeFlagAction{.IsAppResume = true});
    Dispatch(StartRelayServerAction{.Key = PerformanceMeasureConstants::Reconnect});
    if (connInfo)
        ConnectRelayServer(*connInfo, MatchupConstants::ManagerModeMatchType);
    // There may be no link here, as no address may have been found. With one, Update asks for the
    // configuration each frame until it has arrived.
    if (_link)
        _link->PollsConfigData = true;
}

} // namespace VEXO::Game
