/*
 * Filters, prices and describes cards, both as the server sends them and in their expanded form.
 * The RecordOf overloads let one template serve both kinds of list. Data flows from server
 * records, database rows and static tables into plain results, and the functions share no changing
 * state. Static rows are found by their id written as text, and how an absent row counts is up to
 * each caller. Only the club look-up for a picture waits for database queries; the rest answer at
 * once.
 */
#include "Game/Handlers/Players/PlayersHandler.h"

#include "Core/ServiceLocator.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/FreedOnWorker.h"
#include "Game/Handlers/Players/PlayerAttributeHandler.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Players/IPlayerQueries.h"
#include "Server/Static/StaticData.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace VEXO::Game {

namespace {

constexpr auto PlayerHeadShotKey = "headshot";
/// A picture's number that is shorter than this is a player id, not a spid.
constexpr std::size_t ShortestSpid = 7;
// Serves both as the answer when no club is found and as the mark to look for in rows that have
// none.
constexpr SQLite::PlayerClubHistory NoClub{.Clubleagueid = -1, .Clubteamid = -1};

const Server::Player& RecordOf(const Ref<Server::Player>& player) {
    return *player;
}

// An expanded card must have its server record set, since it is dereferenced unchecked.
const Server::Player& RecordOf(const Ref<PlayerExpanded>& player) {
    return *player->ServerPlayer;
}

/// Copies only the cards in that state: an account's list is mostly reserve, and copying it whole to drop most of it
/// again touches every card twice.
template <class List>
List InState(const List& players, std::string_view state) {
    List found;
    std::ranges::copy_if(players, std::back_inserter(found),
                         [&](const auto& player) { return RecordOf(player).State == state; });
    return found;
}

/// Of the cards in `state`, or of all when it is empty.
template <class List>
BigInteger SumOfPrices(const List& players, std::string_view state = {}) {
    // Time-limited cards add nothing: prices 100, 50 and 30, the second time-limited, make 130.
    BigInteger sum;
    for (const auto& player : players) {
        const Server::Player& record = RecordOf(player);
        if ((state.empty() || record.State == state) && !record.IsTimeLimited)
            sum += BasePriceOf(record);
    }
    return sum;
}

// A table that is not loaded and an id without a row both give null, so callers have a single case
// to test.
template <class Row>
Ref<Row> FindRow(const Ref<Server::StaticRows<Row>>& table, std::int64_t id) {
    return table ? table->ValueOr(std::to_string(id)) : nullptr;
}

/// What a column gains from the row `from` to the row `to`. A card at 0 has had nothing yet.
template <class Row>
std::int64_t Gain(const Server::StaticRows<Row>& table, std::int64_t Row::* column, std::int64_t from,
                  std::int64_t to) {
    // The row is dereferenced at once, unlike in FindRow, so the table must have both ids. The
    // exception is a `from` of 0, which is not looked up.
    const auto valueAt = [&](std::int64_t id) { return (*table.at(std::to_string(id))).*column; };
    // With 3 in the row for `from` and 8 in the row for `to`, the gain is 5; from 0 it is the full
    // 8.
    return valueAt(to) - (from == 0 ? 0 : valueAt(from));
}

} // namespace

// Overwrites its own copy in place, so order and duplicates are kept.
std::vector<std::int64_t> PlayersHandler::SpidsToPlayerIds(std::vector<std::int64_t> spids) {
    std::ranges::transform(spids, spids.begin(), SpidToPlayerId);
    return spids;
}

std::int64_t PlayersHandler::PidToCurrentSpid(std::int64_t pid) {
    // A spid is made of the class id times the multiplier, plus the player id. This builds the one
    // for the default class.
    return pid + PlayerConstants::DefaultClassId * PlayerConstants::ClassIdMultiplier;
}

PlayerList PlayersHandler::GetRegisteredPlayers(const PlayerList& players) {
    return InState(players, PlayerStates::Registered);
}

