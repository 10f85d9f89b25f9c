/*
 * Converts positions between enum, text and number, sorts them into groups, and finds out where a
 * card stands in a squad or a match. Two lookups place a card: one takes its index in the list of
 * card ids and searches the slot with that index, the other asks the squad which card fills a
 * slot. They differ for a card without a slot, as the first throws and the second reports a
 * candidate. Nothing is stored between calls, but the group and range tests depend on the numeric
 * order of PlayerPosition.
 */
#include "Game/Handlers/Players/PlayerPositionHandler.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Game/ConstantData/TacticConstants.h"
#include "Game/Logger/Loggers.h"
#include "Game/Teams/TeamModel.h"
#include "Server/MatchRecords.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

using enum PlayerPosition;
using Slots = std::vector<Ref<Server::Position>>;

ArgumentError UnboundPosition(const std::string& parameter, std::string_view value) {
    return ArgumentError("PlayerPositionEnum had not have a properly bound value: " + parameter + " " +
                         std::string(value));
}

/// A position's code is its name, and a group's what follows the prefix.
std::string_view CodeOf(std::string_view name) {
    constexpr std::string_view GroupPrefix = "GROUP_";
    return name.starts_with(GroupPrefix) ? name.substr(GroupPrefix.size()) : name;
}

// Prefers the given tactic over the squad's latest. The result refers into that tactic, which must
// stay alive while the slots are read; the empty list is static for the same reason, as it is
// returned by reference.
const Slots& SlotsOf(const TeamSquadData& squad, const Ref<Server::Tactic>& tactic) {
    static const Slots none;
    const auto& slots = (tactic ? tactic : squad.LatestTactic())->Positions;
    return slots ? *slots : none;
}

/// The position of the slot that points at the card's entry in `playerIds`.
PlayerPosition PositionByIndex(const PlayerExpanded& player, const std::vector<std::string>& playerIds,
                               const Slots& slots) {
    // For ids a, b, c the card c has index 2, and the slot whose Idx is 2 gives its position. A
    // card that is not in the list gets -1 and ends in the exception below, unless a slot carries
    // that index.
    const auto entry = std::ranges::find(playerIds, player.ServerPlayerId());
    const std::int64_t index = entry == playerIds.end() ? -1 : entry - playerIds.begin();
    for (const auto& slot : slots) {
        if (slot->Idx == index)
            return PlayerPosition(slot->Pos);
    }
    throw InvalidOperationError("The tactic has no slot for " + player.ToString());
}

} // namespace

PlayerStatus PlayerPositionHandler::GetPlayerStatus(const PlayerExpanded& player, PlayerPosition position,
                                                    const TeamSquadData& squad) {
    return GetPlayerStatus(player, position, squad.PlayerIds());
}

PlayerStatus PlayerPositionHandler::GetPlayerStatus(const PlayerExpanded& player, PlayerPosition position,
                                                    const std::vector<std::string>& squadCards) {
    // Being a reserve or on transfer decides before anything else, so such a card is unregistered
    // even if the squad still lists it.
    if (player.IsReserve() || player.State() == PlayerStates::Transfer || player.State() == PlayerStates::Transfered)
        return PlayerStatus::Unregistered;
    // Reserved means registered but not among the squad's cards. The position matters only for
    // cards that pass both tests.
    if (player.IsRegistered() && std::ranges::find(squadCards, player.ServerPlayerId()) == squadCards.end())
        return PlayerStatus::Reserved;
    return IsFieldPlayerPosition(position) ? PlayerStatus::Field : PlayerStatus::Substitute;
}

// Looks at registration and squad alone. GetPlayerStatus first sorts out reserve and transfer
// cards, so the two can answer differently for the same card.
bool PlayerPositionHandler::IsPlayerStatusReserved(const PlayerExpanded& player, const TeamSquadData& squad) {
    return player.IsRegistered() && !squad.HasPlayer(player.ServerPlayerId());
}

bool PlayerPositionHandler::IsBest11OrSub7(const PlayerExpanded& player, PlayerPosition position,
                                           const TeamSquadData& squad) {
    const auto status = GetPlayerStatus(player, position, squad);
    return status == PlayerStatus::Field || status == PlayerStatus::Substitute;
}

