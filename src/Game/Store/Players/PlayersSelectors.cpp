/*
 * Turns the lists in the players store into streams. Server records are read through one shared
 * helper that follows the store's change counter, while the cards by status come from the
 * registered list joined with the current squad's data, and their sum is built on top of that.
 */
#include "Game/Store/Players/PlayersSelectors.h"

#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Store/Team/TeamSelectors.h"

namespace VEXO::Game::PlayersSelectors {

namespace {

// The store runs `reading` on the whole record list again at each change of its counter. Prices
// are written into the existing records, so comparing the lists themselves would not show them.
template <class Reading>
auto SelectFromRecords(const Registry& registry, CancellationToken token, Reading reading) {
    return registry.GetStore<PlayersState::Store>().SelectFromServerPlayers(std::move(reading), std::move(token));
}

} // namespace

// A price written into a record leaves the list object as it was, so it brings no new value here.
Observable<PlayerList> SelectExpandedRegisteredPlayers(const Registry& registry, CancellationToken token) {
    return registry.GetStore<PlayersState::Store>()
        .SelectRegisteredCards(std::move(token))
        .Select([](const Ref<const PlayerList>& registered) { return *registered; });
}

Observable<ServerPlayerList> SelectRegisteredPlayers(const Registry& registry, CancellationToken token) {
    return SelectFromRecords(registry, std::move(token), [](const ServerPlayerList& players) {
        return PlayersHandler::GetRegisteredPlayers(players);
    });
}

Observable<ServerPlayerList> SelectReservePlayers(const Registry& registry, CancellationToken token) {
    return SelectFromRecords(registry, std::move(token), [](const ServerPlayerList& players) {
        return PlayersHandler::GetReservePlayers(players);
    });
}

Observable<BigInteger> SelectGroupTotalBp(const Registry& registry, CancellationToken token) {
    return SelectFromRecords(registry, std::move(token), &PlayersHandler::GetGroupPlayersBasePrice);
}

// The token goes to both sources, so cancelling ends both.
Observable<PlayerList> SelectPlayersByStatus(const Registry& registry, PlayerStatus status, CancellationToken token) {
    return SelectExpandedRegisteredPlayers(registry, token)
        .CombineLatest(TeamSelectors::SelectCurrentTeamSquadData(registry, token),
                       [status](const PlayerList& players, const Ref<TeamSquadData>& squad) {
                           return PlayersHandler::GetPlayersByStatus(players, squad, status);
                       });
}

Observable<BigInteger> SelectPlayersTotalBpByStatus(const Registry& registry, PlayerStatus status,
                                                    CancellationToken token) {
    return SelectPlayersByStatus(registry, status, std::move(token)).Select([](const PlayerList& players) {
        // Two cards worth 300 and 500 give 800; no cards leave the initial value.
        BigInteger sum;
        for (const auto& player : players)
            sum += player->BasePriceValue();
        return sum;
    });
}

} // namespace VEXO::Game::PlayersSelectors
