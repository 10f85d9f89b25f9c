#include "Game/Store/TransferMarket/PopularPlayersFlow.h"

#include "Game/Handlers/TransferMarket/PopularPlayersHandler.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/TransferMarket/MarketCards.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"

#include <stdexcept>

namespace VEXO::Game {

void PopularPlayersFlow::OnActivated() {
    Register<TradePopularPlayersTabOpenedAction>(&PopularPlayersFlow::FetchUnlessHeld);
    Register<TradePopularPlayersRetryRequestedAction>(&PopularPlayersFlow::FetchUnlessHeld);
    Register<TradePopularPlayersUpdatedAction>(&PopularPlayersFlow::OnTradePopularPlayersUpdated);
}

Task<std::optional<TradePopularPlayersFetchFailedAction>> PopularPlayersFlow::FetchUnlessHeld() {
    if (GetState<TransferMarketState>().TradePopularPlayers)
        co_return std::nullopt;
    // The reply's record reaches the state through the resource connection before the call returns, and the error
    // handler tells of a failure. A reply without the record, refused or not, leaves nothing on its way: the tiles,
    // which would otherwise wait for good, hear of it.
    co_await Core::ServiceLocator::Get<TransferApi>().GetPopularTradeItems();
    if (GetState<TransferMarketState>().TradePopularPlayers)
        co_return std::nullopt;
    co_return TradePopularPlayersFetchFailedAction{};
}

Task<std::optional<TradePopularPlayersExpandedAction>> PopularPlayersFlow::OnTradePopularPlayersUpdated() {
    const int expansion = ++_expansion;
    const Ref<Server::TradePopularPlayers> record = GetState<TransferMarketState>().TradePopularPlayers;
    if (!record)
        throw std::invalid_argument("Necessary information wasn't sent in the server response");

    std::vector<SpidGrade> pairs;
    for (const auto& [spid, grade] : PopularPlayersHandler::PreprocessPopularityData(*record))
        pairs.push_back({spid, grade});
    const MarketCardMap cards = co_await CreateExpandedDummyPlayersFromSpIds(std::move(pairs), false);
    if (expansion != _expansion)
        co_return std::nullopt;

    const auto lookup = [&cards](std::int64_t spid, std::int64_t grade) {
        const auto* card = cards.TryGet({spid, grade});
        return card ? *card : Ref<PlayerExpanded>();
    };
    co_return TradePopularPlayersExpandedAction{MakeRef<TradePopularPlayersExpanded>(
        PopularPlayersHandler::CreatePopularPlayersExpandedStructure(lookup, *record))};
}

} // namespace VEXO::Game
