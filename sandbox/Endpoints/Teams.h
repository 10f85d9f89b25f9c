#pragma once

#include "Engine/Base/Enum.h"
#include "Server/TeamRecords.h"
#include "sandbox/Server/Backend.h"

/// An account's two teams and their squads.
///
/// A new account has a playable fantasy team, and a club team that stays empty until a club is founded. A team that is
/// not empty has three squads, each with eighteen registered cards, its roles and ten saved tactics.
namespace VEXO::Sandbox::Teams {

/// A team's type is also its place in the account's list of teams, and its `teamtype` on the wire.
VEXO_ENUM(TeamType, Club, Group);

using SquadList = std::vector<Ref<Server::TeamSquadList>>;

/// The state of a team that has no club yet.
inline constexpr auto NoTeamState = "empty";

const Server::Team& Get(const Account& account, TeamType type);
Server::Team& Edit(Account& account, TeamType type);
/// Refuses the request when the account has no such team.
TeamType TypeOf(const Account& account, const std::string& teamId);
bool HasClub(const Account& account);

/// Those of both teams, for reading only.
const SquadList& Squads(const Account& account);
/// These refuse the request when there is no such squad.
const Server::TeamSquadList& GetSquad(const Account& account, TeamType type, std::int64_t index);
Server::TeamSquadList& EditSquad(Account& account, TeamType type, std::int64_t index);
Server::TeamSquadList& EditSquad(Account& account, const std::string& squadId);

/// Refuses the request unless the squad could take the field under each of its tactics.
void CheckSquad(const Account& account, const Server::TeamSquadList& squad);
/// Ends an edit of a squad's cards, roles or tactics: refuses the request unless the squad could take the field, and
/// sends it together with the cards that have joined or left it.
void CommitSquad(ResourceList& list, Account& account, Server::TeamSquadList& squad);
/// Puts a card into another's place and roles, and commits the squad.
void ReplacePlayer(ResourceList& list, Account& account, const std::string& squadId, const std::string& outgoingId,
                   const std::string& incomingId);

/// Bases the club team on a team of the world, with its manager and kits, and gives the account that team's cards as
/// its new squads. The cards of an earlier club stay in the account. Refuses the request for a team that is not
/// a club of the world.
void FoundClub(Backend& host, Account& account, std::int64_t worldTeamId);

/// The worth of the club's registered cards, loans left out: the sum of their base prices, in BP as decimal text. The
/// teams share their cards, so this is each team's value.
std::string Value(const Account& account);

/// The account of a computer-run owner whose two teams are both this team of the world. It is made on first use, and is
/// an account like any other: it can be ranked, played against and looked at.
Account& Opponent(Backend& host, std::int64_t worldTeamId);
bool IsComputerRun(const Account& account);
/// A computer-run owner as his account, the leaderboards and the match histories all show him: by the name of his
/// team's manager, or of the team where the world gives it none, and at a level that his team decides.
std::string ComputerRunOwnerName(std::int64_t worldTeamId);
std::int64_t ComputerRunOwnerLevel(std::int64_t worldTeamId);

/// Lets another feature look at a team as soon as it has been based on a team of the world and given new squads, before
/// the answer leaves. For hooks made at start-up.
void OnTeamBased(std::function<void(Account&, TeamType)> hook);

/// Send the whole lists.
void SendTeams(ResourceList& list, const Account& account);
void SendSquads(ResourceList& list, const Account& account);

} // namespace VEXO::Sandbox::Teams
