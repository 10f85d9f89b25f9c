/*
 * Weighs two sources against each other: the number of players promised for a pack and the length
 * of the candidate list. GetAvailablePlayersCount settles the promised number,
 * IsUnderAvailablePlayers compares the list with it, and the other functions build on these two.
 * Nothing is stored, so an answer can change once `packPlayers` arrives. Without `packPlayers` the
 * functions fall back to `item.StaticItem`, which must be set.
 */
#include "Game/Handlers/Items/ItemPackCounts.h"

namespace VEXO::Game::ItemPackCounts {

namespace {

std::int64_t CandidateCount(const Server::PackPlayers& packPlayers) {
    return static_cast<std::int64_t>(packPlayers.Players.size());
}

} // namespace

std::int64_t GetAvailablePlayersCount(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item) {
    if (packPlayers && packPlayers->Availables)
        return *packPlayers->Availables;
    return item.StaticItem->Availables.value_or(0);
}

bool IsUnderAvailablePlayers(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item) {
    if (!packPlayers)
        return false;
    // An empty list is no shortfall, so GetMinPlayersAvailable then keeps the promised number.
    const auto candidates = CandidateCount(*packPlayers);
    return candidates != 0 && candidates < GetAvailablePlayersCount(packPlayers, item);
}

std::int64_t GetMinPlayersAvailable(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item) {
    return IsUnderAvailablePlayers(packPlayers, item) ? CandidateCount(*packPlayers)
                                                      : GetAvailablePlayersCount(packPlayers, item);
}

int GetRequiredDraftPackPlayersNumber(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item) {
    const auto available = static_cast<int>(GetAvailablePlayersCount(packPlayers, item));
    if (!packPlayers)
        return available;
    // With 5 promised and 3 named, 3 are asked for.
    return std::min<int>(available, static_cast<int>(CandidateCount(*packPlayers)));
}

bool IsDrawMinOvrPlayerPricePack(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item) {
    if (item.ItemCategory == ItemCategory::PlayerPackPrice || IsUnderAvailablePlayers(packPlayers, item))
        return false;
    return item.StaticItem->DrawMinovr.value_or(0) > 0;
}

bool CanNominateMorePlayers(std::int64_t nominated, const Ref<Server::PackPlayers>& packPlayers,
                            const ItemExpanded& item) {
    // With 5 available, a fourth nomination still leaves room and a fifth does not.
    return nominated < GetAvailablePlayersCount(packPlayers, item);
}

} // namespace VEXO::Game::ItemPackCounts