ServerPlayerList PlayersHandler::GetRegisteredPlayers(const ServerPlayerList& players) {
    return InState(players, PlayerStates::Registered);
}

PlayerList PlayersHandler::GetReservePlayers(const PlayerList& players) {
    return InState(players, PlayerStates::Reserve);
}

ServerPlayerList PlayersHandler::GetReservePlayers(const ServerPlayerList& players) {
    return InState(players, PlayerStates::Reserve);
}

PlayerList PlayersHandler::GetPlayersByStatus(PlayerList players, const Ref<TeamSquadData>& squad,
                                              PlayerStatus status) {
    // Placed while the list is still whole, so that each card has an entry for `at` below. The
    // squad must not be null if there are cards.
    const auto positions = PlayerPositionHandler::GetPlayersPositionsInSquad(players, squad);
    std::erase_if(players, [&](const auto& player) {
        return PlayerPositionHandler::GetPlayerStatus(*player, positions.at(player->ServerPlayerId()), *squad) !=
               status;
    });
    return players;
}

bool PlayersHandler::IsOnTransferList(const PlayerExpanded& player) {
    // Any state that contains the transfer text counts, whereas the registered and reserve filters
    // need an exact match.
    return Strings::Contains(player.State(), PlayerStates::Transfer);
}

// Takes the cards of every state, unlike the two sums by state below.
BigInteger PlayersHandler::GetBpSum(const ServerPlayerList& players) {
    return SumOfPrices(players);
}

BigInteger PlayersHandler::GetBpSum(const PlayerList& players) {
    return SumOfPrices(players);
}

BigInteger PlayersHandler::GetGroupPlayersBasePrice(const ServerPlayerList& players) {
    // The state is tested while adding up, so no list of registered cards is built first.
    return SumOfPrices(players, PlayerStates::Registered);
}

BigInteger PlayersHandler::GetReservedPlayersBasePrice(const ServerPlayerList& players) {
    return SumOfPrices(players, PlayerStates::Reserve);
}

BigInteger PlayersHandler::GetPlayersBasePriceByStatus(const PlayerList& players, const Ref<TeamSquadData>& squad,
                                                       PlayerStatus status) {
    return GetBpSum(GetPlayersByStatus(players, squad, status));
}

std::int64_t PlayersHandler::GetTeamSalary(const PlayerList& players, const Ref<TeamSquadData>& squad) {
    if (!squad)
        return 0;
    // Only the squad's slots are placed: every other card is off the pitch and costs nothing. The standard hash of a
    // string makes a set this small compare each key in turn, once for every card of the account; a hash of our own
    // makes it one look-up.
    struct Hash {
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>()(id); }
    };
    const auto positions = PlayerPositionHandler::GetPlayersPositionsInSquad({}, squad);
    // The set holds views of the keys in `positions`, which therefore has to stay unchanged for as
    // long as the set is used.
    std::unordered_set<std::string_view, Hash> onPitch;
    for (const auto& [id, position] : positions) {
        if (PlayerPositionHandler::IsFieldPlayerPosition(position) && squad->HasPlayer(id))
            onPitch.insert(id);
    }
    // Without starters, the pass over the account's cards is spared.
    if (onPitch.empty())
        return 0;
    // No squad holds a card of the reserve, which may hold thousands: those are passed over unhashed.
    std::int64_t salary = 0;
    for (const auto& player : players) {
        if (player->State() != PlayerStates::Reserve && onPitch.contains(player->ServerPlayerId()))
            salary += player->Salary();
    }
    return salary;
}

