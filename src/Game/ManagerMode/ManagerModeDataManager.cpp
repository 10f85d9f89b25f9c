/*
 * Buffers decoded packets between their arrival and the playback. OnReceive queues them and
 * announces readiness once the configuration has been retrieved and enough seconds are gathered,
 * or when the final whistle arrives. GetNextKeyframe then removes one frame with its events, which
 * are left for ProcessFeEvents to fire. Taking the last queued keyframe ends readiness, and later
 * packets have to earn it again.
 */
#include "Game/ManagerMode/ManagerModeDataManager.h"

#include "Engine/Base/Console.h"

namespace VEXO::Game {

Subscription ManagerModeDataManager::RegisterFeEvent(Q7FeEventTypes kind, FeEventHandler handler) {
    const auto index = static_cast<std::size_t>(kind);
    return index < _onFeEvent.size() ? _onFeEvent[index].Subscribe(std::move(handler)) : Subscription();
}

void ManagerModeDataManager::FireFeEvent(const Q7FeEvent& event) const {
    const auto index = static_cast<std::size_t>(event.Type());
    if (index < _onFeEvent.size())
        Console::Guarded([&] { _onFeEvent[index].Invoke(event); });
}

void ManagerModeDataManager::ProcessFeEvents(const FeEvents& events) const {
    for (const auto& event : events)
        FireFeEvent(*event);
}

void ManagerModeDataManager::Dispose() {
    for (auto& handlers : _onFeEvent)
        handlers.Clear();
}

void ManagerModeDataManager::OnReceive(Core::VexNetwork::ByteView payload) {
    while (!payload.empty())
        OnProcessedManagerModePacket(TakeFeedPacket(payload));
}

void ManagerModeDataManager::OnProcessedManagerModePacket(ManagerModeData data) {
    if (data.IsKeyframe())
        _latestKeyFrameTimeStamp = data.TimeStamp;
    if (_firstBufferingTimeStamp == 0)
        _firstBufferingTimeStamp = data.TimeStamp;

    // Must be read before data is moved into a container below.
    const bool isLastPacket = data.IsLastPacket();
    if (!_isReadyToPlay && (isLastPacket || (_isConfigDataRetrieved && IsBufferSufficientlyFull(data.TimeStamp)))) {
        _isReadyToPlay = true;
        // This packet is not queued yet, so a handler that takes a keyframe at once does not find
        // it.
        FireFeEvent(Q7FeEventReadyToPlay());
    }

    if (data.IsSameEvent(Q7FeEventTypes::MatchEventConfigData))
        _managerModeStaticData.push_back(std::move(data));
    else
        _managerModeDataQueue.push_back(std::move(data));
    _hasLastPacketArrived |= isLastPacket;
}

bool ManagerModeDataManager::IsBufferSufficientlyFull(std::uint32_t latestTimeStamp) const {
    // Without this test an earlier stamp would wrap to a huge difference and count as full. With 3
    // seconds to gather and a first stamp of 600, 779 gives 179 / 60 = 2, and 780 gives 3, which
    // is enough.
    return latestTimeStamp >= _firstBufferingTimeStamp &&
           (latestTimeStamp - _firstBufferingTimeStamp) / Feed::TicksPerSecond >= _bufferingTime;
}

void ManagerModeDataManager::RetrieveFeEvent(Q7FeEventTypes kind) {
    // A handler may receive more feed and so grow the stored list, which would invalidate the
    // loop; hence the copy.
    const std::vector<ManagerModeData> stored = _managerModeStaticData;
    for (const ManagerModeData& data : stored) {
        if (!data.IsSameEvent(kind))
            continue;
        FireFeEvent(*data.FeEvent);
        _isConfigDataRetrieved = true;
    }
}

std::optional<KeyframeAndEvents> ManagerModeDataManager::GetNextKeyframe() {
    const auto end = _managerModeDataQueue.end();
    const auto keyframe = std::ranges::find_if(_managerModeDataQueue, &ManagerModeData::IsKeyframe);
    if (keyframe == end)
        return std::nullopt;

    // From E1 K1 E2 K2 the first call takes E1, K1 and E2 and leaves K2. An event that arrives
    // after K1 was taken goes with the next keyframe.
    const auto following = std::ranges::find_if(keyframe + 1, end, &ManagerModeData::IsKeyframe);
    if (following == end) {
        _isReadyToPlay = false;
        _firstBufferingTimeStamp = 0;
    }
    // Copied out first, since taking the events erases this entry.
    KeyframeAndEvents frame{.KeyframeContent = *keyframe->KeyframeContent};
    frame.FeEvents = TakeEventsBefore(following);
    return frame;
}

FeEvents ManagerModeDataManager::TakeEventsBefore(DataQueue::iterator end) {
    FeEvents events;
    events.reserve(end - _managerModeDataQueue.begin());
    for (auto data = _managerModeDataQueue.begin(); data != end; ++data)
        events.push_back(std::move(data->FeEvent));
    _managerModeDataQueue.erase(_managerModeDataQueue.begin(), end);
    return events;
}

bool ManagerModeDataManager::IsFeedExhausted() const {
    return _hasLastPacketArrived && std::ranges::none_of(_managerModeDataQueue, &ManagerModeData::IsKeyframe);
}

std::optional<ManagerModePlayer> ManagerModeDataManager::GetPlayerData(int index) const {
    if (index < 0 || index >= Feed::PlayerCount)
        return std::nullopt;
    // A player never filled in comes back with Index -1, not as an empty optional.
    return _playerData[index];
}

void ManagerModeDataManager::SetTargetPlayerData(const ManagerModePlayer& player) {
    if (player.Index < 0 || player.Index >= Feed::PlayerCount)
        throw std::out_of_range("data.index: Index is out of range. It must be between 0 and 35.");
    _playerData[player.Index] = player;
}

void ManagerModeDataManager::FillPlayerData(std::span<const ManagerModePlayer> players) {
    // On a bad index the players before it stay stored.
    for (const ManagerModePlayer& player : players)
        SetTargetPlayerData(player);
}

} // namespace VEXO::Game
