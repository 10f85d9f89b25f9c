#pragma once

#include "sandbox/Server/Backend.h"
#include "sandbox/World/World.h"

namespace VEXO::Sandbox::LivePerformance {

/// The week of form that the server runs, as the client must name it to open a player pack.
std::string CurrentVersion(Backend& host);
/// What the card's form adds this week to each of its attributes, and so to its rating: none for a player whose form
/// is not followed.
std::int64_t FormThisWeek(Backend& host, const World::Card& card);
/// How much the card's form has moved since last week, as the week's table gives it: none for a player whose form is
/// not followed.
std::int64_t FormChangeThisWeek(Backend& host, const World::Card& card);

} // namespace VEXO::Sandbox::LivePerformance