OrderedMap<TeamType, std::int64_t> PlayersHandler::GetTeamSalaries(const std::vector<Ref<Server::Team>>& teams,
                                                                   const ServerPlayerList& players,
                                                                   const DatabasePlayerList& rows) {
    OrderedMap<TeamType, std::int64_t> salaries;
    for (const auto& team : teams) {
        // The spid links the server's cards to the database rows that know their salaries.
        std::unordered_set<std::int64_t> spids;
        for (const auto& player : players) {
            // One squad in common is enough: a card in squads 3 and 8 belongs to a team with
            // squads 8 and 9.
            if (std::ranges::find_first_of(player->Squads, team->Squadids) != player->Squads.end())
                spids.insert(player->Spid);
        }
        std::int64_t salary = 0;
        for (const auto& row : rows) {
            // A row without a salary counts as 0.
            if (spids.contains(row->SpId))
                salary += row->Salary.value_or(0);
        }
        // A team gets its entry even if none of its cards has a row; its salary is then 0.
        salaries[TeamType(team->Teamtype)] = salary;
    }
    return salaries;
}

bool PlayersHandler::PlacesACardTwice(const TeamSquadData& squad) {
    const auto& slots = squad.LatestTactic()->Positions;
    if (!slots)
        return false;
    std::unordered_set<std::string> placed;
    for (const auto& slot : *slots) {
        // Empty slots are passed over, so several of them are no repetition. insert reports false
        // for an id seen before: slots a, b, empty, a give true at the fourth.
        if (const auto id = squad.GetPlayerIdAtPosition(*slot); id && !placed.insert(*id).second)
            return true;
    }
    return false;
}

// Returns the text key of the first problem found, or nothing if the squad can play.
std::optional<std::string> PlayersHandler::CheckIfMainPlayersAreDuplicated(const PlayerList& players,
                                                                           const Ref<TeamSquadData>& squad) {
    // The slots have to be checked first. The positions below hold one place for each card, so a
    // card in two slots would show only as a count that is one short and give the other message.
    if (squad && PlacesACardTwice(*squad))
        return "$PLAYER_INSUFFICIENCY_ERROR_POPUP_INFO";
    const auto positions = PlayerPositionHandler::GetPlayersPositionsInSquad(players, squad);
    std::vector<std::string> ids;
    for (const auto& player : players) {
        // Starters and bench both count; anything beyond SUB is left out.
        if (positions.at(player->ServerPlayerId()) <= PlayerPosition::SUB)
            ids.push_back(player->ServerPlayerId());
    }
    // The number has to match exactly: one card too many is refused like one too few.
    if (ids.size() != PlayerConstants::MaxRegularPositionLength)
        return "$PLAYER_REDUPLICATION_ERROR_POPUP_INFO";
    // The count can be right and the list still hold one card twice, which the set brings to
    // light.
    if (std::unordered_set(ids.begin(), ids.end()).size() < ids.size())
        return "$PLAYER_INSUFFICIENCY_ERROR_POPUP_INFO";
    return std::nullopt;
}

// The ids come in the order of the squad's slots.
std::vector<std::string> PlayersHandler::GetStartingPlayerIds(const TeamSquadData& squad) {
    std::vector<std::string> ids;
    for (const auto& slot : squad.Positions()) {
        // Slots from this number on are not on the pitch, and they may be empty.
        if (slot->Pos >= PlayerConstants::PitchPositionCount)
            continue;
        const auto id = squad.GetPlayerIdAtPosition(*slot);
        // An empty place on the pitch is an error, so callers never get a list that is silently
        // short.
        if (!id)
            throw InvalidOperationError("Squad was not in sync with itself, logic error? Data corruption?");
        ids.push_back(*id);
    }
    return ids;
}

// The levels are keys in text form and have to be compared as numbers: between "9" and "10" the
// result is 10, where text order would put "9" last. An empty table gives -1.
int PlayersHandler::GetPlayerMaxLevel(const Levels& levels) {
    int maxLevel = -1;
    for (const auto& level : levels.Keys())
        maxLevel = std::max(maxLevel, Strings::ParseInt(level));
    return maxLevel;
}

// Adds to the present boost what the new grade and level bring beyond the old ones. With a boost
// of 4, a gain of 2 by grade and 1 by level, the result is 7. For a card whose grade and level are
// not 0, asking for those same values changes nothing.
std::int64_t PlayersHandler::CalculatePlayerOvrBoost(const PlayerExpanded& player, const CraftRewards& craftRewards,
                                                     const Levels& levels, std::int64_t grade, std::int64_t level) {
    return player.Ovrboost() + Gain(craftRewards, &Server::StaticPLAYERCRAFTREWARD::Ovr, player.Grade(), grade) +
           Gain(levels, &Server::StaticPLAYEREXP_ADAPTATIONEXP::Ovrboost, player.Level(), level);
}

