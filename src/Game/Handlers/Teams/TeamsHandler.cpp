/*
 * Builds, copies, compares and edits a team's squads, and picks the crest to show for the team.
 * Tactics start as defaults and are then overlaid with what the squad's record has saved. A
 * tactic's slots name players by their index in the record's Pids, so an edit changes either who
 * stands at an index or what a slot says. Records, tactics and slots are held by reference, so an
 * edit shows wherever the same object is shared; the clone methods cut that sharing for the parts
 * that they copy.
 */
#include "Game/Handlers/Teams/TeamsHandler.h"

#include "Core/ServiceLocator.h"
#include "Engine/Json/Record.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Teams/ITeamQueries.h"
#include "Game/Teams/SquadSnapshot.h"
#include "Server/AccountRecords.h"
#include "Server/UserProfileRecords.h"

#include <cmath>

namespace VEXO::Game {

namespace {

using Server::TeamTacticData;

/// Defensive style, width and depth; offensive style and width; players in the box for crosses, corners and free
/// kicks; mentality.
TeamTacticData PresetOf(std::int64_t tacticKey) {
    switch (tacticKey) {
    case TacticConstants::Counterattack:
        return {2, 5, 4, 3, 6, 7, 2, 2, 3};
    case TacticConstants::Pressure:
        return {4, 4, 8, 1, 5, 4, 2, 2, 3};
    case TacticConstants::Possession:
        return {3, 5, 4, 0, 3, 5, 2, 2, 3};
    case TacticConstants::LongBall:
        return {0, 5, 2, 2, 8, 3, 2, 2, 3};
    default:
        // Keys outside the four cases get this set, which GetDefaultTeamTacticData may then
        // overwrite with the club's own style.
        return {1, 5, 5, 1, 5, 4, 2, 2, 3};
    }
}

/// From the database's hundred steps to a slider's ten. A half goes to the even neighbour.
std::int64_t ToSliderSteps(int value) {
    // In the default rounding mode 45 becomes 4.5 and so 4, while 55 becomes 5.5 and so 6.
    return std::lrint(static_cast<float>(value) / 10);
}

// Mentality is not set here and keeps the number from PresetOf. Styles and player counts are
// copied unscaled; the widths and the depth go from a hundred steps to ten.
void PlayLike(const SQLite::TeamTactic& club, TeamTacticData& data) {
    data.Defensivestyle = club.DefensiveStyle;
    data.Defwidth = ToSliderSteps(club.DefensiveWidth);
    data.Defdepth = ToSliderSteps(club.DefensiveDepth);
    data.Offensivestyle = club.OffensiveStyle;
    data.Offwidth = ToSliderSteps(club.OffensiveWidth);
    data.Offplayerinbox = club.PlayersInBoxCross;
    data.Offcornerkick = club.PlayersInBoxCorner;
    data.Offfreekick = club.PlayersInBoxFk;
}

// Where the saved tactic has nothing, the default stays. The saved slots and team tactics are
// taken by reference, so later writes to them reach the squad's record too.
void Overlay(Server::Tactic& tactic, const Server::Tactic& saved) {
    if (saved.Formation)
        tactic.Formation = saved.Formation;
    if (saved.Positions)
        tactic.Positions = saved.Positions;
    if (saved.Teamtactics)
        tactic.Teamtactics = saved.Teamtactics;
    if (saved.Ovrs.HasValue())
        tactic.Ovrs = saved.Ovrs;
    // A saved tactic that still bears the default name does not replace the name already there.
    if (saved.Name != TeamsHandler::DefaultTacticName)
        tactic.Name = saved.Name;
}

/// The slot of the latest tactic that points at this entry of the squad's players, or null.
Ref<Server::Position> SlotOf(const TeamSquadData& squad, std::int64_t playerIndex) {
    // The list is copied but the slots in it are not, so a caller can change the tactic through
    // the slot returned. A tactic without positions counts as an empty list.
    for (const auto& slot : squad.LatestTactic()->Positions.value_or(PositionList())) {
        if (slot->Idx == playerIndex)
            return slot;
    }
    return nullptr;
}

} // namespace

Task<Ref<TeamExpanded>> TeamsHandler::ExpandTeam(Ref<Server::Team> record) {
    const auto team = RefOf(TeamExpanded{record});
    // A record without a Teamid skips the query, and DbTeamTactic keeps its initial value.
    if (record->Teamid)
        team->DbTeamTactic = co_await Core::ServiceLocator::Get<ITeamQueries>().GetTeamTactic(*record->Teamid);
    co_return team;
}

std::vector<Ref<TeamSquadData>> TeamsHandler::GetTeamsSquadData(const std::vector<std::string>& squadIds,
                                                                const ServerSquadList& squads,
                                                                const Ref<SQLite::Formation>& defaultFormation,
                                                                const Ref<SQLite::TeamTactic>& clubTactic) {
    std::vector<Ref<TeamSquadData>> result;
    // The index is the place in squadIds, not in the result: with three ids of which the second
    // has no record, the squads returned have the indexes 0 and 2.
    for (int index = 0; index < std::ssize(squadIds); ++index) {
        const auto record = std::ranges::find(squads, squadIds[index], &Server::TeamSquadList::Id);
        if (record == squads.end())
            continue;
        // A squad that names no tactic in use plays its first, and says so from now on, as when it is saved.
        if (!(*record)->LatestTacticIdx)
            (*record)->LatestTacticIdx = 0;
        result.push_back(RefOf(TeamSquadData{*record, GetTacticDBs(**record, defaultFormation, clubTactic), index}));
    }
    return result;
}

TacticList TeamsHandler::GetTacticDBs(const Server::TeamSquadList& squad,
                                      const Ref<SQLite::Formation>& defaultFormation,
                                      const Ref<SQLite::TeamTactic>& clubTactic) {
    TacticList tactics = GetDefaultTacticsList(squad.Formation, defaultFormation, squad.Positions, clubTactic);
    for (const auto& tactic : tactics) {
        // Saved tactics are filed under the decimal text of their key, so key 2 reads the entry
        // "2". A saved entry whose key is not among the defaults is ignored.
        if (const auto saved = squad.Tactics.ValueOr(std::to_string(*tactic->Key)))
            Overlay(*tactic, *saved);
    }
    return tactics;
}

TacticList TeamsHandler::GetDefaultTacticsList(std::int64_t formationId, const Ref<SQLite::Formation>& defaultFormation,
                                               PositionList positions, const Ref<SQLite::TeamTactic>& clubTactic) {
    // The id and the positions are replaced together, so that they describe the same formation.
    // The default formation must not be null when the squad has no positions; otherwise it is not
    // read.
    if (positions.empty()) {
        formationId = defaultFormation->FormationId;
        positions = FormationsHandler::GetPositionsFromFormation(*defaultFormation);
    }
    TacticList tactics;
    for (int key = 0; key < TacticConstants::MaxTacticNumber; ++key) {
        // The tactics get separate lists of the same slot objects. A write to a slot through one
        // of them shows in the others, until a tactic is given slots of its own by Overlay or
        // CloneTactic.
        tactics.push_back(RefOf(Server::Tactic{.Teamtactics = GetDefaultTeamTacticData(key, clubTactic),
                                               .Positions = positions,
                                               .Formation = formationId,
                                               .Key = key}));
    }
    return tactics;
}

Ref<TeamTacticData> TeamsHandler::GetDefaultTeamTacticData(std::int64_t tacticKey,
                                                           const Ref<SQLite::TeamTactic>& clubTactic) {
    TeamTacticData data = PresetOf(tacticKey);
    // The bounds must agree with the cases of PresetOf: a preset keyed outside them would have its
    // numbers overwritten by the club's.
    const bool hasPreset = tacticKey >= TacticConstants::Counterattack && tacticKey <= TacticConstants::LongBall;
    if (clubTactic && !hasPreset)
        PlayLike(*clubTactic, data);
    data.Key = 1;
    data.Name = DefaultTacticName;
    return RefOf(std::move(data));
}

// An index without a tactic falls back to the first: -1 and MaxTacticNumber both give 0.
int TeamsHandler::GetDefaultTacticKey(std::int64_t tacticIndex) {
    return tacticIndex >= 0 && tacticIndex < TacticConstants::MaxTacticNumber ? static_cast<int>(tacticIndex) : 0;
}

// The copy has its own record, tactics, slots and instructions, so it can be rearranged without
// touching the original. Teamtactics stays shared, as CloneTactic does not copy it.
Ref<TeamSquadData> TeamsHandler::CloneTeamSquadData(const TeamSquadData& squad) {
    TeamSquadData copy{.TeamSquadList = ClonedTeamSquadList(*squad.TeamSquadList), .Index = squad.Index};
    for (const auto& tactic : squad.Tactics)
        copy.Tactics.push_back(CloneTactic(*tactic));
    return RefOf(std::move(copy));
}

Ref<Server::TeamSquadList> TeamsHandler::ClonedTeamSquadList(const Server::TeamSquadList& squad) {
    const auto copy = RefOf(squad);
    // Copying the record duplicates its references, so without this step both records would write
    // to the same slots.
    copy->Positions = ClonePositionsList(squad.Positions);
    return copy;
}

Ref<Server::Tactic> TeamsHandler::CloneTactic(const Server::Tactic& tactic) {
    const auto copy = RefOf(tactic);
    if (tactic.Positions)
        copy->Positions = ClonePositionsList(*tactic.Positions);
    return copy;
}

PositionList TeamsHandler::ClonePositionsList(const PositionList& positions) {
    PositionList copies;
    for (const auto& position : positions)
        copies.push_back(ClonePosition(*position));
    return copies;
}

// Starting is a value and is copied with the slot, whereas Instructions is a reference that both
// slots would share if it were not cloned.
Ref<Server::Position> TeamsHandler::ClonePosition(const Server::Position& position) {
    return RefOf(
        Server::Position{position.Idx, position.Pos, position.Starting, CloneInstructions(position.Instructions)});
}

Ref<Server::Instructions> TeamsHandler::CloneInstructions(const Ref<Server::Instructions>& instructions) {
    return instructions ? RefOf(*instructions) : nullptr;
}

Ref<TeamSquadData> TeamsHandler::GetTeamSquadDataVariant(const TeamSquadData& squad, TacticList tactics,
                                                         int tacticIndex) {
    // Checked before anything is cloned. An empty list of tactics refuses every index.
    if (tacticIndex < 0 || tacticIndex >= std::ssize(tactics)) {
        throw std::out_of_range("Provided team squad data does not have a tactic with index = " +
                                std::to_string(tacticIndex));
    }
    const auto record = ClonedTeamSquadList(*squad.TeamSquadList);
    // The index goes into a clone, so the original squad keeps its own tactic in use. The tactics
    // passed in are used as they are, not cloned.
    record->LatestTacticIdx = tacticIndex;
    return RefOf(TeamSquadData{record, std::move(tactics), squad.Index});
}

SquadSnapshot TeamsHandler::SnapshotOf(const TeamSquadData& squad, std::optional<int> tacticIndex) {
    // Without an index the tactic in use is taken; an index past the list makes at() throw. The
    // snapshot refers to the tactic itself, so later changes to that tactic show in the snapshot
    // too.
    const int slot = tacticIndex.value_or(squad.LatestTacticId());
    return {.TeamId = squad.Tid(),
            .SquadIndex = squad.Index,
            .Captain = squad.Captain(),
            .Kickers = squad.Kickers(),
            .PlayerIds = squad.PlayerIds(),
            .TacticIndex = slot,
            .Tactic = squad.Tactics.at(slot)};
}

Ref<TeamExpanded> TeamsHandler::TryToRetrieveCurrentSelectedTeam(const TeamList& teams, GameMode gameMode) {
    const int index = TeamIndexOf(gameMode);
    // The length is tested before the team is read, since the mode's index may lie past the list.
    // A team without squads counts as none selected.
    return index < std::ssize(teams) && !teams[index]->TeamSquadDataList.empty() ? teams[index] : nullptr;
}

// Tells whether the saved squad already has what the snapshot has. The team and the squad index
// are not compared, so the caller must pass the matching squad. A difference in the tactic's name,
// formation or team tactics does not count either.
bool TeamsHandler::Holds(const TeamSquadData& saved, const SquadSnapshot& snapshot) {
    // The test of the size comes before the lookup below, where at() would throw if the saved
    // squad had fewer tactics.
    if (saved.Captain() != snapshot.Captain || saved.Kickers() != snapshot.Kickers ||
        saved.PlayerIds() != snapshot.PlayerIds || snapshot.TacticIndex >= std::ssize(saved.Tactics))
        return false;
    const auto& kept = saved.Tactics.at(snapshot.TacticIndex)->Positions;
    const auto& sent = snapshot.Tactic->Positions;
    // Positions absent on both sides count as equal, and absent on one side as different. Slots
    // are compared by their contents as JSON, because references to two equal slots still differ.
    return kept.has_value() == sent.has_value() &&
           (!sent || std::ranges::equal(*kept, *sent, [](const auto& first, const auto& second) {
               return ToJson(*first) == ToJson(*second);
           }));
}

// Two nulls are not the same squad. A squad and its clone are, since the index and the team id
// decide and the contents do not.
bool TeamsHandler::IsSameSquad(const Ref<TeamSquadData>& first, const Ref<TeamSquadData>& second) {
    return first && second && first->Index == second->Index && first->Tid() == second->Tid();
}

bool TeamsHandler::IsCopyOfTeam(const Ref<TeamSquadData>& squad, const std::string& tid) {
    return squad && squad->Tid() == tid;
}

Ref<TeamSquadData> TeamsHandler::GetModifiedOrCurrentTeamSquadData(const Ref<TeamSquadData>& modified,
                                                                   const Ref<TeamSquadData>& current) {
    // Changes made to one squad must not appear on another: a modified squad 1 is passed over
    // while squad 0 is current.
    return IsSameSquad(modified, current) ? modified : current;
}

CdnSpriteTask TeamsHandler::GetTeamLogo(const Ref<Server::Team>& team, const Server::Account& account,
                                        const Ref<Server::UserProfile>& profile, TeamCrestSize size,
                                        TeamCrestBrightness brightness) {
    // The setting of the account takes precedence over the team's own crest, even when the profile
    // has no club.
    if (account.UseClubSystemLogo) {
        const bool hasClub = profile && profile->ClubSystem;
        return CdnManager::GetClubSystemLogo(size, brightness, hasClub ? profile->ClubSystem->Logo : "");
    }
    // A null team takes the club branch, which asks for the crest of id 0. The throw below can
    // therefore read the team's type without a null check.
    switch (team ? static_cast<TeamType>(team->Teamtype) : TeamType::Club) {
    case TeamType::Club:
        return GetClubTeamCrest(team, size, brightness);
    case TeamType::Group:
        return GetGroupRankedTeamCrest(team, size, brightness);
    }
    throw ArgumentError("The team type " + std::to_string(team->Teamtype) + " is unknown.");
}

CdnSpriteTask TeamsHandler::GetTeamLogo(const TeamExpanded& team, const Server::Account& account,
                                        const Ref<Server::UserProfile>& profile, TeamCrestSize size,
                                        TeamCrestBrightness brightness) {
    // The id is written to a copy, so the shared ServerTeam keeps the Teamid that it came with.
    const auto record = RefOf(*team.ServerTeam);
    record->Teamid = team.TeamId();
    return GetTeamLogo(record, account, profile, size, brightness);
}

CdnSpriteTask TeamsHandler::GetClubTeamCrest(const Ref<Server::Team>& team, TeamCrestSize size,
                                             TeamCrestBrightness brightness) {
    return CdnManager::GetTeamCrest(size, brightness, team ? team->Teamid.value_or(0) : 0);
}

CdnSpriteTask TeamsHandler::GetGroupRankedTeamCrest(const Ref<Server::Team>& team, TeamCrestSize size,
                                                    TeamCrestBrightness brightness) {
    const std::int64_t crestCode = team && team->GroupRanked ? team->GroupRanked->CrestCode.value_or(0) : 0;
    return CdnManager::GetGroupRankedTeamCrest(size, brightness, crestCode);
}

void TeamsHandler::ReplaceTacticNames(TeamSquadData& squad, const OrderedMap<std::int64_t, std::string>& names) {
    for (const auto& tactic : squad.Tactics) {
        // A tactic without a key or without a new name keeps its name; at() would throw for a key
        // that is not in the map.
        if (tactic->Key && names.contains(*tactic->Key))
            tactic->Name = names.at(*tactic->Key);
    }
}

// Works one way. If C comes in for A, a captain A becomes C and the kickers A, B, A become C, B,
// C, while roles that C already had stay with him.
void TeamsHandler::PassRoles(Server::TeamSquadList& squad, const std::string& outgoing, const std::string& incoming) {
    if (squad.Captain == outgoing)
        squad.Captain = incoming;
    std::ranges::replace(squad.Kickers, outgoing, incoming);
}

void TeamsHandler::SwapPlayersInSquad(TeamSquadData& squad, const PlayerPositions& positions,
                                      const PlayerExpanded& first, const PlayerExpanded& second) {
    // The reserve case must be tried first: SwapSquadPlayers changes nothing unless both players
    // are in Pids.
    if (!SwapReservePlayerWithFieldPlayer(squad, first, second))
        SwapSquadPlayers(squad, positions, first, second);
}

bool TeamsHandler::SwapReservePlayerWithFieldPlayer(TeamSquadData& squad, const PlayerExpanded& first,
                                                    const PlayerExpanded& second) {
    // When both players are reserves, the first counts as the incoming one.
    const bool isFirstIncoming = PlayerPositionHandler::IsPlayerStatusReserved(first, squad);
    if (!isFirstIncoming && !PlayerPositionHandler::IsPlayerStatusReserved(second, squad))
        return false;

    const std::string& incoming = (isFirstIncoming ? first : second).ServerPlayerId();
    const std::string& outgoing = (isFirstIncoming ? second : first).ServerPlayerId();
    Server::TeamSquadList& record = *squad.TeamSquadList;
    PassRoles(record, outgoing, incoming);
    // Overwriting the entry in place keeps its index, so the slots that point at it now mean the
    // incoming player, and no tactic needs a change.
    if (const auto entry = std::ranges::find(record.Pids, outgoing); entry != record.Pids.end())
        *entry = incoming;
    return true;
}

void TeamsHandler::SwapSquadPlayers(TeamSquadData& squad, const PlayerPositions& positions, const PlayerExpanded& first,
                                    const PlayerExpanded& second) {
    // Needs the player's id in positions, as at() throws for a missing one.
    const auto isSubstitute = [&](const PlayerExpanded& player) {
        const PlayerPosition position = positions.at(player.ServerPlayerId());
        return PlayerPositionHandler::GetPlayerStatus(player, position, squad) == PlayerStatus::Substitute;
    };
    Server::TeamSquadList& record = *squad.TeamSquadList;
    const auto firstEntry = std::ranges::find(record.Pids, first.ServerPlayerId());
    const auto secondEntry = std::ranges::find(record.Pids, second.ServerPlayerId());
    if (firstEntry == record.Pids.end() || secondEntry == record.Pids.end())
        return;

    if (isSubstitute(first) || isSubstitute(second)) {
        // The roles go to the substitute, or to the first player if both are substitutes.
        // PassRoles must run before the swap, because its arguments are references to the two
        // entries, and after the swap they would name the opposite players.
        if (isSubstitute(first))
            PassRoles(record, *secondEntry, *firstEntry);
        else
            PassRoles(record, *firstEntry, *secondEntry);
        // The slots are left alone. They point at indexes, so the exchange holds in the squad's
        // other tactics as well.
        std::iter_swap(firstEntry, secondEntry);
        return;
    }

    // Neither player is a substitute, so the places in the tactic in use change and Pids does not.
    // Tactics with slots of their own keep their arrangement, and so do the captain and the
    // kickers.
    const auto firstSlot = SlotOf(squad, firstEntry - record.Pids.begin());
    const auto secondSlot = SlotOf(squad, secondEntry - record.Pids.begin());
    if (firstSlot && secondSlot) {
        // Idx must stay behind. If entry 0 plays left and entry 1 right, exchanging the rest puts
        // 0 on the right and 1 on the left; moving Idx along would leave both players where they
        // were.
        std::swap(firstSlot->Pos, secondSlot->Pos);
        std::swap(firstSlot->Starting, secondSlot->Starting);
        std::swap(firstSlot->Instructions, secondSlot->Instructions);
    }
}

} // namespace VEXO::Game
