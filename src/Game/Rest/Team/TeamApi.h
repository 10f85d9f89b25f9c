#pragma once

#include "Game/ConstantData/PlayerConstants.h"
#include "Game/Rest/Api.h"
#include "Game/Teams/SquadSnapshot.h"
#include "Server/TeamRecords.h"

namespace VEXO::Game {

enum class LockerRoomViewedType { Crest = 1, Jersey, Shoes, Balls, GoalkeeperGloves };

struct SwappedPlayer {
    std::string Id;
    PlayerPosition Position{};
};

/// The squad as a save of the swap leaves it, from the squad as it is before the swap.
SquadSnapshot AfterSwap(SquadSnapshot squad, const SwappedPlayer& source, const SwappedPlayer& destination);
/// The destination's tactic as a copy of the source's layout saves it.
Ref<Server::Tactic> AfterCopy(const Server::Tactic& source, const Server::Tactic& destination);

/// Saves teams, squads and tactics. The changes come back as resources, and are queued, so they keep their order.
class TeamApi final : public BaseApi {
public:
    ApiTask<> RegisterClubTeam(const Server::ClubTeamSaveRequest& data);
    ApiTask<> ChangeClub(std::int64_t teamId);
    ApiTask<> AppointClubManager(const std::string& tid, std::int64_t managerId);
    ApiTask<> AppointFantasyManager(std::int64_t managerId);
    ApiTask<> CompleteRosterUpdateStep2();
    ApiTask<> CompleteRosterUpdateStep3();
    ApiTask<Server::BlockedPlayerInfo> GetBlacklistedPlayers(std::optional<ReadAhead> ahead = {});

    /// Selects a squad.
    ApiTask<> UpdateRegularPresetIndex(const std::string& teamId, int teamPreset, std::int64_t teamTacticId);
    ApiTask<> UpdateTacticAndPreset(const std::string& tid, std::int64_t squadIndex, std::int64_t tacticIndex,
                                    int matchType);
    /// Saves a changed formation. Fails silently.
    ApiTask<> UpdatePreset(const SquadSnapshot& squad);
    /// Gives the destination's tactic another user's layout. Throws unless both tactics have eleven positions.
    ApiTask<> CopyPreset(const std::string& srcAccountId, const Server::Tactic& srcTactic,
                         const SquadSnapshot& destination, const std::string& formationName);
    /// Takes the squad as it is before the swap.
    ApiTask<> SwapPlayers(const SquadSnapshot& currentSquad, const SwappedPlayer& source,
                          const SwappedPlayer& destination);
    /// `playerIdsToAdd` names, by squad id, the replacement in each squad that lists the player.
    ApiTask<> SwapOutRegisteredPlayer(const std::string& currentSquadId, const std::string& playerIdToRemove,
                                      const OrderedMap<std::string, std::string>& playerIdsToAdd);

    /// `copyFrom` is the account whose tactic this is a copy of.
    ApiTask<> SaveTactic(const std::string& tid, std::int64_t squadIndex, std::int64_t tacticIndex,
                         const Server::TeamTacticData& tacticData, const std::optional<std::string>& copyFrom = {});
    /// A refusal is the caller's to show.
    ApiTask<> SaveTacticName(const std::string& tid, std::int64_t squadIndex, std::int64_t tacticIndex,
                             const std::string& name);
    ApiTask<> UpdateInstruction(const SquadSnapshot& squad, const std::vector<Ref<Server::Position>>& updatedPositions);

    ApiTask<> SaveRankedTeamCrest(std::int64_t crestId);
    ApiTask<> SaveRankedTeamJersey(std::int64_t jerseyHome, std::int64_t jerseyAway, std::int64_t jerseyThird);
    ApiTask<> ResetCurrentCrest();
    ApiTask<> ResetCurrentJersey();
    /// Fails silently.
    ApiTask<> MarkLockerRoomViewed(LockerRoomViewedType viewType);
};

/// Reads another user's team, which arrives as a resource. A refusal is the caller's to show.
class TeamInfoApi final : public BaseApi {
public:
    ApiTask<> GetTeamProfile(const std::string& accountId, int teamIndex);
    ApiTask<> GetTeamProfileTeamSquadList(const std::string& accountId, int teamIndex, int squadIndex);
};

} // namespace VEXO::Game
