/*
 * Keeps the user's favourites in step with the server and carries the starring and un-starring of
 * cards to it. A record from the server becomes TradeFavoritePlayersUpdatedAction: the store keeps
 * the raw record, the flow builds cards from it, and the resulting
 * TradeFavoritePlayersExpandedAction puts those cards in the state. The flow reads the record from
 * the state, not from the action, so the store has to have taken the action first. A tap runs
 * through Change, Send and IsDoneAfterAll, none of which edits the list: the star shows once the
 * server's next record arrives.
 */
#include "Game/Store/TransferMarket/FavoritePlayersState.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Scene/Markup.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Server/ErrorCodes.h"
#include "Server/ResourceEnums.h"
#include "Server/TransferPriceRecords.h"

#include <algorithm>
#include <set>

namespace VEXO::Game {

namespace {

using Core::ServiceLocator;
using Core::UI::WithLoadingOverlay;

// The server's text is escaped so that characters in it which look like markup are shown as they
// are; without a message the general error key stands in.
std::string DescribeFailure(const ApiResult<>& result) {
    const bool hasMessage = result.Data && result.Data->Message;
    return hasMessage ? Markup::Escape(*result.Data->Message) : "$M_SEVER_ERROR_MESSAGE_2";
}

void Notify(const char* key, bool isSuccess) {
    ServiceLocator::Get<INotificationManager>().ShowNotification(LocalizeKey(key), isSuccess);
}

} // namespace

bool FavoritePlayersState::IsFavorite(std::int64_t spId, std::int64_t grade) const {
    // Before the first record arrives nothing counts as a favourite. With grades {1, 3} held for
    // player 7, (7, 3) is a favourite and (7, 2) is not.
    const auto* grades = TradeFavoritePlayers ? TradeFavoritePlayers->Spids.TryGet(spId) : nullptr;
    return grades && std::ranges::count(*grades, grade) > 0;
}

bool FavoritePlayersState::IsFull() const {
    // Without a record the list counts as not full; the server's own refusal, which Send handles,
    // then sets the limit.
    return TradeFavoritePlayers &&
           std::ssize(TradeFavoritePlayers->Spids) >= TransferMarketConstants::MaxFavoritePlayersAllowed;
}

std::vector<Ref<PlayerExpanded>> FavoritePlayersState::FavoritesAndCachedFavorites() const {
    std::vector<Ref<PlayerExpanded>> players;
    // Cards are compared by server id, not by pointer, so two objects for one card count as one.
    // Favourites A, B and former ones B, C give A, B, C.
    std::set<std::string> ids;
    for (const auto* list : {&ExpandedFavoritePlayers.Get(), &CachedExpandedFavoritePlayers.Get()})
        for (const auto& player : *list)
            if (ids.insert(player->ServerPlayerId()).second)
                players.push_back(player);
    return players;
}

void FavoritePlayersState::Store::OnActivated() {
    Register([](const TradeFavoritePlayersUpdatedAction& action, FavoritePlayersState& state) {
        state.TradeFavoritePlayers = action.Data;
    });
    Register([](const CacheExpandedFavoritePlayerAction& action, FavoritePlayersState& state) {
        // Appended without a look for duplicates, which FavoritesAndCachedFavorites drops when it
        // merges the lists.
        state.CachedExpandedFavoritePlayers.GetForChange().push_back(action.Player);
    });
    Register([](const TradeFavoritePlayersExpandedAction& action, FavoritePlayersState& state) {
        state.ExpandedFavoritePlayers.GetForChange() = action.Data;
    });
    Register<ClearFavoritesCacheAction>(
        [](FavoritePlayersState& state) { state.CachedExpandedFavoritePlayers.GetForChange().clear(); });
}

void FavoritePlayersFlow::OnActivated() {
    ConnectToResource<TradeFavoritePlayersUpdatedAction>(Server::ResourceEnums::TradeFavoritePlayers,
                                                         &FavoritePlayersState::TradeFavoritePlayers);
    Register<TradeFavoritePlayersUpdatedAction>(&FavoritePlayersFlow::OnTradeFavoritePlayersUpdated);
    Register(&FavoritePlayersFlow::SetFavoritePlayer);
    Register(&FavoritePlayersFlow::RemoveFavoritePlayer);
}

Task<std::optional<TradeFavoritePlayersExpandedAction>> FavoritePlayersFlow::OnTradeFavoritePlayersUpdated() {
    // Numbered before the first co_await, and before the early return for an empty list, so that
    // even an empty record outdates an expansion still running.
    const int expansion = ++_expansion;
    const Ref<Server::TradeFavoritePlayers> record = GetState<FavoritePlayersState>().TradeFavoritePlayers;
    // A grade repeated in the record is asked for once: player 7 with grades {1, 3, 3} gives (7,
    // 1) and (7, 3).
    std::vector<SpidGrade> pairs;
    if (record)
        for (const auto& [spid, grades] : record->Spids)
            for (const std::int64_t grade : grades)
                if (std::ranges::find(pairs, SpidGrade{spid, grade}) == pairs.end())
                    pairs.push_back({spid, grade});
    // An empty action, not nullopt, is returned here: the store replaces its cards with the empty
    // list, where nullopt would leave the last favourite on view.
    if (pairs.empty())
        co_return TradeFavoritePlayersExpandedAction{};

    const MarketCardMap cards = co_await CreateExpandedDummyPlayersFromSpIds(std::move(pairs), true);
    if (expansion != _expansion)
        co_return std::nullopt;
    TradeFavoritePlayersExpandedAction expanded;
    for (const auto& [pair, card] : cards)
        expanded.Data.push_back(card);
    co_return expanded;
}

Task<> FavoritePlayersFlow::SetFavoritePlayer(SetFavoritePlayerAction action) {
    return Change(action.SpId, action.Grade, true);
}

Task<> FavoritePlayersFlow::RemoveFavoritePlayer(RemoveFavoritePlayerAction action) {
    return Change(action.SpId, action.Grade, false);
}

Task<> FavoritePlayersFlow::Change(std::int64_t spId, std::int64_t grade, bool isStarred) {
    const std::pair pair{spId, grade};
    // A tap during a running change sends nothing and just overwrites the waiting choice, so of
    // several quick taps the last one counts.
    if (const auto changing = _changing.find(pair); changing != _changing.end()) {
        changing->second = isStarred;
        co_return;
    }
    _changing.emplace(pair, std::nullopt);
    // Runs on an exception too. An entry left behind would make later taps on this pair wait for a
    // change that no longer runs.
    const ScopeExit changed([this, pair] { _changing.erase(pair); });
    for (;;) {
        if (co_await Send(spId, grade, isStarred))
            Notify(isStarred ? "M_TRADE_FAVORITE_PLAYERS_CONFIRM" : "M_TRADE_FAVORITE_PLAYERS_CANCEL", isStarred);
        // Taking the choice also empties the slot, so a tap during the next Send is seen as a new
        // one. The entry is still there, since it is erased when this coroutine ends. A refused
        // change gets here as well: the choice that waited behind it still has its turn.
        const std::optional<bool> next = std::exchange(_changing.at(pair), std::nullopt);
        // The list as the server now has it may already be the newest choice: nothing is sent twice.
        if (!next || GetState<FavoritePlayersState>().IsFavorite(spId, grade) == *next)
            co_return;
        isStarred = *next;
    }
}

Task<bool> FavoritePlayersFlow::Send(std::int64_t spId, std::int64_t grade, bool isStarred) {
    auto& api = ServiceLocator::Get<TransferApi>();
    const auto result = co_await WithLoadingOverlay(isStarred ? api.SetFavoritePlayer(spId, grade)
                                                              : api.RemoveFavoritePlayer(spId, grade));
    // A full list has its own text here, and IsDoneAfterAll leaves this code out, so the user sees
    // one popup instead of two.
    if (isStarred && !result.IsSuccess && result.Error->HasCode(Server::ErrorCodeGameServer::FAVORITE_PLAYERS_FULL))
        ShowError("$TRADE_MAX_FAVORITE_PLAYERS");
    co_return co_await IsDoneAfterAll(result, spId, grade, isStarred);
}

Task<bool> FavoritePlayersFlow::IsDoneAfterAll(ApiResult<> result, std::int64_t spId, std::int64_t grade,
                                               bool isStarred) {
    if (result.IsSuccess)
        co_return true;
    // A change that may have been made is told by the notice of its finding out.
    if (!result.Error->MayHaveBeenCarriedOut()) {
        if (!result.Error->HasCode(Server::ErrorCodeGameServer::FAVORITE_PLAYERS_FULL))
            ShowError(DescribeFailure(result));
        co_return false;
    }
    // The condition passed below reads the state afresh at each call, because the record may be
    // replaced while the outcome is still open.
    DoubtOutcome(isStarred ? "M_UNCERTAIN_ACTION_STAR" : "M_UNCERTAIN_ACTION_UNSTAR");
    // The account's reloads bring the server's list, which tells whether the change was made.
    co_return co_await FindOutWhetherCarriedOut(
        [=, this] { return GetState<FavoritePlayersState>().IsFavorite(spId, grade) == isStarred; },
        FlowCancellationToken());
}

// The popup is not awaited, so a choice waiting in Change goes ahead without the user having to
// close it.
void FavoritePlayersFlow::ShowError(std::string description) {
    OpenPopup(
        GenericInfoPopupConfig{.PopupDescription = std::move(description), .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

} // namespace VEXO::Game
