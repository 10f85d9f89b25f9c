/*
 * Works out card values from the server record and the database row, copies a card, and finds one
 * in a list by scanning from the front.
 */
#include "Game/Players/PlayerExpanded.h"

#include <algorithm>

namespace VEXO::Game {

namespace {

constexpr auto EmptyId = "000000000000000000000000";

} // namespace

BigInteger BasePriceOf(const Server::Player& player) {
    return player.BasePrice ? BigInteger::Parse(*player.BasePrice) : BigInteger();
}

bool PlayerExpanded::IsJoinedMultisquadLeague() const {
    const std::string& league = ServerPlayer->PlayingMultisquadLeague;
    return !league.empty() && league != EmptyId;
}

int PlayerExpanded::SkillMoves() const {
    // The card's stars only add to a row that has some: 3 in the row and 1 on the card make 4,
    // none and 1 make 0.
    const auto stars = DatabasePlayer->SkillMoves;
    return stars ? static_cast<int>(*stars + ServerPlayer->SkillMoves) : 0;
}

Ref<PlayerExpanded> PlayerExpanded::CloneWithUpdatedServerPlayer() const {
    auto clone = RefOf(*this);
    // The copy above still points at the original's record; without this line
    // `SetActionshotVersion` on the clone would change both. The database row stays shared.
    clone->ServerPlayer = DeepCopy(ServerPlayer);
    return clone;
}

std::string PlayerExpanded::ToString() const {
    return Name + " | " + std::to_string(Id) + " | " + ServerPlayerId();
}

Ref<PlayerExpanded> FindPlayer(const PlayerList& players, const std::string& serverPlayerId) {
    const auto found = std::ranges::find(players, serverPlayerId, &PlayerExpanded::ServerPlayerId);
    return found == players.end() ? nullptr : *found;
}

} // namespace VEXO::Game