std::int64_t PlayersHandler::CalculatePlayerSkillMove(const PlayerExpanded& player, const CraftRewards& craftRewards,
                                                      std::int64_t grade) {
    return player.SkillMoves() +
           Gain(craftRewards, &Server::StaticPLAYERCRAFTREWARD::SkillmovesLv, player.Grade(), grade);
}

std::optional<TrainingBoosts> PlayersHandler::GetIntensiveTrainingBoost(const Server::Player& player) {
    // No training at all gives no value, while training without stats gives an empty map.
    if (!player.IntensiveTraining)
        return std::nullopt;
    TrainingBoosts boosts;
    for (const auto& [name, stat] : player.IntensiveTraining->Stat)
        boosts[PlayerAttributeHandler::StringToPlayerAttributeId(name)] = static_cast<int>(stat->Boost);
    return boosts;
}

bool PlayersHandler::IsPlayerHasIntensiveTrainingBoost(const PlayerExpanded& player) {
    return player.IntensiveTraining &&
           std::ranges::any_of(*player.IntensiveTraining, [](const auto& boost) { return boost.second > 0; });
}

// Looks at the counts, not at the boosts. A stat with Count 2 and Boost 0 is in progress, although
// IsPlayerHasIntensiveTrainingBoost finds nothing for it yet.
bool PlayersHandler::IsIntensiveTrainingInProgress(const Server::Player& player) {
    return player.IntensiveTraining &&
           std::ranges::any_of(player.IntensiveTraining->Stat, [](const auto& stat) { return stat.second->Count > 0; });
}

// `player` and `row` are copied into the first fields, not moved, because later initializers still
// read them. Both must be set. Trait columns without a value are passed on as 0.
Ref<PlayerExpanded> PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(
    Ref<Server::Player> player, Ref<SQLite::PlayerLp> row, std::optional<std::string> name,
    std::vector<Ref<SQLite::ClubHistory>> clubHistory, const StaticTraits& staticTraits, std::int64_t traitSlotCount,
    std::int64_t id) {
    // The cards of a large account are dropped by the thousand when their list is replaced.
    return RefFreedOnWorker(PlayerExpanded{
        .ServerPlayer = player,
        .DatabasePlayer = row,
        .Id = id,
        .ClassId = SpidToClassId(player->Spid),
        .Traits = TraitsHandler::GetTraits(*player, staticTraits, traitSlotCount, row->Trait1.value_or(0),
                                           row->Trait2.value_or(0)),
        .Name = std::move(name).value_or("Missing name"),
        .ClubHistory = std::move(clubHistory),
        .IntensiveTraining = GetIntensiveTrainingBoost(*player),
    });
}

bool PlayersHandler::IsPlayerLicenced(const SQLite::Player& row, const std::string& region,
                                      const Ref<Server::BlockedPlayerInfo>& blockedInfo) {
    using Row = SQLite::Player;
    // Built on the first call and kept. Each region points to its column, so a further region
    // needs just one more entry.
    static const OrderedMap<std::string, std::optional<int> Row::*> licenceColumns = {
        {"kr", &Row::LicenseKr}, {"cn", &Row::LicenseCn}, {"th", &Row::LicenseTh},
        {"vn", &Row::LicenseVn}, {"id", &Row::LicenseId}, {"en", &Row::LicenseEn},
        {"ru", &Row::LicenseRu}, {"tr", &Row::LicenseTr}, {"pl", &Row::LicensePl},
    };
    // A block by the server outweighs whatever the licence columns say.
    if (blockedInfo && blockedInfo->LicenseOff && std::ranges::count(blockedInfo->LicenseOff->SpIds, row.SpId) > 0)
        return false;
    const auto column = licenceColumns.ValueOr(region);
    // A region that is not in the table has no column and counts as unlicensed, as does a column
    // that is empty or holds anything but 1.
    return column && row.*column == 1;
}