PlayerPosition PlayerPositionHandler::GetPositionGroup(PlayerPosition position) {
    // Works by thresholds from the top down, so the order of the tests matters. The range is not
    // checked: a number above LW also counts as a forward, and one below RDM, apart from GK, as a
    // defender.
    if (position >= RF)
        return GROUP_FW;
    if (position >= RDM)
        return GROUP_MF;
    return position == GK ? GK : GROUP_DF;
}

PlayerPositionGroup PlayerPositionHandler::PlayerPositionToGroup(PlayerPosition position) {
    // An undefined value or GROUP_ALL throws, while other defined positions off the pitch give
    // None below.
    if (!IsEnumDefined(position) || position == GROUP_ALL)
        throw UnboundPosition("position", EnumName(position));
    // This test also keeps the table index further down between GK and LW.
    if (position < GK || position > LW)
        return PlayerPositionGroup::None;
    // Decides RF to LF before the table is asked, so its entries for them have no effect.
    if (position >= RF && position <= LF)
        return PlayerPositionGroup::Forward;
    return PlayerPositionGroup(InstructionConstants::PosToGroup[static_cast<std::size_t>(position)]);
}

// GK is not a group here, although GetPositionGroup returns it for the goalkeeper.
bool PlayerPositionHandler::IsPositionGroup(PlayerPosition position) {
    return position == GROUP_FW || position == GROUP_MF || position == GROUP_DF || position == GROUP_ALL;
}

std::string PlayerPositionHandler::PlayerPositionEnumToString(PlayerPosition playerPosition) {
    const std::string name = EnumName(playerPosition);
    if (!IsEnumDefined(playerPosition) || playerPosition == None)
        throw UnboundPosition("playerPosition", name);
    // CodeOf returns a view into the local name, so the text has to be copied before the method
    // ends.
    return std::string(CodeOf(name));
}

// Undoes PlayerPositionEnumToString and ignores case: "fw" finds GROUP_FW. The prefix is stripped
// from the member names but not from the input, so "GROUP_FW" itself throws.
PlayerPosition PlayerPositionHandler::PlayerPositionStringToEnum(std::string_view position) {
    const std::string code = Unicode::ToUpper(position);
    for (const auto& member : EnumTableOf(PlayerPosition{}).Members()) {
        // The input is in capitals, so the member None never matches and "none" throws like an
        // unknown text.
        if (CodeOf(member.Name) == code)
            return PlayerPosition(member.Value);
    }
    throw UnboundPosition("position", position);
}

std::string PlayerPositionHandler::PlayerPositionsToString(const std::vector<PlayerPosition>& positions) {
    std::vector<std::string> codes;
    // A single None or undefined position in the list makes the whole call throw.
    std::ranges::transform(positions, std::back_inserter(codes), PlayerPositionEnumToString);
    return Strings::Join(codes, ", ");
}

// Made for numbers that may be unknown: they become None instead of an exception, and so does
// GROUP_ALL.
PlayerPosition PlayerPositionHandler::IntegerToPlayerPositionEnum(int value) {
    const auto position = PlayerPosition(value);
    return IsEnumDefined(position) && position != GROUP_ALL ? position : None;
}

// The key carries the enum's number, not its name: position number 5 gives "$COMMON_POSITION_5".
// Renumbering the enum would therefore point to other keys.
std::string PlayerPositionHandler::GetPositionKey(PlayerPosition position) {
    return "$COMMON_POSITION_" + std::to_string(static_cast<int>(position));
}

PlayerPosition
PlayerPositionHandler::PlayerPositionFromPlayerPreferredPositions(const PlayerExpanded& player,
                                                                  PlayerPreferredPosition preferredPosition) {
    switch (preferredPosition) {
    case PlayerPreferredPosition::First:
        return player.PreferredPosition1();
    case PlayerPreferredPosition::Second:
        return player.PreferredPosition2();
    case PlayerPreferredPosition::Third:
        return player.PreferredPosition3();
    case PlayerPreferredPosition::Fourth:
        return player.PreferredPosition4();
    }
    throw ArgumentError("preferredPosition: " + EnumName(preferredPosition));
}

