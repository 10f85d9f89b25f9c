#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/Players/PlayersActions.h"

namespace VEXO::Game {

/// The user's own cards.
struct PlayersState : Core::Store::BaseState {
    class Store;

    static constexpr auto DataGroupExpandedPlayers = "ExpandedPlayers";

    /// In the server's order. These are the very records that the cards point to.
    ServerPlayerList ServerPlayers;
    /// The local database's rows read for those cards, each once, in the order of the cards.
    DatabasePlayerList DatabasePlayers;
    /// Counts the new lists of `ServerPlayers` and the changes of their prices.
    std::uint64_t ServerPlayersChanges = 0;
    /// Never null; a new list for every update, in which a card that did not change is the card before. The group is
    /// also marked when a price changes or a lock ends.
    DataGroup<Ref<const PlayerList>> ExpandedPlayers{this, DataGroupExpandedPlayers, MakeRef<PlayerList>()};
    /// The registered cards and the reserve of `ExpandedPlayers`, in its order, split once for each list of cards; a
    /// split whose cards are all the same as before stays the same list.
    Ref<const PlayerList> RegisteredCards = MakeRef<PlayerList>();
    Ref<const PlayerList> ReserveCards = MakeRef<PlayerList>();
    Ref<Server::BlockedPlayerInfo> BlacklistedPlayers = MakeRef<Server::BlockedPlayerInfo>();
    std::vector<std::int64_t> PlayersMissingFromDB;
    /// For the cards of the pack that was opened last.
    std::vector<PicturedClub> PlayerClubHistories;

    /// The content of `ExpandedPlayers`.
    const PlayerList& Cards() const { return *ExpandedPlayers.Get(); }
};

class PlayersState::Store final : public Core::Store::BaseStore<PlayersState> {
public:
    /// Once for each list.
    Observable<PlayerList> SelectExpandedPlayers(CancellationToken token = {}) const;
    /// `RegisteredCards`, once for each list.
    Observable<Ref<const PlayerList>> SelectRegisteredCards(CancellationToken token = {}) const;
    /// What `reading` makes of `ServerPlayers`, once for each new list and each change of their prices; other
    /// reducers of the store leave it alone.
    template <class Reading>
    auto SelectFromServerPlayers(Reading reading, CancellationToken token = {}) const {
        return SelectReactiveDistinct(&PlayersState::ServerPlayersChanges, std::move(token))
            .Select([this, reading = std::move(reading)](std::uint64_t) {
                return std::invoke(reading, State().ServerPlayers);
            });
    }

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
