/*
 * Links a squad's captain and kickers to the data shown for them, to their grades and to the
 * request that saves them. One table, `Roles`, drives it all: each row holds a role's name, label,
 * slot among the kickers, log entry and attributes. A row without a slot is the captain, and the
 * methods branch on that alone. The display data made by `GetPlayerRoleToDataMap` has the form
 * that `PrepareRoleRequestData` takes to build the request. Nothing but the constant table is
 * shared between calls.
 */
#include "Game/Handlers/PlayerRole/PlayerRoleHandler.h"

#include "Engine/Base/Unicode.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Teams/TeamModel.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

using enum PlayerAttributeId;
using namespace PlayerRoleConstants::PlayerRoleNames;
using Kicker = PlayerRoleConstants::KickersRolesOrder;
using Request = Server::PlayerRolesUpdateRequest;

// `Place` is used as an unchecked index into a list of this size, so every `Kicker` value in the
// table has to be below it.
constexpr int KickerCount = 6;
constexpr auto PenaltyKey = "$M_PLAYERROLE_PENALTY";
/// The highest competency of each grade but the last.
constexpr std::array GradeBounds = {70, 80, 90, 100, 110};

struct Role {
    const char* Name;
    const char* Key;
    // A pointer to member, so that the request can fill each role's entry in one loop instead of a
    // branch for each role.
    Ref<Request::PlayerData> Request::LogData::* LogEntry;
    /// None for the captain.
    std::optional<Kicker> Place;
    // Shown to the user in this order, and also part of the competency.
    std::vector<PlayerAttributeId> Shown;
    /// Counts towards the competency besides those.
    std::optional<PlayerAttributeId> Hidden;
};

/// In display order.
const std::vector<Role>& Roles() {
    using Log = Request::LogData;
    static const std::vector corner = {Curve, LongPassing, ShortPassing};
    static const std::vector freeKick = {Curve, FreeKickAccuracy, ShotPower};
    static const std::vector penalty = {Penalties, ShotPower, Finishing};
    static const std::vector longKick = {Curve, FreeKickAccuracy, LongShots};
    // The captain's row stops after the log entry, which leaves its place and attributes empty.
    // Penalties count four attributes, three shown and one hidden; corners count only their three.
    static const std::vector<Role> roles = {
        {Captain, "$M_PLAYERROLE_CAPTAIN", &Log::Captain},
        {PenaltyKick, PenaltyKey, &Log::Penalty, Kicker::Penalty, penalty, FreeKickAccuracy},
        {LeftCornerKick, "$M_PLAYERROLE_LEFTCORNER", &Log::LeftCorner, Kicker::LCorner, corner},
        {RightCornerKick, "$M_PLAYERROLE_RIGHTCORNER", &Log::RightCorner, Kicker::RCorner, corner},
        {LeftFreeKick, "$M_PLAYERROLE_LEFTFK", &Log::LeftFreeKick, Kicker::LFreeKick, freeKick},
        {RightFreeKick, "$M_PLAYERROLE_RIGHTFK", &Log::RightFreeKick, Kicker::RFreeKick, freeKick},
        {MidrangeFreeKick, "$M_PLAYERROLE_LONGFK", &Log::LongFreeKick, Kicker::MidrangeFreeKick, longKick, ShotPower},
    };
    return roles;
}

// The pointer leads into the static table, so it stays valid; null means that no role has this
// name.
const Role* FindRole(const std::string& name) {
    const auto role = std::ranges::find_if(Roles(), [&](const Role& each) { return name == each.Name; });
    return role == Roles().end() ? nullptr : &*role;
}

std::string LabelKeyOf(PlayerAttributeId attribute) {
    // Penalties share the label of the penalty role instead of having one built from the
    // attribute's name.
    if (attribute == Penalties)
        return PenaltyKey;
    return "$M_COMMON_ATTRIBUTES_" + Unicode::ToUpper(PlayerAttributeHandler::PlayerAttributeIdToString(attribute));
}

std::string HolderOf(const Role& role, const TeamSquadData& squad) {
    if (!role.Place)
        return squad.Captain();
    // The squad's list may be shorter than the slots; a slot beyond its end counts as having no
    // holder.
    const auto index = static_cast<std::size_t>(*role.Place);
    return index < squad.Kickers().size() ? squad.Kickers()[index] : "";
}

} // namespace

