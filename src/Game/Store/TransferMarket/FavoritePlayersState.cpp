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

std::string DescribeFailure(const ApiResult<>& result) {
    const bool hasMessage = result.Data && result.Data->Message;
    return hasMessage ? Markup::Escape(*result.Data->Message) : "$M_SEVER_ERROR_MESSAGE_2";
}

void Notify(const char* key, bool isSuccess) {
    ServiceLocator::Get<INotificationManager>().ShowNotification(LocalizeKey(key), isSuccess);
}

} // namespace

bool FavoritePlayersState::IsFavorite(std::int64_t spId, std::int64_t grade) const {
    const auto* grades = TradeFavoritePlayers ? TradeFavoritePlayers->Spids.TryGet(spId) : nullptr;
    return grades && std::ranges::count(*grades, grade) > 0;
}

bool FavoritePlayersState::IsFull() const {
    return TradeFavoritePlayers &&
           std::ssize(TradeFavoritePlayers->Spids) >= TransferMarketConstants::MaxFavoritePlayersAllowed;
}

std::vector<Ref<PlayerExpanded>> FavoritePlayersState::FavoritesAndCachedFavorites() const {
    std::vector<Ref<PlayerExpanded>> players;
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
    const int expansion = ++_expansion;
    const Ref<Server::TradeFavoritePlayers> record = GetState<FavoritePlayersState>().TradeFavoritePlayers;
    std::vector<SpidGrade> pairs;
    if (record)
        for (const auto& [spid, grades] : record->Spids)
            for (const std::int64_t grade : grades)
                if (std::ranges::find(pairs, SpidGrade{spid, grade}) == pairs.end())
                    pairs.push_back({spid, grade});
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
    if (!_changing.insert({action.SpId, action.Grade}).second)
        co_return;
    const ScopeExit changed([this, action] { _changing.erase({action.SpId, action.Grade}); });
    auto& api = ServiceLocator::Get<TransferApi>();
    const auto result = co_await WithLoadingOverlay(api.SetFavoritePlayer(action.SpId, action.Grade));
    if (!result.IsSuccess && result.Error->HasCode(Server::ErrorCodeGameServer::FAVORITE_PLAYERS_FULL))
        ShowError("$TRADE_MAX_FAVORITE_PLAYERS");
    const bool isStarred = co_await IsDoneAfterAll(result, action.SpId, action.Grade, true);
    if (isStarred)
        Notify("M_TRADE_FAVORITE_PLAYERS_CONFIRM", true);
}

Task<> FavoritePlayersFlow::RemoveFavoritePlayer(RemoveFavoritePlayerAction action) {
    if (!_changing.insert({action.SpId, action.Grade}).second)
        co_return;
    const ScopeExit changed([this, action] { _changing.erase({action.SpId, action.Grade}); });
    auto& api = ServiceLocator::Get<TransferApi>();
    const auto result = co_await WithLoadingOverlay(api.RemoveFavoritePlayer(action.SpId, action.Grade));
    const bool isUnstarred = co_await IsDoneAfterAll(result, action.SpId, action.Grade, false);
    if (isUnstarred)
        Notify("M_TRADE_FAVORITE_PLAYERS_CANCEL", false);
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
    DoubtOutcome(isStarred ? "M_UNCERTAIN_ACTION_STAR" : "M_UNCERTAIN_ACTION_UNSTAR");
    // The account's reloads bring the server's list, which tells whether the change was made.
    co_return co_await FindOutWhetherCarriedOut(
        [=, this] { return GetState<FavoritePlayersState>().IsFavorite(spId, grade) == isStarred; },
        FlowCancellationToken());
}

void FavoritePlayersFlow::ShowError(std::string description) {
    OpenPopup(
        GenericInfoPopupConfig{.PopupDescription = std::move(description), .EnabledButtons = InfoButtons::Confirm})
        .Forget();
}

} // namespace VEXO::Game
