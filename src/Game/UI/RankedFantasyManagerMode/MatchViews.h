#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Tasks/Task.h"
#include "Game/Cdn/CdnManager.h"

namespace VEXO::Server {
struct Account;
struct Match;
struct MatchSide;
} // namespace VEXO::Server

// What several views of a match need.

namespace VEXO::Game::UI {

/// Whether the signed-in user plays the home side. False without a match.
bool IsUserAtHome(const Ref<Server::Match>& match);

/// Of the ranked matches that may be played before the next refill. Absent when the server has not said.
std::optional<std::int64_t> PlaysLeft(const Ref<Server::Account>& account);

/// The name of the side's user, or that of its team if nobody plays it.
std::string SideName(const Server::MatchSide& side);

/// The logo of the user's club if he has chosen to show that, or else the side's crest.
CdnSpriteTask SideLogo(const Server::MatchSide& side, TeamCrestSize size);

/// Goes back until no popup is left, topmost first.
Task<> CloseAllPopups(CancellationToken token);

} // namespace VEXO::Game::UI
