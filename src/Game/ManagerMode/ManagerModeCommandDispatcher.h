#pragma once

#include "Game/ManagerMode/ManagerModePacket.h"

namespace VEXO::Core::VexNetwork {
class RUdpConnection;
}

namespace VEXO::Game {

/// Sends the manager's commands to the match. Nothing waits for an answer; delivery is the connection's business.
///
/// Each list has a fixed length on the wire. Entries beyond it are ignored, and a shorter list throws
/// `std::out_of_range` before anything is sent.
class ManagerModeCommandDispatcher {
public:
    explicit ManagerModeCommandDispatcher(Ref<Core::VexNetwork::RUdpConnection> connection)
        : _connection(std::move(connection)) {}

    /// From now on a command throws.
    void Dispose() { _connection = nullptr; }

    void DispatchCommandReentry(std::uint32_t timeStamp);
    void DispatchCommandMentality(std::uint8_t selectedIndex, std::int32_t flags,
                                  const TeamTacticSlotDef& teamTacticDef, std::uint32_t timeStamp);
    /// Ten flags and ten presets.
    void DispatchCommandTactic(std::uint8_t selectedIndex, std::span<const std::int32_t> flags,
                               std::span<const TeamTacticSlotDef> tacticSlotDefs, std::uint32_t timeStamp);
    /// Six entries, of which the first `num` count.
    void DispatchCommandSwapPlayer(std::uint8_t num, std::span<const SwapPlayerDef> swapPlayerDefs,
                                   std::uint32_t timeStamp);
    /// Eleven starters.
    void DispatchCommandChangeSquadSetting(std::int32_t formationId, std::uint8_t selectedIndex, std::uint8_t tacticIdx,
                                           std::int32_t flags, std::span<const SquadPlayerInfoDef> squadPlayerInfoDefs,
                                           std::uint32_t timeStamp);

private:
    template <class Def>
    void SendPacket(ManagerModeCommandType kind, std::uint32_t timeStamp, const Def& command);

    Ref<Core::VexNetwork::RUdpConnection> _connection;
    ManagerModePacket _packet;
};

} // namespace VEXO::Game
