#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Rest/Pia/PiaApi.h"
#include "Game/Store/Pia/PiaActions.h"

namespace VEXO::Game {

/// Asks when the privacy agreement last changed, and reports that the user has confirmed it.
class PiaFlow final : public Core::Store::BaseFlow {
    void OnActivated() override {
        Register<PiaAgreementConfirmedAction>(&PiaFlow::OnPiaAgreementConfirmAction);
        Register<PiaAgreementUpdateRequestedAction>(&PiaFlow::OnRequestPiaAgreementUpdatedAction);
    }

    void OnPiaAgreementConfirmAction() { _piaApi->PutPiaAgreementConfirm(); }

    /// Answers even when nothing was learnt, so that the boot goes on.
    Task<PiaAgreementTimeUpdatedAction> OnRequestPiaAgreementUpdatedAction() {
        const CancellationToken session = FlowCancellationToken();
        auto updatedAt = co_await _piaApi->GetPiaAgreementUpdated();
        session.ThrowIfCancellationRequested();
        co_return PiaAgreementTimeUpdatedAction{std::move(updatedAt)};
    }

    Core::Inject<IPiaApi> _piaApi;
};

} // namespace VEXO::Game
