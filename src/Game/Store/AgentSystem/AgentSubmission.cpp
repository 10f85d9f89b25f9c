#include "Game/Store/AgentSystem/AgentSubmission.h"

#include "Core/DataBroker/ResourceSerializer.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/AgentSystemPopups.h"
#include "Game/Navigation/ScreenNames.h"

#include <fmt/format.h>

namespace VEXO::Game {

using Core::ServiceLocator;
using PopupStrategy = Core::UI::PreviousPopupHandlingStrategy;

AgentSubmissionOutcome ReadAgentSubmission(const ApiResult<Server::ExtendedBaseResponse>& result,
                                           std::string_view source) {
    const auto refused = [source](const std::string& why, GenericInfoPopupConfig popup) {
        Loggers::DefaultLogger.LogError(fmt::format("{}: SubmitRequest {}", source, why));
        return AgentSubmissionOutcome{.Refusal = std::move(popup)};
    };
    if (!result.Data)
        return refused("response data is null", AgentMessagePopup(AgentPopupTitle));
    const auto& response = *result.Data;
    if (!response.Result) {
        return refused("failed with reason " + response.Reason,
                       AgentMessagePopup(AgentSystemHandler::SubmitFailureDescription(response.Reason)));
    }
    // A changed live version is no fault of the client's, so it is only told.
    if (AgentSystemHandler::CheckResponseLpUpdated(&response.Resources)) {
        const auto text = ServiceLocator::Get<Localization>().GetStringFromTable(
            LocalizationTables::LanguageString, "AGENT_REQUEST_POPUP_DESC_LIVEPERFORMANCE");
        return {.Refusal = AgentMessagePopup(text.value_or(""))};
    }
    if (response.Resources.empty())
        return refused("response has no resources", AgentMessagePopup(AgentPopupTitle));
    // The result is the first record, whatever its name.
    return {.Submitted = Core::ResourceSerializer::DeserializeResourceBody<Server::AgentSubmitResult>(
                response.Resources.front())};
}

Task<> ShowErrorPopupAndReturnToAgentListScreen(GenericInfoPopupConfig popup) {
    auto& screens = ServiceLocator::Get<Core::UI::IScreenManager>();
    co_await screens.OpenPopup(std::move(popup), PopupStrategy::Keep, false);
    screens.RemoveCurrentFromHistory();
    screens.Navigate(ScreenNames::AgentSystemQuestListScreen, false, PopupStrategy::HideAndRemoveFromHistory, false);
}

} // namespace VEXO::Game
