#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Rest/Trade/TradeApi.h"
#include "Game/Store/Trade/TradeState.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

/// Opens the trade and keeps its status up to date.
class TradeFlow final : public Core::Store::BaseFlow {
    void OnActivated() override {
        Register<TradeOpenRequestedAction>([] { Navigate(ScreenNames::TradeScoutScreen); });
        Register<TradeStatusCheckRequestedAction>(&TradeFlow::OnTradeStatusCheckRequested);
        ConnectToResource<TradeStatusUpdatedAction>(Server::ResourceEnums::RecycleStatus, &TradeState::RecycleStatus);
    }

    Task<TradeStatusCheckFinishedAction> OnTradeStatusCheckRequested() {
        co_await _tradeApi->GetRecycleStatus();
        co_return TradeStatusCheckFinishedAction{};
    }

    Core::Inject<TradeApi> _tradeApi;
};

} // namespace VEXO::Game
