#pragma once

#include "Server/RankedRecords.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Sandbox {
class Account;
class Backend;
} // namespace VEXO::Sandbox

/// The ranked modes' top hundreds: the world's managers, whose ratings are drawn for each season and drift from one
/// snapshot to the next. The user enters the manager mode's by outrating them.
namespace VEXO::Sandbox::Leaderboards {

/// A listed manager without an account goes by this and a team's id, and shows that team's profile.
inline constexpr auto RegularIdPrefix = "manager-of-";

/// The row of the world team's manager on a mode's board as the viewer sees it now, or null when he is not on it.
Ref<Server::Top100> RowOf(Backend& host, const Account& viewer, Server::ResourceEnums mode, std::int64_t worldTeamId);

/// The place of a manager-mode league among all managers of its season, from 1.
std::int64_t RankOf(const Server::GroupRankedLeague& league);

} // namespace VEXO::Sandbox::Leaderboards
