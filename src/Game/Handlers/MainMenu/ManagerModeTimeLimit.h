#pragma once

#include "Server/RankedRecords.h"

namespace VEXO::Game {

/// The hours of the day in which the server lets no ranked match start. A window that does not end after its start
/// runs past midnight.
namespace ManagerModeTimeLimit {

/// The hour at which the mode opens again, if it is closed at this one. Windows that follow each other count as one.
std::optional<std::int64_t> ClosedUntil(const std::vector<Ref<Server::TimeFrame>>& windows, int hour);

/// "Opens at 3 p.m.", as markup.
std::string OpeningTimeText(std::int64_t hour);

} // namespace ManagerModeTimeLimit

} // namespace VEXO::Game
