#pragma once

#include "Game/Handlers/Items/ItemExpanded.h"

namespace VEXO::Game::ItemPackCounts {

/// How many players a pack lets the user have: the server's count of its candidates, else the item's own, else 0.
/// `packPlayers` are the candidates of the pack being opened, once the server has named them.
std::int64_t GetAvailablePlayersCount(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item);
/// The server named fewer candidates than the pack promises.
bool IsUnderAvailablePlayers(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item);
std::int64_t GetMinPlayersAvailable(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item);
/// How many a draft pack asks the user to nominate.
int GetRequiredDraftPackPlayersNumber(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item);
/// Whether a draft pack's edited nomination of `nominated` players has room for one more.
bool CanNominateMorePlayers(std::int64_t nominated, const Ref<Server::PackPlayers>& packPlayers,
                            const ItemExpanded& item);
/// A pack that draws above a minimum rating, unless it is priced.
bool IsDrawMinOvrPlayerPricePack(const Ref<Server::PackPlayers>& packPlayers, const ItemExpanded& item);

} // namespace VEXO::Game::ItemPackCounts
