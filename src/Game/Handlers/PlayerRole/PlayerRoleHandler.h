#pragma once

#include "Game/Handlers/Players/PlayerOvrCalculator.h"

namespace VEXO::Game {

/// The holder of one role, ready to be shown.
struct PlayerRoleData {
    /// An attribute that matters to the role.
    struct Parameter {
        std::string LabelKey;
        std::string Value;
    };

    Ref<PlayerExpanded> Player;
    /// One of `PlayerRoleNames`.
    std::string RoleName;
    std::string RoleKey;
    bool IsCaptain = false;
    /// Only the captain's.
    int Ovr = 0;
    /// Three for a kicker, and none for the captain.
    std::vector<Parameter> Parameters;
};

/// By role name.
using PlayerRoles = OrderedMap<std::string, PlayerRoleData>;

/// A squad's captain and its six set-piece takers.
class PlayerRoleHandler {
public:
    /// A role whose holder is not among the cards is left out. Both maps are keyed by card id.
    static PlayerRoles GetPlayerRoleToDataMap(const TeamSquadData& squad, const PlayerList& players,
                                              const PlayerOvrs& ovrMap,
                                              const OrderedMap<std::string, AttributeValues>& attributes);
    /// An unknown role is an `ArgumentError`.
    static PlayerRoleData CreatePlayerRoleData(Ref<PlayerExpanded> player, int ovr, const std::string& role,
                                               const AttributeValues& attributes);

    /// The mean of the base attributes that the kick needs; 0 when one is missing, and for any other role.
    static int CalculatePlayerCompetency(const PlayerExpanded& player, const std::string& role);
    /// That mean as a grade from 0 to 5.
    static int CalculatePlayerRoleCompetency(const PlayerExpanded& player, const std::string& role);

    static PlayerList GetFieldPlayers(PlayerList players, const Ref<TeamSquadData>& squad,
                                      const PlayerPositions& positions);
    /// Those whose loan has not run out.
    static PlayerList GetCandidatePlayers(PlayerList fieldPlayers, DateTime now);

    /// A role without a holder is sent with an empty id.
    static Server::PlayerRolesUpdateRequest::BodyData PrepareRoleRequestData(const PlayerRoles& roles,
                                                                             const PlayerOvrs& ovrMap);
};

} // namespace VEXO::Game
