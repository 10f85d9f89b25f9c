#pragma once

#include "Server/MatchRecords.h"
#include "sandbox/Relay/MatchEngine.h"

#include <map>

/// The squads of a match as its managers have changed them in play. The live feed carries none of it, so a client
/// that starts again builds its squad from the match record: the record that it is given holds what was sent.
namespace VEXO::Sandbox::PlayedSquads {

/// The team tactic of each preset, by the preset's index.
void CarryTactics(Server::PresetSquad& squad, const std::map<int, Game::TeamTacticSlotDef>& sent);

/// The places, the work rates and the personal instructions of each preset's eleven. Entry k of an eleven is the
/// starter of slot k, which is the squad's slot k at kick-off: a substitution that the feed replays hands the
/// newcomer the place of the player whom he replaced.
void CarrySquads(Server::PresetSquad& squad, const std::map<int, SentEleven>& sent);
/// The tactic that the side plays, when its squad has it; the squad's own layout follows it.
void CarryPreset(Server::MatchSide& side, int preset);

/// The instructions that two words of instruction bits name for a player at the pitch position; none for a
/// position without instructions.
Ref<Server::Instructions> InstructionsOf(std::int64_t position, std::int32_t first, std::int32_t second);

} // namespace VEXO::Sandbox::PlayedSquads