// A card without an entry for the context has condition 1. A context outside the two cases is an
// error.
std::int64_t PlayersHandler::GetCurrentConditionRaw(const Conditions& conditions,
                                                    CurrentPlayerConditionContext currentConditionContext) {
    switch (currentConditionContext) {
    case CurrentPlayerConditionContext::Club:
        return conditions.ValueOr(PlayerConstants::PlayerConditionContextClubString, 1);
    case CurrentPlayerConditionContext::GroupRanked:
        return conditions.ValueOr(PlayerConstants::PlayerConditionContextGroupRankedString, 1);
    }
    throw ArgumentError("For current context, wasn't able to find condition for this player");
}

PlayerCondition PlayersHandler::GetCurrentCondition(const Conditions& conditions,
                                                    CurrentPlayerConditionContext currentConditionContext) {
    const auto rawCondition = GetCurrentConditionRaw(conditions, currentConditionContext);
    // Checked before the cast, which would otherwise accept any number and yield a condition that
    // does not exist.
    if (rawCondition < 1 || rawCondition > static_cast<int>(PlayerCondition::ConditionLvFix))
        throw ArgumentError("Server transmitted unknown number as a condition, did the design changed?");
    return PlayerCondition(rawCondition);
}

// A bound card is refused only if the caller asks for that check. Time-limited cards, cards below
// grade 1 and cards on the transfer list are refused regardless.
bool PlayersHandler::IsSpendablePlayer(const PlayerExpanded& player, bool checkBound) {
    if (TimeLimitedPlayerHandler::IsPlayerTimeLimited(player))
        return false;
    if (checkBound && BoundPlayerHandler::IsBoundPlayer(player))
        return false;
    return player.Grade() >= 1 && !IsOnTransferList(player);
}

std::string PlayersHandler::GetPlayersTableName(bool isLpTableReady) {
    return IPlayerQueries::GetPlayersTableName(isLpTableReady);
}

std::optional<std::string> PlayersHandler::GetCardEffectId(std::int64_t classId, const ClassConfigs& classConfigs) {
    const auto config = FindRow(classConfigs, classId);
    // A class without a row and a class without an effect look the same to the caller.
    return config ? config->CardEffect : std::nullopt;
}

bool PlayersHandler::ShouldUseActionShot(std::int64_t spid, const ClassConfigs& classConfigs,
                                         const ActionShotPlayers& actionShotPlayers) {
    const auto config = FindRow(classConfigs, SpidToClassId(spid));
    const auto exception = FindRow(actionShotPlayers, spid);
    // The class decides first. A row for the spid can only take the picture away: without
    // ActionshotForceUse it does so, and with it the class's setting stands. It can't switch the
    // picture on for a class that does not use it.
    return config && config->ActionshotUse && (!exception || exception->ActionshotForceUse);
}

bool PlayersHandler::IsUseActionShotVersionByClass(const ClassConfigs& classConfigs, std::int64_t classId) {
    const auto config = FindRow(classConfigs, classId);
    // A class without a row does not use versions, the opposite of the default for a pid below.
    return config && config->ActionshotVersionUse;
}

bool PlayersHandler::IsUseActionShotVersionByPid(const ActionShotVersions& versions, std::int64_t pid) {
    const auto version = FindRow(versions, pid);
    // A pid without a row does use versions, so the table is needed only for exceptions.
    return !version || version->Value;
}

