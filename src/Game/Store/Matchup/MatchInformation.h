#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Store/Matchup/MatchupActions.h"

namespace VEXO::SQLite {
struct Formation;
}

/// Turns the server's match record into cards and squads. `defaultFormation` serves a squad without positions.
namespace VEXO::Game::MatchInformation {

/// The account is at home if it is the home side's first. The rows of any level-up items are fetched meanwhile.
/// Fails when a side has no squad, or a player lacks a required member or a row in the database.
Task<MatchInformationProcessedAction> Process(Ref<Server::Match> match, std::string accountId,
                                              Ref<SQLite::Formation> defaultFormation, CancellationToken token);

/// The user's side as a squad. A match carries only some tactics; the others are copied from `savedSquad`, if any.
Ref<TeamSquadData> SquadToPlay(const Server::MatchSide& side, const Ref<TeamSquadData>& savedSquad,
                               const Ref<SQLite::Formation>& defaultFormation);

} // namespace VEXO::Game::MatchInformation
