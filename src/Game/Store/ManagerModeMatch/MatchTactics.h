#pragma once

#include "Game/ManagerMode/FeEvents.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Teams/TeamModel.h"

/// A squad's tactics as the running match takes them, and what a change of mentality does to them.
namespace VEXO::Game::MatchTactics {

TeamTacticSlotDef ToSlotDef(const Server::TeamTacticData& teamTactics);
/// A missing work rate or offset is logged and sent as 0.
SquadPlayerInfoDef ToPlayerInfoDef(const Server::Position& position);

/// One bit for each chosen option, and one for the first option of its group: the match expects both.
/// A position without instructions, as the goalkeeper's, has no bits.
std::array<std::uint32_t, 2> GetPlayerInstructionsBitArray(const Server::Position& position);

/// A copy of the squad's slots, with the outfield players' work rates moved towards the squad's present mentality.
/// A more attacking one never makes a player attack less or defend more, and the other way round; the neutral one
/// restores the rates of `kickOffSquad`. Mentalities are as a tactic stores them.
PositionList GetUpdatedPositions(const TeamSquadData& squad, const TeamSquadData& kickOffSquad,
                                 const PlayerList& players, std::int64_t previousMentality);

} // namespace VEXO::Game::MatchTactics