bool PlayersHandler::ShouldUseActionShotVersion(std::int64_t liveVersion, std::int64_t spid,
                                                const ClassConfigs& classConfigs, const ActionShotVersions& versions,
                                                std::optional<std::int64_t> actionShotVersion) {
    const auto classId = SpidToClassId(spid);
    if (!IsUseActionShotVersionByClass(classConfigs, classId) ||
        !IsUseActionShotVersionByPid(versions, SpidToPlayerId(spid)))
        return false;
    // No version and -1 both stand for the live version.
    const auto version = actionShotVersion.value_or(-1) == -1 ? liveVersion : *actionShotVersion;
    // The row exists, since the check by class above fails without one. With
    // ActionshotOriginalVersion 3 and live version 5, no given version results in true and a given
    // 3 in false.
    return FindRow(classConfigs, classId)->ActionshotOriginalVersion != version;
}

// Finds the first "p" with a digit right after it, and takes the digits and, if present, an
// underscore with more digits. In "players/p1234_56.png" the first "p" is followed by a letter and
// skipped, and the result is "1234_56".
std::string PlayersHandler::GetPlayerPhotoFileName(std::string_view path) {
    const auto endOfDigits = [&](std::size_t from) {
        // When digits run to the end of the path the search finds nothing, and the length serves
        // as the end.
        return std::min(path.find_first_not_of("0123456789", from), path.size());
    };
    for (auto letter = path.find('p'); letter != std::string_view::npos; letter = path.find('p', letter + 1)) {
        const auto start = letter + 1;
        auto end = endOfDigits(start);
        if (end == start)
            continue;
        // The underscore belongs to the number only if a digit follows: "p1234_.png" gives "1234".
        if (path.substr(end).starts_with('_') && endOfDigits(end + 1) > end + 1)
            end = endOfDigits(end + 1);
        return std::string(path.substr(start, end - start));
    }
    // A path without such a number gives an empty name.
    return {};
}

Task<SQLite::PlayerClubHistory>
PlayersHandler::GetTeamIdAndLeagueIdByActionShotId(bool isLpTableReady, std::optional<std::string> actionShotId,
                                                   std::int64_t spid, std::int64_t clubTeamId,
                                                   std::int64_t clubLeagueId) {
    // Without a picture id there is nothing to look up, and the club passed in stands.
    if (!actionShotId)
        co_return {.Clubleagueid = clubLeagueId, .Clubteamid = clubTeamId};

    const Core::Inject<IPlayerQueries> sql;
    const auto pid = SpidToPlayerId(spid);
    const auto parts = Strings::Split(*actionShotId, "_");
    // In an id such as "1234_56" the second part selects the entry of the club history. The player
    // comes from `spid`, not from the first part. Without an entry the answer is NoClub, not the
    // club passed in.
    if (parts.size() > 1) {
        const auto history = (co_await sql->ReadPlayerClubTeamLeagueHistory(pid, parts[1])).First();
        co_return history ? *history : NoClub;
    }

    const bool isHeadShot = actionShotId->size() < ShortestSpid || actionShotId == PlayerHeadShotKey;
    // A head shot, or an id too short for a spid, stands for the player's card of the default
    // class. Any longer id is read as the spid itself.
    const auto pictured = isHeadShot ? PidToCurrentSpid(pid) : Strings::ParseInt64(*actionShotId);
    auto row = (co_await sql->ReadSearchPlayerDatabase(pictured, isLpTableReady)).First();
    // The player may have no row in the default class, so the card's own spid is tried next.
    if (!row && isHeadShot)
        row = (co_await sql->ReadSearchPlayerDatabase(spid, isLpTableReady)).First();
    // Only -1 in both columns means no club. Empty columns pass this test and are filled below
    // from the club passed in.
    if (!row || (row->ClubTeamId == NoClub.Clubteamid && row->ClubLeagueId == NoClub.Clubleagueid))
        co_return NoClub;

    // For the world league the row's league is kept, but the team is the one passed in. An empty
    // league column does not count as the world league.
    const bool isInWorldLeague = row->ClubLeagueId == PlayerConstants::WorldLeague;
    co_return {.Clubleagueid = row->ClubLeagueId.value_or(clubLeagueId),
               .Clubteamid = isInWorldLeague ? clubTeamId : row->ClubTeamId.value_or(clubTeamId)};
}

} // namespace VEXO::Game
