/*
 * Confirms the privacy agreement, and fetches its update time for both the caller and PiaHandler.
 */
#include "Game/Rest/Pia/PiaApi.h"

#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Rest/ReplyResources.h"

namespace VEXO::Game {

// Bypasses GetResult and drops the task, so a failure cannot reach the caller.
void PiaApi::PutPiaAgreementConfirm() {
    Provider().PushPutAsync("/pia/agreement/confirm").Send().Forget();
}

Task<std::optional<std::string>> PiaApi::GetPiaAgreementUpdated() {
    const auto reply =
        co_await GetResult<Server::ExtendedBaseResponse>(Provider().SendGetAsync("/pia/agreement/updated_at"));
    const auto updatedAt = ResourceOf<std::string>(reply, Server::ResourceEnums::PiaAgreement);
    // Returning here keeps the handler's previous time when none was received.
    if (!updatedAt)
        co_return std::nullopt;
    Core::ServiceLocator::Get<PiaHandler>().SetUpdatedAgreementTime(*updatedAt);
    co_return *updatedAt;
}

} // namespace VEXO::Game
