#include "Game/Store/TransferMarket/TransferMarketPriceState.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Rest/Transfer/TransferApi.h"
#include "Game/Store/PlayerInfo/PreviewPlayerInfoState.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/TransferMarket/TransferMarketFlow.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Game {

void TransferMarketPriceState::Store::OnActivated() {
    Register([](const TradeBasePriceHistoryUpdateAction& action, TransferMarketPriceState& state) {
        state.TradeHistory = action.Data;
    });
    Register([](const TradeBaseComparisonPriceHistoryUpdateAction& action, TransferMarketPriceState& state) {
        state.ComparisonData = action.ComparisonData;
    });
}

Task<TradeBasePriceHistoryUpdateAction> TransferMarketFlow::RequestPlayerPriceHistory(std::int64_t spId,
                                                                                      std::int64_t grade) {
    // A player shown without a grade, such as an opponent's in a comparison, is no card that the market prices.
    if (grade < 1)
        co_return TradeBasePriceHistoryUpdateAction{};
    auto& api = Core::ServiceLocator::Get<TransferApi>();
    co_return TradeBasePriceHistoryUpdateAction{
        co_await Core::UI::WithLoadingOverlay(api.GetPlayerPriceHistory(spId, grade))};
}

Task<TradeBasePriceHistoryUpdateAction>
TransferMarketFlow::OnPlayerPriceHistoryRequested(TradeBasePriceHistoryUpdateRequestAction action) {
    return RequestPlayerPriceHistory(action.Player->SpId(), action.Grade);
}

Task<TradeBasePriceHistoryUpdateAction>
TransferMarketFlow::OnShowPlayerInformationPopup(ShowPlayerInformationPopupAction action) {
    return RequestPlayerPriceHistory(action.Player->SpId(), action.Overrides.Grade.value_or(action.Player->Grade()));
}

Task<TradeBasePriceHistoryUpdateAction>
TransferMarketFlow::OnPlayerInfoTooltipPopupConfirmed(PlayerInfoTooltipPopupConfirmedAction action) {
    return RequestPlayerPriceHistory(action.SpId, action.Grade);
}

Task<TradeBasePriceHistoryUpdateAction> TransferMarketFlow::OnTransferMarketResultPopupRequestPriceGraphAction(
    TransferMarketResultPopupRequestPriceGraphAction action) {
    return RequestPlayerPriceHistory(action.Spid, action.Grade);
}

Task<std::optional<TradeBasePriceHistoryUpdateAction>> TransferMarketFlow::OnPlayerInfoPopupClosed() {
    const Ref<PlayerExpanded> previewed = GetState<PreviewPlayerInfoState>().Player;
    if (!previewed)
        co_return std::nullopt;
    co_return co_await RequestPlayerPriceHistory(previewed->SpId(), previewed->Grade());
}

Task<TradeBaseComparisonPriceHistoryUpdateAction>
TransferMarketFlow::OnComparisonPriceHistoryRequested(TradeBaseComparisonPriceHistoryRequestAction action) {
    auto& api = Core::ServiceLocator::Get<TransferApi>();
    const CancellationToken session = FlowCancellationToken();
    // One after the other, first card first, and without the overlay: the comparison stays usable meanwhile.
    PriceHistory first;
    if (action.FirstPlayerGrade >= 1)
        first = co_await api.GetPlayerPriceHistory(action.FirstPlayer->SpId(), action.FirstPlayerGrade);
    // A session that ended under the first request asks nothing more: the second would go out unauthorized, and
    // its refusal would sign out once again, whatever has begun since.
    session.ThrowIfCancellationRequested();
    PriceHistory second;
    if (action.SecondPlayerGrade >= 1)
        second = co_await api.GetPlayerPriceHistory(action.SecondPlayer->SpId(), action.SecondPlayerGrade);
    co_return TradeBaseComparisonPriceHistoryUpdateAction{{std::move(first), std::move(second)}};
}

} // namespace VEXO::Game