PlayerRoles PlayerRoleHandler::GetPlayerRoleToDataMap(const TeamSquadData& squad, const PlayerList& players,
                                                      const PlayerOvrs& ovrMap,
                                                      const OrderedMap<std::string, AttributeValues>& attributes) {
    PlayerRoles roles;
    for (const Role& role : Roles()) {
        const std::string id = HolderOf(role, squad);
        if (const auto player = FindPlayer(players, id)) {
            // The maps are read only for a holder that was found: the captain needs an entry in
            // `ovrMap`, a kicker one in `attributes`. The captain's empty attributes are never
            // read, since that role shows none.
            roles[role.Name] = role.Place ? CreatePlayerRoleData(player, 0, role.Name, attributes.at(id))
                                          : CreatePlayerRoleData(player, ovrMap.at(id), role.Name, {});
        }
    }
    return roles;
}

PlayerRoleData PlayerRoleHandler::CreatePlayerRoleData(Ref<PlayerExpanded> player, int ovr, const std::string& role,
                                                       const AttributeValues& attributes) {
    const Role* known = FindRole(role);
    if (!known)
        throw ArgumentError("Invalid role: " + role);

    const bool isCaptain = !known->Place;
    PlayerRoleData data{std::move(player), role, known->Key, isCaptain, isCaptain ? ovr : 0};
    for (const auto attribute : known->Shown)
        data.Parameters.push_back({LabelKeyOf(attribute), std::to_string(attributes[attribute])});
    return data;
}

int PlayerRoleHandler::CalculatePlayerCompetency(const PlayerExpanded& player, const std::string& role) {
    const Role* known = FindRole(role);
    if (!known || !known->Place)
        return 0;

    auto attributes = known->Shown;
    if (known->Hidden)
        attributes.push_back(*known->Hidden);
    int sum = 0;
    for (const auto attribute : attributes) {
        const auto value = PlayerAttributeHandler::FindPlayerAttributeValue(*player.DatabasePlayer, attribute);
        // One missing value makes the whole result 0; leaving it out would give a mean of fewer
        // attributes that looks valid.
        if (!value)
            return 0;
        sum += *value;
    }
    // The division drops the fraction: 80, 81 and 81 add up to 242, which gives 80.
    return sum / static_cast<int>(attributes.size());
}

int PlayerRoleHandler::CalculatePlayerRoleCompetency(const PlayerExpanded& player, const std::string& role) {
    // Finds the first bound that is not below the competency, so a bound belongs to the lower
    // grade: 70 gives 0, 71 gives 1, 110 gives 4 and 111 runs past the end to 5. The bounds must
    // stay in ascending order for this search.
    const auto bound = std::ranges::lower_bound(GradeBounds, CalculatePlayerCompetency(player, role));
    return static_cast<int>(bound - GradeBounds.begin());
}

PlayerList PlayerRoleHandler::GetFieldPlayers(PlayerList players, const Ref<TeamSquadData>& squad,
                                              const PlayerPositions& positions) {
    if (!squad)
        return {};
    // Works on the method's own copy of the list, so the caller's is untouched. `positions` needs
    // an entry for each player in it.
    std::erase_if(players, [&](const auto& player) {
        const auto position = positions.at(player->ServerPlayerId());
        return PlayerPositionHandler::GetPlayerStatus(*player, position, *squad) != PlayerStatus::Field;
    });
    return players;
}

PlayerList PlayerRoleHandler::GetCandidatePlayers(PlayerList fieldPlayers, DateTime now) {
    std::erase_if(fieldPlayers,
                  [&](const auto& player) { return TimeLimitedPlayerHandler::IsPlayerExpired(*player, now); });
    return fieldPlayers;
}

Request::BodyData PlayerRoleHandler::PrepareRoleRequestData(const PlayerRoles& roles, const PlayerOvrs& ovrMap) {
    // All slots start as empty ids, so a role that is skipped below still keeps its place and the
    // later kickers do not move up.
    Request::BodyData body{.Kickers = std::vector<std::string>(KickerCount)};
    for (const Role& role : Roles()) {
        const auto* holder = roles.TryGet(role.Name);
        if (!holder)
            continue;
        const PlayerExpanded& player = *holder->Player;
        const std::string& id = player.ServerPlayerId();
        (role.Place ? body.Kickers[static_cast<std::size_t>(*role.Place)] : body.Captain) = id;
        // The rating comes from `ovrMap` because `PlayerRoleData` carries 0 for kickers; every
        // holder therefore needs an entry there, not just the captain.
        body.LogData.*role.LogEntry =
            RefOf(Request::PlayerData{player.SpId(), ovrMap.at(id), player.Grade(), player.Level()});
    }
    return body;
}

} // namespace VEXO::Game
