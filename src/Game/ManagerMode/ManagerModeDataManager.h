#pragma once

#include "Engine/Base/Event.h"
#include "Game/ManagerMode/ManagerModeData.h"

#include <deque>
#include <optional>

namespace VEXO::Game {

/// What the pitch shows of a player.
struct ManagerModePlayer {
    /// 0 to 35; -1 in an entry that was never filled.
    int Index = -1;
    int Jersey = 0;
    int Ovr = 0;
    /// A `PlayerPosition`.
    int PosId = 0;
    int Stamina = 0;
    /// In tenths.
    float Rating = 0;

    bool operator==(const ManagerModePlayer&) const = default;
};

using FeEventHandler = std::function<void(const Q7FeEvent&)>;

/// Receives the feed of one relay link, buffers it, and hands it out one keyframe at a time.
///
/// Events reach their handlers when the playback reaches their keyframe, not when they arrive. The configuration is
/// kept apart until somebody retrieves it, and play does not start before that. Main thread only.
class ManagerModeDataManager {
public:
    /// How many seconds of feed to gather before play starts, and again after each stall.
    explicit ManagerModeDataManager(std::uint32_t bufferingTime) : _bufferingTime(bufferingTime) {}

    Subscription RegisterFeEvent(Q7FeEventTypes kind, FeEventHandler handler);
    /// A handler's failure is reported, and does not reach the caller.
    void FireFeEvent(const Q7FeEvent& event) const;
    void ProcessFeEvents(const FeEvents& events) const;
    void SendEmptyKeyframe() const { FireFeEvent(Q7FeEventKeyframeEmpty()); }
    void OnRelayServerInitialized() const { FireFeEvent(Q7FeEventRelayServerInitiated()); }
    /// Drops every handler.
    void Dispose();

    /// Takes the data of one game message. Throws `FormatError` at a malformed packet; those before it stay queued.
    void OnReceive(Core::VexNetwork::ByteView payload);
    /// Fires the configurations received so far, if that is the kind asked for.
    void RetrieveFeEvent(Q7FeEventTypes kind);
    /// The first queued keyframe and the events around it. Taking the last one starts a new buffering period.
    std::optional<KeyframeAndEvents> GetNextKeyframe();
    /// The events that no keyframe follows.
    FeEvents TakeRemainingEvents() { return TakeEventsBefore(_managerModeDataQueue.end()); }

    bool IsConfigDataRetrieved() const { return _isConfigDataRetrieved; }
    bool IsReadyToPlay() const { return _isReadyToPlay; }
    /// The final whistle has arrived and every keyframe has been taken.
    bool IsFeedExhausted() const;
    std::uint32_t LatestKeyFrameTimeStamp() const { return _latestKeyFrameTimeStamp; }

    /// Empty outside 0 to 35.
    std::optional<ManagerModePlayer> GetPlayerData(int index) const;
    /// Throws `std::out_of_range` for an index outside 0 to 35.
    void SetTargetPlayerData(const ManagerModePlayer& player);
    void FillPlayerData(std::span<const ManagerModePlayer> players);

private:
    using DataQueue = std::deque<ManagerModeData>;

    void OnProcessedManagerModePacket(ManagerModeData data);
    bool IsBufferSufficientlyFull(std::uint32_t latestTimeStamp) const;
    FeEvents TakeEventsBefore(DataQueue::iterator end);

    std::uint32_t _bufferingTime;
    DataQueue _managerModeDataQueue;
    std::vector<ManagerModeData> _managerModeStaticData;
    /// The stamp at which this buffering period began; 0 while it has seen none.
    std::uint32_t _firstBufferingTimeStamp = 0;
    std::uint32_t _latestKeyFrameTimeStamp = 0;
    bool _isConfigDataRetrieved = false;
    bool _isReadyToPlay = false;
    bool _hasLastPacketArrived = false;
    std::array<Event<Q7FeEvent>, Q7FeEventTypeCount> _onFeEvent;
    std::array<ManagerModePlayer, Feed::PlayerCount> _playerData;
};

} // namespace VEXO::Game
