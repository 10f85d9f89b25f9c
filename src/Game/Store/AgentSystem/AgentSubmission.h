#pragma once

#include "Game/Navigation/GenericPopups.h"
#include "Game/Rest/Api.h"
#include "Server/AgentRecords.h"

#include <string_view>

namespace VEXO::Game {

/// What a submission's answer comes to: the submitted record, or the popup that tells the player why there is none.
struct AgentSubmissionOutcome {
    Ref<Server::AgentSubmitResult> Submitted;
    GenericInfoPopupConfig Refusal;
};

/// Reads the answer to a request's or an exchange's submission. A missing answer, a refusal, a changed live version and
/// an answer with no record each come back as a refusal, logged under `source`; a record that cannot be read throws.
AgentSubmissionOutcome ReadAgentSubmission(const ApiResult<Server::ExtendedBaseResponse>& result,
                                           std::string_view source);

/// Shows the popup, then leads back to the request list.
Task<> ShowErrorPopupAndReturnToAgentListScreen(GenericInfoPopupConfig popup);

} // namespace VEXO::Game
