#pragma once

#include "Server/RankedRecords.h"

/// The ranked modes' top hundreds: the world's managers, whose ratings are drawn for each season and drift from one
/// snapshot to the next. The user enters the manager mode's by outrating them.
namespace VEXO::Sandbox::Leaderboards {

/// The place of a manager-mode league among all managers of its season, from 1.
std::int64_t RankOf(const Server::GroupRankedLeague& league);

} // namespace VEXO::Sandbox::Leaderboards
