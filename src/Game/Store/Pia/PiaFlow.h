#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Rest/ServerInfo/ServerInfoApi.h"
#include "Game/Store/Pia/PiaActions.h"

namespace VEXO::Game {

/// Asks when the privacy agreement last changed, and reports that the user has confirmed it.
class PiaFlow final : public Core::Store::BaseFlow {
    void OnActivated() override {
        Register<PiaAgreementConfirmedAction>([this] { _piaApi->PutPiaAgreementConfirm(); });
        Register<PiaAgreementUpdateRequestedAction>(&PiaFlow::FetchUpdateTime);
    }

    Task<PiaAgreementTimeUpdatedAction> FetchUpdateTime() {
        const CancellationToken session = FlowCancellationToken();
        const auto updatedAt = co_await _piaApi->GetPiaAgreementUpdated();
        session.ThrowIfCancellationRequested();
        if (updatedAt)
            _piaHandler->SetUpdatedAgreementTime(*updatedAt);
        co_return PiaAgreementTimeUpdatedAction{updatedAt};
    }

    Core::Inject<PiaApi> _piaApi;
    Core::Inject<PiaHandler> _piaHandler;
};

} // namespace VEXO::Game
