#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"

namespace VEXO::Game {

/// Fetches the community's popular players when the popularity tab first needs them, and turns every record that
/// arrives into the tab's cards.
class PopularPlayersFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    /// For the tab's first showing and for a retry: fetches unless a record is held.
    Task<std::optional<TradePopularPlayersFetchFailedAction>> FetchUnlessHeld();
    Task<std::optional<TradePopularPlayersExpandedAction>> OnTradePopularPlayersUpdated();

    /// Of two updates that overlap, only the one for the newer record is kept, whichever finishes last: the lists shown
    /// are always the server's latest.
    int _expansion = 0;
};

} // namespace VEXO::Game
