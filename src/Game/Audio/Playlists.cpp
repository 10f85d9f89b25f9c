/*
 * Picks clips for two kinds of playlist: a queue that steps an index through its tracks and then
 * passes calls to its fallback, and a shuffled loop that finds its place by looking up the current
 * clip. The queue ignores `current` until it is used up.
 */
#include "Game/Audio/Playlists.h"

#include "Engine/Base/Errors.h"
#include "Engine/Base/Random.h"

#include <algorithm>

namespace VEXO::Game {

AudioClip QueuedPlaylistPlaybackController::StartPlayback() {
    _index = 0;
    return _tracks.empty() ? _fallback->StartPlayback() : _tracks[0];
}

AudioClip QueuedPlaylistPlaybackController::NextClip(const AudioClip& current) {
    if (IsUsedUp())
        return _fallback->NextClip(current);
    // Stepping past the last track is the handover: with two tracks, index 1 becomes 2, and the
    // fallback is started here before its `NextClip` is ever asked.
    ++_index;
    return IsUsedUp() ? _fallback->StartPlayback() : _tracks[_index];
}

AudioClip QueuedPlaylistPlaybackController::PreviousClip(const AudioClip& current) {
    if (IsUsedUp())
        return _fallback->PreviousClip(current);
    _index = _index == 0 ? 0 : _index - 1;
    return _tracks[_index];
}

AudioClip ShufflePlaylistPlaybackController::StartPlayback() {
    _shuffledTracks = _tracks;
    Random::Shared().Shuffle(*_shuffledTracks);
    return _shuffledTracks->empty() ? AudioClip() : _shuffledTracks->front();
}

std::optional<std::size_t> ShufflePlaylistPlaybackController::Find(const AudioClip& current) const {
    if (!_shuffledTracks)
        throw InvalidOperationError("StartPlayback was not called!");
    const auto found = std::ranges::find(*_shuffledTracks, current);
    if (found == _shuffledTracks->end())
        return std::nullopt;
    return static_cast<std::size_t>(found - _shuffledTracks->begin());
}

AudioClip ShufflePlaylistPlaybackController::NextClip(const AudioClip& current) {
    const auto at = Find(current);
    return at ? (*_shuffledTracks)[(*at + 1) % _shuffledTracks->size()] : AudioClip();
}

AudioClip ShufflePlaylistPlaybackController::PreviousClip(const AudioClip& current) {
    const auto at = Find(current);
    // Adding the count first keeps the unsigned index from wrapping: the first of three gives (0 +
    // 3 - 1) % 3 = 2, the last.
    const std::size_t count = _shuffledTracks->size();
    return at ? (*_shuffledTracks)[(*at + count - 1) % count] : AudioClip();
}

} // namespace VEXO::Game
