#pragma once

#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Server {
struct MatchSide;
struct Tactic;
} // namespace VEXO::Server

namespace VEXO::Game {

struct TeamSquadData;

/// The grouping of positions that personal instructions use.
VEXO_ENUM(PlayerPositionGroup, None = -1, Striker, WingerFw, WingerMid, AttackingMid, CentralMid, DefensiveMid,
          CentreBack, FullBack, Forward);
VEXO_ENUM(PlayerPreferredPosition, First, Second, Third, Fourth);

/// By card id.
using PlayerPositions = OrderedMap<std::string, PlayerPosition>;

/// Names and groups positions, and finds where a card stands. Where a tactic may be given, the squad's latest is the
/// default. A value that cannot be mapped is an `ArgumentError`.
class PlayerPositionHandler {
public:
    static constexpr std::array FWGroup = {PlayerPosition::CF, PlayerPosition::RW, PlayerPosition::ST,
                                           PlayerPosition::LW};
    static constexpr std::array MFGroup = {PlayerPosition::CDM, PlayerPosition::RM, PlayerPosition::CM,
                                           PlayerPosition::LM, PlayerPosition::CAM};
    static constexpr std::array DFGroup = {PlayerPosition::RWB, PlayerPosition::RB, PlayerPosition::CB,
                                           PlayerPosition::LB, PlayerPosition::LWB};

    static PlayerStatus GetPlayerStatus(const PlayerExpanded& player, PlayerPosition position,
                                        const TeamSquadData& squad);
    /// The same against a copy of the squad's cards.
    static PlayerStatus GetPlayerStatus(const PlayerExpanded& player, PlayerPosition position,
                                        const std::vector<std::string>& squadCards);
    static bool IsPlayerRegistered(const PlayerExpanded& player) { return player.IsRegistered(); }
    static bool IsPlayerStatusReserved(const PlayerExpanded& player, const TeamSquadData& squad);
    static bool IsBest11OrSub7(const PlayerExpanded& player, PlayerPosition position, const TeamSquadData& squad);

    /// `GK`, `GROUP_DF`, `GROUP_MF` or `GROUP_FW`.
    static PlayerPosition GetPositionGroup(PlayerPosition position);
    static PlayerPositionGroup PlayerPositionToGroup(PlayerPosition position);
    static bool IsPositionGroup(PlayerPosition position);
    /// True for `None` as well.
    static bool IsFieldPlayerPosition(PlayerPosition position) { return position < PlayerPosition::SUB; }

    static std::string PlayerPositionEnumToString(PlayerPosition playerPosition);
    /// In any letter case.
    static PlayerPosition PlayerPositionStringToEnum(std::string_view position);
    static std::string PlayerPositionsToString(const std::vector<PlayerPosition>& positions);
    /// `None` for an unknown number, and for that of `GROUP_ALL`.
    static PlayerPosition IntegerToPlayerPositionEnum(int value);
    static std::string GetPositionKey(PlayerPosition position);
    static PlayerPosition PlayerPositionFromPlayerPreferredPositions(const PlayerExpanded& player,
                                                                     PlayerPreferredPosition preferredPosition);

    /// A card outside the squad has its `ReservePosition`. Throws when the tactic has no slot for one inside it.
    static PlayerPosition GetPlayerPosition(const PlayerExpanded& player, const TeamSquadData& squad);
    static PlayerPosition GetPlayerPositionWithTactic(const PlayerExpanded& player, const TeamSquadData& squad,
                                                      const Ref<Server::Tactic>& tactic);

    /// For these two, a card without a slot is a `CANDIDATE`; without a squad it has its first preferred position.
    static PlayerPosition GetPlayerPositionInSquad(const PlayerExpanded& player, const Ref<TeamSquadData>& squad,
                                                   const Ref<Server::Tactic>& tactic = {});
    /// Everyone in the tactic, in slot order, and then the other given cards.
    static PlayerPositions GetPlayersPositionsInSquad(const PlayerList& players, const Ref<TeamSquadData>& squad,
                                                      const Ref<Server::Tactic>& tactic = {});

    /// A substitute has his first preferred position.
    static PlayerPosition GetPlayerMatchPosition(bool isOwnSide, const PlayerExpanded& player,
                                                 const Ref<Server::MatchSide>& ownSide,
                                                 const Ref<Server::MatchSide>& opponentSide);
};

} // namespace VEXO::Game
