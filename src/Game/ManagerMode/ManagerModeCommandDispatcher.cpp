/*
 * Turns a manager's command into one feed packet and hands it to the connection for its peer. The
 * methods copy their arguments into a packet definition of fixed size and end in SendPacket, which
 * rebuilds the one shared buffer for every command. Because that buffer is a member, two threads
 * must not send through the same dispatcher at once.
 */
#include "Game/ManagerMode/ManagerModeCommandDispatcher.h"

#include "Core/Network/RUdpConnection.h"

namespace VEXO::Game {

namespace {

// Count comes from the packet's array, so the wire layout sets the length, not the caller. Where
// ten entries are needed, nine throw, and of twelve the first ten are copied.
template <class T, std::size_t Count>
void Fill(std::array<T, Count>& target, std::span<const T> entries) {
    if (entries.size() < Count)
        throw std::out_of_range("The command needs " + std::to_string(Count) + " entries");
    std::copy_n(entries.begin(), Count, target.begin());
}

} // namespace

template <class Def>
void ManagerModeCommandDispatcher::SendPacket(ManagerModeCommandType kind, std::uint32_t timeStamp,
                                              const Def& command) {
    // The buffer still holds the previous command; without clearing, that one would go out again
    // in front of the new one.
    _packet.Clear();
    _packet.Append(kind, timeStamp, command);
    _connection->SendGamePacket(_connection->PeerSlot(), _packet.GetData());
}

void ManagerModeCommandDispatcher::DispatchCommandReentry(std::uint32_t timeStamp) {
    SendPacket(ManagerModeCommandType::Reentry, timeStamp, ReentryCommandPacketDef{});
}

void ManagerModeCommandDispatcher::DispatchCommandMentality(std::uint8_t selectedIndex, std::int32_t flags,
                                                            const TeamTacticSlotDef& teamTacticDef,
                                                            std::uint32_t timeStamp) {
    const MentalityCommandPacketDef command{
        .SelectedIndex = selectedIndex, .Flags = flags, .TeamTactic = teamTacticDef};
    SendPacket(ManagerModeCommandType::Mentality, timeStamp, command);
}

void ManagerModeCommandDispatcher::DispatchCommandTactic(std::uint8_t selectedIndex,
                                                         std::span<const std::int32_t> flags,
                                                         std::span<const TeamTacticSlotDef> tacticSlotDefs,
                                                         std::uint32_t timeStamp) {
    TacticCommandPacketDef command{.SelectedIndex = selectedIndex};
    Fill(command.Flags, flags);
    Fill(command.Presets, tacticSlotDefs);
    SendPacket(ManagerModeCommandType::Tactic, timeStamp, command);
}

// The span must have all six entries even when num is smaller: with num = 2 the other four still
// travel. num itself is sent as given.
void ManagerModeCommandDispatcher::DispatchCommandSwapPlayer(std::uint8_t num,
                                                             std::span<const SwapPlayerDef> swapPlayerDefs,
                                                             std::uint32_t timeStamp) {
    SwapPlayerCommandPacketDef command{.SwapNum = num};
    Fill(command.SwapPlayers, swapPlayerDefs);
    SendPacket(ManagerModeCommandType::SwapPlayer, timeStamp, command);
}

void ManagerModeCommandDispatcher::DispatchCommandChangeSquadSetting(
    std::int32_t formationId, std::uint8_t selectedIndex, std::uint8_t tacticIdx, std::int32_t flags,
    std::span<const SquadPlayerInfoDef> squadPlayerInfoDefs, std::uint32_t timeStamp) {
    ChangeSquadSettingCommandPacketDef command{
        .FormationId = formationId, .SelectedIndex = selectedIndex, .TacticIdx = tacticIdx, .Flags = flags};
    Fill(command.Players, squadPlayerInfoDefs);
    SendPacket(ManagerModeCommandType::ChangeSquadSetting, timeStamp, command);
}

} // namespace VEXO::Game
