#pragma once

#include "Engine/Scene/Geometry.h"
#include "Game/ManagerMode/ManagerModePacket.h"

namespace VEXO::Game {

/// A point on or above the pitch, in feed units from the centre spot. Y is the height.
struct PitchPoint {
    float X = 0;
    float Y = 0;
    float Z = 0;

    /// The same point with one coordinate replaced.
    PitchPoint WithX(float x) const { return {x, Y, Z}; }
    PitchPoint WithY(float y) const { return {X, y, Z}; }
    PitchPoint WithZ(float z) const { return {X, Y, z}; }

    bool operator==(const PitchPoint&) const = default;
};

/// Where the ball and the players are at one instant. Slots 0 to 10 are the home side's, 11 to 21 the away side's.
struct KeyframeContent {
    /// In ticks of 1/60 s.
    std::uint32_t TimeStamp = 0;
    /// X along the pitch, Z across it.
    PitchPoint BallPosition;
    /// Player indices; negative in an empty slot.
    std::array<std::int32_t, Feed::PlayersOnPitch> PlayerId{};
    /// X along the pitch, Y across it.
    std::array<Vector2, Feed::PlayersOnPitch> PlayerPositions{};
    /// In radians.
    std::array<float, Feed::PlayersOnPitch> FaceAngle{};

    /// How many players that side still has on the pitch.
    int PlayerLeft(int team) const;
};

using FeEvents = std::vector<Ref<const Q7FeEvent>>;

/// One frame of the playback: a keyframe, and the events that came with it in their order of arrival.
struct KeyframeAndEvents {
    Game::KeyframeContent KeyframeContent;
    Game::FeEvents FeEvents;
};

/// One decoded feed packet.
struct ManagerModeData {
    std::uint32_t TimeStamp = 0;
    Ref<const Q7FeEvent> FeEvent;
    /// Only a keyframe has one.
    Ref<const Game::KeyframeContent> KeyframeContent;

    bool IsKeyframe() const { return static_cast<bool>(KeyframeContent); }
    bool IsSameEvent(Q7FeEventTypes eventType) const { return FeEvent->Type() == eventType; }
    /// Whether this is the final whistle, which ends the feed.
    bool IsLastPacket() const;
};

/// The length of a packet after its type byte; 0 for an unknown type or kind. A keyframe has no kind.
std::size_t GetPacketDefLength(ManagerModePacketType packetType, std::uint8_t eventType);

/// Decodes the packet at the front of `bytes` and moves past it.
/// Throws `FormatError` when it is cut short or of an unknown type or kind; what follows it cannot be found then.
ManagerModeData TakeFeedPacket(Core::VexNetwork::ByteView& bytes);

} // namespace VEXO::Game
