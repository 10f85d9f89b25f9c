#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/ConstantData/MenuConstants.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Server {
struct Account;
struct UserProfile;
} // namespace VEXO::Server

namespace VEXO::SQLite {
struct Formation;
}

namespace VEXO::Game {

enum class TeamCrestBrightness;
enum class TeamCrestSize;
struct CdnSpriteTask;
struct SquadSnapshot;

/// Builds squads from the server's records, copies them for editing, and applies swaps.
///
/// `clubTactic` is always the row of the club that the team is based on, and may be null.
class TeamsHandler {
public:
    /// The name of every default team tactic. As a saved tactic's name it means that there is none.
    static constexpr auto DefaultTacticName = "basic tactics";

    /// Joins the record with its club's row. The team has no squads yet.
    static Task<Ref<TeamExpanded>> ExpandTeam(Ref<Server::Team> record);

    /// One for each id that has a record, which it shares. `defaultFormation` serves a squad without positions.
    static std::vector<Ref<TeamSquadData>> GetTeamsSquadData(const std::vector<std::string>& squadIds,
                                                             const ServerSquadList& squads,
                                                             const Ref<SQLite::Formation>& defaultFormation,
                                                             const Ref<SQLite::TeamTactic>& clubTactic);
    /// The default tactics, overlaid with whatever the squad has saved.
    static TacticList GetTacticDBs(const Server::TeamSquadList& squad, const Ref<SQLite::Formation>& defaultFormation,
                                   const Ref<SQLite::TeamTactic>& clubTactic);
    /// Ten tactics that share one set of positions.
    static TacticList GetDefaultTacticsList(std::int64_t formationId, const Ref<SQLite::Formation>& defaultFormation,
                                            PositionList positions, const Ref<SQLite::TeamTactic>& clubTactic);
    /// Slots 1 to 4 have a preset each; the others play as the club does.
    static Ref<Server::TeamTacticData> GetDefaultTeamTacticData(std::int64_t tacticKey,
                                                                const Ref<SQLite::TeamTactic>& clubTactic);
    /// The index if there is such a slot, or else 0.
    static int GetDefaultTacticKey(std::int64_t tacticIndex);

    /// A copy whose players, roles and positions can be edited. It still shares the saved tactics and each tactic's
    /// `Teamtactics`, which an editor replaces by `CopyTeamTacticData`; and its positions have no ids.
    static Ref<TeamSquadData> CloneTeamSquadData(const TeamSquadData& squad);
    static Ref<Server::TeamSquadList> ClonedTeamSquadList(const Server::TeamSquadList& squad);
    static Ref<Server::Tactic> CloneTactic(const Server::Tactic& tactic);
    static PositionList ClonePositionsList(const PositionList& positions);
    static Ref<Server::Position> ClonePosition(const Server::Position& position);
    static Ref<Server::Instructions> CloneInstructions(const Ref<Server::Instructions>& instructions);
    static Ref<Server::TeamTacticData> CopyTeamTacticData(const Server::TeamTacticData& data) { return RefOf(data); }
    /// A copy of the squad with one of these tactics in use. Throws `std::out_of_range` when there is no such one.
    static Ref<TeamSquadData> GetTeamSquadDataVariant(const TeamSquadData& squad, TacticList tactics, int tacticIndex);
    /// What `TeamApi` sends of the squad, under its latest tactic unless another is named.
    static SquadSnapshot SnapshotOf(const TeamSquadData& squad, std::optional<int> tacticIndex = {});

    /// The team of the mode; null unless it is there and has its squads.
    static Ref<TeamExpanded> TryToRetrieveCurrentSelectedTeam(const TeamList& teams, GameMode gameMode);
    /// Whether both are there and are the same preset of the same team: whether an editing copy is one of a squad.
    /// Whether the saved squad is as the snapshot has it: its cards, roles, and the places, work rates and
    /// instructions of the snapshot's tactic. Of a save whose answer was lost, it tells whether the server has it.
    static bool Holds(const TeamSquadData& saved, const SquadSnapshot& snapshot);
    static bool IsSameSquad(const Ref<TeamSquadData>& first, const Ref<TeamSquadData>& second);
    /// The looser rule: whether the squad is there and is one of the team's, whichever preset. It decides which copy is
    /// saved for a team, and what the squad screen's totals are of.
    static bool IsCopyOfTeam(const Ref<TeamSquadData>& squad, const std::string& tid);
    /// The editing copy if it is one of `current`, or else `current`.
    static Ref<TeamSquadData> GetModifiedOrCurrentTeamSquadData(const Ref<TeamSquadData>& modified,
                                                                const Ref<TeamSquadData>& current);

    /// The logo of the user's in-game club if the account shows that, or else the team's crest. The team and the
    /// profile may be null. An unknown type of team is an `ArgumentError`.
    static CdnSpriteTask GetTeamLogo(const Ref<Server::Team>& team, const Server::Account& account,
                                     const Ref<Server::UserProfile>& profile, TeamCrestSize size,
                                     TeamCrestBrightness brightness);
    static CdnSpriteTask GetTeamLogo(const TeamExpanded& team, const Server::Account& account,
                                     const Ref<Server::UserProfile>& profile, TeamCrestSize size,
                                     TeamCrestBrightness brightness);
    static CdnSpriteTask GetClubTeamCrest(const Ref<Server::Team>& team, TeamCrestSize size,
                                          TeamCrestBrightness brightness);
    static CdnSpriteTask GetGroupRankedTeamCrest(const Ref<Server::Team>& team, TeamCrestSize size,
                                                 TeamCrestBrightness brightness);

    /// The rest change the squad in place, so give them a clone. `names` is by tactic key.
    static void ReplaceTacticNames(TeamSquadData& squad, const OrderedMap<std::int64_t, std::string>& names);
    static void PassRoles(Server::TeamSquadList& squad, const std::string& outgoing, const std::string& incoming);

    /// Whoever comes in from the bench or from outside the squad takes the other's slot and roles. Two starters keep
    /// their roles and exchange their places in the latest tactic. `positions` must hold both cards.
    static void SwapPlayersInSquad(TeamSquadData& squad, const PlayerPositions& positions, const PlayerExpanded& first,
                                   const PlayerExpanded& second);

private:
    /// False when both cards are in the squad.
    static bool SwapReservePlayerWithFieldPlayer(TeamSquadData& squad, const PlayerExpanded& first,
                                                 const PlayerExpanded& second);
    static void SwapSquadPlayers(TeamSquadData& squad, const PlayerPositions& positions, const PlayerExpanded& first,
                                 const PlayerExpanded& second);
};

} // namespace VEXO::Game
