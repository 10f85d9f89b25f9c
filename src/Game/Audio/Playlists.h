#pragma once

#include "Engine/Audio/Audio.h"

#include <memory>
#include <optional>
#include <vector>

namespace VEXO::Game {

/// Chooses the clips of a playlist one after another. A clip is compared by identity; none is the empty clip.
class IPlaylistPlaybackController {
public:
    virtual ~IPlaylistPlaybackController() = default;

    /// Starts the playlist afresh and gives its first clip.
    virtual AudioClip StartPlayback() = 0;
    virtual void StopPlayback() = 0;
    virtual AudioClip NextClip(const AudioClip& current) = 0;
    virtual AudioClip PreviousClip(const AudioClip& current) = 0;
};

/// Plays its tracks once, in their order, and then hands over to the fallback.
class QueuedPlaylistPlaybackController final : public IPlaylistPlaybackController {
public:
    QueuedPlaylistPlaybackController(std::vector<AudioClip> tracks,
                                     std::unique_ptr<IPlaylistPlaybackController> fallback)
        : _tracks(std::move(tracks)), _fallback(std::move(fallback)) {}

    AudioClip StartPlayback() override;
    /// Does not stop the fallback.
    void StopPlayback() override {}
    AudioClip NextClip(const AudioClip& current) override;
    AudioClip PreviousClip(const AudioClip& current) override;

private:
    bool IsUsedUp() const { return _index == _tracks.size(); }

    const std::vector<AudioClip> _tracks;
    const std::unique_ptr<IPlaylistPlaybackController> _fallback;
    std::size_t _index = 0;
};

/// Plays its tracks in an order drawn at every start, which then repeats for as long as it runs.
class ShufflePlaylistPlaybackController final : public IPlaylistPlaybackController {
public:
    explicit ShufflePlaylistPlaybackController(std::vector<AudioClip> tracks) : _tracks(std::move(tracks)) {}

    /// Draws from the game's shared generator.
    AudioClip StartPlayback() override;
    void StopPlayback() override { _shuffledTracks.reset(); }
    /// None for a clip that is not in the list. Throws `InvalidOperationError` before `StartPlayback`.
    AudioClip NextClip(const AudioClip& current) override;
    AudioClip PreviousClip(const AudioClip& current) override;

private:
    /// Throws before a start; none when the clip is not in the list.
    std::optional<std::size_t> Find(const AudioClip& current) const;

    const std::vector<AudioClip> _tracks;
    std::optional<std::vector<AudioClip>> _shuffledTracks;
};

} // namespace VEXO::Game
