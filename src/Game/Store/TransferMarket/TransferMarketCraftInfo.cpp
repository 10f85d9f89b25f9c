/*
 * Opens the craft info popup of a player with a base price for each grade. The handler reads the
 * top grade from the static data state and starts a coroutine, which sends the book request
 * without waiting for it, waits for the prices, and then opens the popup with them.
 */
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"

#include <stdexcept>

namespace VEXO::Game {

void TransferMarketFlow::OpenCraftInfoPopup(TransferMarketCraftInfoPopupRequestedAction action) const {
    ShowCraftInfo(std::move(action), GetState<StaticDataState>().MaxGrade()).Forget();
}

Task<> TransferMarketFlow::ShowCraftInfo(TransferMarketCraftInfoPopupRequestedAction action, std::int64_t maxGrade) {
    auto& api = Core::ServiceLocator::Get<TransferApi>();
    // The book goes first on the queue, so that the prices below are asked after it; its answer reaches the state.
    api.GetOrderSummary(action.Player->SpId()).Send().Forget();
    std::vector<std::int64_t> spids;
    std::vector<std::int64_t> grades;
    // The two lists run side by side: a top grade of 3 sends the player's id three times, with
    // grades 1, 2 and 3. A top grade below 1 leaves both empty.
    for (std::int64_t grade = 1; grade <= maxGrade; ++grade) {
        spids.push_back(action.Player->SpId());
        grades.push_back(grade);
    }
    auto summaries = co_await api.GetBasePriceSummaries(spids, grades, true);
    // Without prices the throw ends the coroutine here, before any popup opens.
    if (!summaries)
        throw std::logic_error("The market named no prices for the grades of player " +
                               std::to_string(action.Player->SpId()) + ".");
    OpenPopup(
        TransferMarketCraftInfoPopupConfig{.Player = action.Player,
                                           .TeamSquadData = action.TeamSquadData,
                                           .IsBuy = action.IsBuy,
                                           .BasePriceSummaries = std::move(*summaries),
                                           .BuyButtonClickedCallback = std::move(action.BuyButtonClickedCallback)})
        .Forget();
}

} // namespace VEXO::Game