PlayerPosition PlayerPositionHandler::GetPlayerPosition(const PlayerExpanded& player, const TeamSquadData& squad) {
    return GetPlayerPositionWithTactic(player, squad, nullptr);
}

PlayerPosition PlayerPositionHandler::GetPlayerPositionWithTactic(const PlayerExpanded& player,
                                                                  const TeamSquadData& squad,
                                                                  const Ref<Server::Tactic>& tactic) {
    // A card outside the squad is answered with its reserve position. One that belongs to the
    // squad must have a slot in the tactic, or the lookup throws.
    if (!squad.HasPlayer(player.ServerPlayerId()))
        return player.ReservePosition();
    return PositionByIndex(player, squad.PlayerIds(), SlotsOf(squad, tactic));
}

// Gives an answer where GetPlayerPositionWithTactic would throw: the first preferred position
// without a squad, and CANDIDATE for a card that fills no slot, whether or not it belongs to the
// squad.
PlayerPosition PlayerPositionHandler::GetPlayerPositionInSquad(const PlayerExpanded& player,
                                                               const Ref<TeamSquadData>& squad,
                                                               const Ref<Server::Tactic>& tactic) {
    if (!squad)
        return player.PreferredPosition1();
    for (const auto& slot : SlotsOf(*squad, tactic)) {
        if (squad->GetPlayerIdAtPosition(*slot) == player.ServerPlayerId())
            return PlayerPosition(slot->Pos);
    }
    return CANDIDATE;
}

PlayerPositions PlayerPositionHandler::GetPlayersPositionsInSquad(const PlayerList& players,
                                                                  const Ref<TeamSquadData>& squad,
                                                                  const Ref<Server::Tactic>& tactic) {
    PlayerPositions positions;
    // A second position for the same card throws, so an earlier one is never overwritten.
    const auto place = [&](const std::string& playerId, PlayerPosition position) {
        if (!positions.try_emplace(playerId, position).second)
            throw ArgumentError("The card " + playerId + " has two positions.");
    };

    if (!squad) {
        for (const auto& player : players)
            place(player->ServerPlayerId(), player->PreferredPosition1());
        return positions;
    }
    // Places the card of every filled slot, so the result can also hold cards that are not in the
    // given list.
    for (const auto& slot : SlotsOf(*squad, tactic)) {
        if (const auto playerId = squad->GetPlayerIdAtPosition(*slot))
            place(*playerId, PlayerPosition(slot->Pos));
    }
    // Must follow the slots: try_emplace leaves a position found there untouched and adds only the
    // cards still missing. Unlike the branch without a squad, this one tolerates a card listed
    // twice.
    for (const auto& player : players)
        positions.try_emplace(player->ServerPlayerId(), CANDIDATE);
    return positions;
}

PlayerPosition PlayerPositionHandler::GetPlayerMatchPosition(bool isOwnSide, const PlayerExpanded& player,
                                                             const Ref<Server::MatchSide>& ownSide,
                                                             const Ref<Server::MatchSide>& opponentSide) {
    const auto& side = *(isOwnSide ? ownSide : opponentSide);
    const bool hasTactics = side.Squad && !side.Squad->Tactics.empty();
    // Tactics are keyed by their number as text. If there are some but not the one the side names,
    // at() throws; only an absent squad or an empty list leads to the fallback below.
    const auto tactic = hasTactics ? side.Squad->Tactics.at(std::to_string(side.Tacticidx)) : nullptr;
    if (!tactic || !tactic->Positions) {
        Loggers::DefaultLogger.LogWarning(
            "Match info didn't contain crucial information, did the schema change or server experienced an error?");
        return player.PreferredPosition1();
    }
    // The index refers to the card ids recorded with the match, not to the current squad. A card
    // that the chosen side did not field in a slot makes this throw.
    const auto position = PositionByIndex(player, side.Squad->Pids, *tactic->Positions);
    // A substitute or other place off the field is replaced by the first preferred position, so
    // the result is a playing position as long as the preferred one is.
    return IsFieldPlayerPosition(position) ? position : player.PreferredPosition1();
}

} // namespace VEXO::Game
