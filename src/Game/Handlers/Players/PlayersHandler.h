#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Teams/TeamModel.h"
#include "Server/Static/StaticValues.h"

namespace VEXO::Server {
struct StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS;
struct StaticCONFIG_CLASS_CONFIG;
struct StaticPLAYER_ACTIONSHOT_VERSION;
struct StaticPLAYERCRAFTREWARD;
struct StaticPLAYEREXP_ADAPTATIONEXP;
} // namespace VEXO::Server

namespace VEXO::Game {

VEXO_ENUM(CurrentPlayerConditionContext, Club, GroupRanked);
VEXO_ENUM(PlayerCondition, ConditionLv1 = 1, ConditionLv2, ConditionLv3, ConditionLv4, ConditionLv5, ConditionLvFix);

/// The everyday rules of player cards. Lists keep their order.
class PlayersHandler {
public:
    using CraftRewards = Server::StaticRows<Server::StaticPLAYERCRAFTREWARD>;
    using Levels = Server::StaticRows<Server::StaticPLAYEREXP_ADAPTATIONEXP>;
    using ClassConfigs = Ref<Server::StaticRows<Server::StaticCONFIG_CLASS_CONFIG>>;
    using ActionShotPlayers = Ref<Server::StaticRows<Server::StaticCONFIG_CLASS_ACTIONSHOT_PLAYERS>>;
    using ActionShotVersions = Ref<Server::StaticRows<Server::StaticPLAYER_ACTIONSHOT_VERSION>>;
    using Conditions = OrderedMap<std::string, std::int64_t>;

    static std::int64_t SpidToPlayerId(std::int64_t spid) { return spid % PlayerConstants::ClassIdMultiplier; }
    static std::int64_t SpidToClassId(std::int64_t spid) { return spid / PlayerConstants::ClassIdMultiplier; }
    static std::vector<std::int64_t> SpidsToPlayerIds(std::vector<std::int64_t> spids);
    /// The person's card of the current season.
    static std::int64_t PidToCurrentSpid(std::int64_t pid);
    /// Anything smaller is a player id.
    static bool IsSpId(std::int64_t value) { return SpidToClassId(value) >= 2; }

    static PlayerList GetRegisteredPlayers(const PlayerList& players);
    static ServerPlayerList GetRegisteredPlayers(const ServerPlayerList& players);
    static PlayerList GetReservePlayers(const PlayerList& players);
    static ServerPlayerList GetReservePlayers(const ServerPlayerList& players);
    static PlayerList GetPlayersByStatus(PlayerList players, const Ref<TeamSquadData>& squad, PlayerStatus status);
    static bool IsOnTransferList(const PlayerExpanded& player);

    /// None of these sums counts a time-limited card.
    static BigInteger GetBpSum(const ServerPlayerList& players);
    static BigInteger GetBpSum(const PlayerList& players);
    static BigInteger GetTotalPlayersBasePrice(const ServerPlayerList& players) { return GetBpSum(players); }
    static BigInteger GetGroupPlayersBasePrice(const ServerPlayerList& players);
    static BigInteger GetReservedPlayersBasePrice(const ServerPlayerList& players);
    static BigInteger GetPlayersBasePriceByStatus(const PlayerList& players, const Ref<TeamSquadData>& squad,
                                                  PlayerStatus status);

    /// Of the starters alone.
    static std::int64_t GetTeamSalary(const PlayerList& players, const Ref<TeamSquadData>& squad);
    /// Of everyone in any of a team's squads, each row counted once.
    static OrderedMap<TeamType, std::int64_t> GetTeamSalaries(const std::vector<Ref<Server::Team>>& teams,
                                                              const ServerPlayerList& players,
                                                              const DatabasePlayerList& rows);

    /// The key of an error message, unless eighteen different cards are on the pitch and the bench.
    static std::optional<std::string> CheckIfMainPlayersAreDuplicated(const PlayerList& players,
                                                                      const Ref<TeamSquadData>& squad);
    /// Whether the squad's tactic puts one card in two of its slots. A card's place is read card by card, so neither
    /// the places nor the salary of such a squad can be read from it.
    static bool PlacesACardTwice(const TeamSquadData& squad);
    /// Throws when a starting slot is empty.
    static std::vector<std::string> GetStartingPlayerIds(const TeamSquadData& squad);

    /// -1 for an empty table.
    static int GetPlayerMaxLevel(const Levels& levels);
    /// What the card would have at that grade and level.
    static std::int64_t CalculatePlayerOvrBoost(const PlayerExpanded& player, const CraftRewards& craftRewards,
                                                const Levels& levels, std::int64_t grade, std::int64_t level);
    static std::int64_t CalculatePlayerSkillMove(const PlayerExpanded& player, const CraftRewards& craftRewards,
                                                 std::int64_t grade);

    static std::optional<TrainingBoosts> GetIntensiveTrainingBoost(const Server::Player& player);
    static bool IsPlayerHasIntensiveTrainingBoost(const PlayerExpanded& player);
    static bool IsIntensiveTrainingInProgress(const Server::Player& player);

    /// Reads nothing of the record that is ever changed in place, so a worker may call it. See `ExpandPlayers`.
    static Ref<PlayerExpanded> ConvertDatabaseAndServerPlayerToExpanded(
        Ref<Server::Player> player, Ref<SQLite::PlayerLp> row, std::optional<std::string> name,
        std::vector<Ref<SQLite::ClubHistory>> clubHistory, const StaticTraits& staticTraits,
        std::int64_t traitSlotCount, std::int64_t id);

    /// A missing list of unlicensed players counts as empty.
    static bool IsPlayerLicenced(const SQLite::Player& row, const std::string& region,
                                 const Ref<Server::BlockedPlayerInfo>& blockedInfo);
    static std::int64_t GetCurrentConditionRaw(const Conditions& conditions,
                                               CurrentPlayerConditionContext currentConditionContext);
    static PlayerCondition GetCurrentCondition(const Conditions& conditions,
                                               CurrentPlayerConditionContext currentConditionContext);
    static bool IsSpendablePlayer(const PlayerExpanded& player, bool checkBound);
    static bool IsUniqueBodyType(int bodyTypeCode) { return bodyTypeCode > PlayerConstants::MaxPlayerBodyType; }
    static std::string GetPlayersTableName(bool isLpTableReady);

    /// An absent table counts as an empty one.
    static std::optional<std::string> GetCardEffectId(std::int64_t classId, const ClassConfigs& classConfigs);
    static bool ShouldUseActionShot(std::int64_t spid, const ClassConfigs& classConfigs,
                                    const ActionShotPlayers& actionShotPlayers);
    static bool IsUseActionShotVersionByClass(const ClassConfigs& classConfigs, std::int64_t classId);
    static bool IsUseActionShotVersionByPid(const ActionShotVersions& versions, std::int64_t pid);
    static bool ShouldUseActionShotVersion(std::int64_t liveVersion, std::int64_t spid,
                                           const ClassConfigs& classConfigs, const ActionShotVersions& versions,
                                           std::optional<std::int64_t> actionShotVersion);

    /// "players/p123_4.png" gives "123_4"; empty when the path names no player.
    static std::string GetPlayerPhotoFileName(std::string_view path);
    /// The club and league that go with a picture, given its `GetPlayerPhotoFileName`. Both are -1 when it has none.
    static Task<SQLite::PlayerClubHistory>
    GetTeamIdAndLeagueIdByActionShotId(bool isLpTableReady, std::optional<std::string> actionShotId, std::int64_t spid,
                                       std::int64_t clubTeamId, std::int64_t clubLeagueId);
};

} // namespace VEXO::Game
