#pragma once

#include "Game/Store/Players/PlayersState.h"

/// The common questions about the user's cards, answered anew whenever the answer's source changes.
namespace VEXO::Game::PlayersSelectors {

using Registry = Core::Store::StoreRegistry;

/// Once for each list of cards.
Observable<PlayerList> SelectExpandedRegisteredPlayers(const Registry& registry, CancellationToken token = {});

/// These follow every change of the store, a new price included.
Observable<ServerPlayerList> SelectRegisteredPlayers(const Registry& registry, CancellationToken token = {});
Observable<ServerPlayerList> SelectReservePlayers(const Registry& registry, CancellationToken token = {});
Observable<BigInteger> SelectGroupTotalBp(const Registry& registry, CancellationToken token = {});

/// The registered cards with this status in the current team's squad; nothing until there is one.
Observable<PlayerList> SelectPlayersByStatus(const Registry& registry, PlayerStatus status,
                                             CancellationToken token = {});
/// Unlike the other sums, it counts time-limited cards.
Observable<BigInteger> SelectPlayersTotalBpByStatus(const Registry& registry, PlayerStatus status,
                                                    CancellationToken token = {});

} // namespace VEXO::Game::PlayersSelectors
