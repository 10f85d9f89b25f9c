/*
 * Applies the player actions to the store's state and offers streams of the card lists. An update
 * of the players replaces the records, rows and cards together, while a price update writes into
 * the records already held. Since such a write changes no list, a counter and a dirty mark carry
 * the news to the readers.
 */
#include "Game/Store/Players/PlayersState.h"

#include "Engine/Tasks/FreedOnWorker.h"
#include "Game/Handlers/Players/PlayersHandler.h"

#include <map>
#include <unordered_set>

namespace VEXO::Game {

namespace {

/// Keeps the list when it holds the same cards.
void Replace(Ref<const PlayerList>& list, const Ref<const PlayerList>& cards) {
    // Compares contents, not pointers. Keeping the old pointer for equal contents is what keeps
    // `SelectRegisteredCards` silent when an update touched only the reserve.
    if (*list != *cards)
        list = cards;
}

void OnPlayersUpdated(const PlayersUpdatedAction& action, PlayersState& state) {
    state.ServerPlayers = action.ServerPlayers;
    // An action that carries a split must carry its rows too, as they are taken unchecked; without
    // a split both are worked out here from the cards.
    state.DatabasePlayers = action.Split ? action.DatabasePlayers : DatabaseRowsOf(action.ExpandedPlayers);
    ++state.ServerPlayersChanges;
    state.PlayersMissingFromDB = action.MissingPlayers;
    state.ExpandedPlayers = RefFreedOnWorker(action.ExpandedPlayers);
    const CardsByState split = action.Split ? *action.Split : CardsByState::Of(action.ExpandedPlayers);
    Replace(state.RegisteredCards, split.Registered);
    Replace(state.ReserveCards, split.Reserve);
}

void OnBasePricesUpdated(const UpdatedPlayerBasePriceAction& action, PlayersState& state) {
    std::map<std::pair<std::int64_t, std::int64_t>, std::optional<std::string>> prices;
    for (const auto& summary : action.BasePriceSummary) {
        // A failed summary leaves no entry, so its cards keep the price they have. Of two
        // summaries for one spid and grade, the later wins.
        if (!summary->IsFailed)
            prices[{summary->Spid, summary->Grade}] = summary->Price;
    }
    bool changed = false;
    for (const auto& player : state.ServerPlayers) {
        // Every record with this spid and grade gets the price, not just the first.
        if (const auto price = prices.find({player->Spid, player->Grade}); price != prices.end()) {
            player->BasePrice = price->second;
            state.SetDirty(PlayersState::DataGroupExpandedPlayers);
            changed = true;
        }
    }
    // Raised once per action, so thirty new prices cause one new reading, and a batch that matches
    // no card causes none.
    if (changed)
        ++state.ServerPlayersChanges;
}

} // namespace

CardsByState CardsByState::Of(const PlayerList& cards) {
    return {.Registered = RefFreedOnWorker(PlayersHandler::GetRegisteredPlayers(cards)),
            .Reserve = RefFreedOnWorker(PlayersHandler::GetReservePlayers(cards))};
}

DatabasePlayerList DatabaseRowsOf(const PlayerList& cards) {
    DatabasePlayerList rows;
    std::unordered_set<const SQLite::PlayerLp*> seen;
    for (const auto& card : cards) {
        // Rows are told apart by address: cards with rows A, B, none, A give A, B.
        if (card->DatabasePlayer && seen.insert(card->DatabasePlayer.Get()).second)
            rows.push_back(card->DatabasePlayer);
    }
    return rows;
}

void PlayersState::Store::OnActivated() {
    Register(OnPlayersUpdated);
    Register([](const BlacklistedPlayersReceivedAction& action, PlayersState& state) {
        state.BlacklistedPlayers = action.BlacklistedPlayers;
    });
    // Only marks the group: the list stays the same object, so `SelectExpandedPlayers` does not
    // emit for it.
    Register<PlayerUnlockNotificationTimerExpiredAction>(
        [](PlayersState& state) { state.SetDirty(DataGroupExpandedPlayers); });
    Register(OnBasePricesUpdated);
    Register([](const PlayerClubHistoriesRetrieved& action, PlayersState& state) {
        state.PlayerClubHistories = action.PlayerClubHistories;
    });
}

Observable<PlayerList> PlayersState::Store::SelectExpandedPlayers(CancellationToken token) const {
    // Selects the pointer, so that the distinct check compares lists by identity and the cards are
    // copied out only for a new list.
    const auto listOf = [](const PlayersState& state) { return state.ExpandedPlayers.Get(); };
    return SelectReactiveDistinct(listOf, std::move(token)).Select([](const auto& list) { return *list; });
}

Observable<Ref<const PlayerList>> PlayersState::Store::SelectRegisteredCards(CancellationToken token) const {
    return SelectReactiveDistinct([](const PlayersState& state) { return state.RegisteredCards; }, std::move(token));
}

} // namespace VEXO::Game
