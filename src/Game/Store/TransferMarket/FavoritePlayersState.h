#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Game/Rest/Api.h"

#include <map>
#include <optional>

namespace VEXO::Server {
struct TradeFavoritePlayers;
}

namespace VEXO::Game {

struct PlayerExpanded;

struct TradeFavoritePlayersUpdatedAction {
    Ref<Server::TradeFavoritePlayers> Data;
};
struct SetFavoritePlayerAction {
    std::int64_t SpId = 0;
    std::int64_t Grade = 0;
};
struct RemoveFavoritePlayerAction {
    std::int64_t SpId = 0;
    std::int64_t Grade = 0;
};
struct CacheExpandedFavoritePlayerAction {
    Ref<PlayerExpanded> Player;
};
struct TradeFavoritePlayersExpandedAction {
    std::vector<Ref<PlayerExpanded>> Data;
};
/// The favourites tab has gone: former favourites leave the view.
struct ClearFavoritesCacheAction {};

/// The cards that the user follows on the market. A favourite is one player at one grade.
struct FavoritePlayersState : Core::Store::BaseState {
    class Store;

    bool IsFavorite(std::int64_t spId, std::int64_t grade) const;
    /// The limit counts players, however many grades of each are followed.
    bool IsFull() const;
    /// The favourites, then the former ones; a card is listed once, at its first place.
    std::vector<Ref<PlayerExpanded>> FavoritesAndCachedFavorites() const;

    static constexpr auto FavoritesTabGroup = "FavoritesTabGroup";

    /// As the server last sent them.
    Ref<Server::TradeFavoritePlayers> TradeFavoritePlayers;
    /// The favourites as cards.
    DataGroup<std::vector<Ref<PlayerExpanded>>> ExpandedFavoritePlayers{this, FavoritesTabGroup};
    /// Former favourites that a list of favourites keeps in view.
    DataGroup<std::vector<Ref<PlayerExpanded>>> CachedExpandedFavoritePlayers{this, FavoritesTabGroup};
};

class FavoritePlayersState::Store final : public Core::Store::BaseStore<FavoritePlayersState> {
    void OnActivated() override;
};

/// Asks the server, which owns the list, to change it, and tells the user how that went; turns each list that the
/// server sends into cards.
class FavoritePlayersFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    Task<std::optional<TradeFavoritePlayersExpandedAction>> OnTradeFavoritePlayersUpdated();

    Task<> SetFavoritePlayer(SetFavoritePlayerAction action);
    Task<> RemoveFavoritePlayer(RemoveFavoritePlayerAction action);
    /// Stars or un-stars the pair. While a change of it is under way or in doubt, the newest choice waits, and follows
    /// once the server's list shows the earlier one settled, unless that list shows it already.
    Task<> Change(std::int64_t spId, std::int64_t grade, bool isStarred);
    /// One call to the server; whether it starred or un-starred the pair as asked.
    Task<bool> Send(std::int64_t spId, std::int64_t grade, bool isStarred);
    /// Whether the server starred or unstarred the pair: a failure is shown, and after one whose answer was lost the
    /// reloads tell.
    Task<bool> IsDoneAfterAll(ApiResult<> result, std::int64_t spId, std::int64_t grade, bool isStarred);
    static void ShowError(std::string description);

    /// The pairs whose change is under way or in doubt, each with the choice that waits to follow it, if any.
    std::map<std::pair<std::int64_t, std::int64_t>, std::optional<bool>> _changing;

    /// Of two expansions that overlap, only the one for the newer record is kept, whichever finishes last: cards built
    /// from an older list that finish late would bring back a player whom the user has just un-starred.
    int _expansion = 0;
};

} // namespace VEXO::Game
