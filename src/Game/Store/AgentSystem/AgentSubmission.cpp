/*
 * Turns the answer to a submission into a record or a popup, and works out from the player's
 * holdings what a submission did. A snapshot taken before sending is compared with what the stores
 * hold later, card by card, stack by stack and code by code. The comparison says something only
 * once a reload has brought the stores up to date, so the caller has to take the snapshot first
 * and ask again after each reload.
 */
#include "Game/Store/AgentSystem/AgentSubmission.h"

#include "Core/DataBroker/ResourceSerializer.h"
#include "Core/Store/StoreRegistry.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/AgentSystemPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Game {

using Core::ServiceLocator;
using PopupStrategy = Core::UI::PreviousPopupHandlingStrategy;

// The checks go from the outside in, since each needs what the one before it established: data,
// then a positive result, then an unchanged live version, then at least one record, then a body in
// it.
AgentSubmissionOutcome ReadAgentSubmission(const ApiResult<Server::ExtendedBaseResponse>& result,
                                           std::string_view source) {
    const auto refused = [source](const std::string& why, GenericInfoPopupConfig popup) {
        Loggers::DefaultLogger.LogError(fmt::format("{}: SubmitRequest {}", source, why));
        return AgentSubmissionOutcome{.Refusal = std::move(popup)};
    };
    if (!result.Data)
        return refused("response data is null", AgentMessagePopup(AgentSubmitErrorText));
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
        return refused("response has no resources", AgentMessagePopup(AgentUnreadableText));
    // The result is the first record, whatever its name.
    auto submitted =
        Core::ResourceSerializer::DeserializeResourceBody<Server::AgentSubmitResult>(response.Resources.front());
    if (!submitted)
        return refused("response's result has no body", AgentMessagePopup(AgentUnreadableText));
    return {.Submitted = std::move(submitted)};
}

AgentHoldings AgentHoldings::Now() {
    const auto& stores = ServiceLocator::Get<Core::Store::StoreRegistry>();
    AgentHoldings holdings;
    for (const auto& card : stores.GetState<PlayersState>().Cards())
        holdings.CardIds.insert(card->ServerPlayerId());
    for (const auto& item : stores.GetState<ItemsState>().ExpandedItems.Get()) {
        // Counts are added up, not assigned: two stacks of one item with 3 and 4 keep their own
        // entries in `Stacks` and give 7 in `Totals`.
        holdings.Stacks[item->Id()] += item->Count();
        holdings.Totals[item->ItemCode()] += item->Count();
    }
    return holdings;
}

std::vector<Ref<Server::Player>> AgentHoldings::Spent(const std::vector<Ref<Server::Player>>& cards) {
    // One snapshot serves the whole loop, so all cards are judged against the same moment.
    const AgentHoldings now = Now();
    std::vector<Ref<Server::Player>> spent;
    for (const auto& card : cards) {
        if (!now.CardIds.contains(card->Id))
            spent.push_back(card);
    }
    return spent;
}

bool AgentHoldings::IsAnyTaken(const std::vector<Server::AgentSubmitRequest::AgentItem>& items) const {
    const AgentHoldings now = Now();
    // A stack that is gone counts as 0, so a stack of 5 is taken both when it fell to 3 and when
    // it vanished. A stack that the snapshot does not know is passed over, as there is no earlier
    // count to compare with.
    return std::ranges::any_of(items, [&](const auto& item) {
        const auto then = Stacks.find(item.ItemId);
        const auto left = now.Stacks.find(item.ItemId);
        return then != Stacks.end() && (left == now.Stacks.end() ? 0 : left->second) < then->second;
    });
}

std::vector<Ref<PlayerExpanded>> AgentHoldings::NewCardsOf(const std::set<std::int64_t>& spids) const {
    std::vector<Ref<PlayerExpanded>> cards;
    for (const auto& card : ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<PlayersState>().Cards()) {
        // The spid alone would also match copies owned before; the card's own id tells the new
        // copy from those.
        if (spids.contains(card->SpId()) && !CardIds.contains(card->ServerPlayerId()))
            cards.push_back(card);
    }
    return cards;
}

bool AgentHoldings::HasAnyGrown(const std::set<std::int64_t>& codes) const {
    const AgentHoldings now = Now();
    // An item without an entry counts as 0, so the first copy ever received is growth from 0 to 1.
    // Totals are compared because a reward may land in a new stack.
    const auto countOf = [](const AgentHoldings& holdings, std::int64_t code) {
        const auto found = holdings.Totals.find(code);
        return found == holdings.Totals.end() ? 0 : found->second;
    };
    return std::ranges::any_of(codes, [&](std::int64_t code) { return countOf(now, code) > countOf(*this, code); });
}

GenericInfoPopupConfig AgentUnansweredPopup(std::string description) {
    auto popup = AgentMessagePopup(std::move(description));
    popup.PopupTitle = "$M_AGENT_SUBMIT_UNANSWERED_TITLE";
    return popup;
}

Task<> ShowErrorPopupAndReturnToAgentListScreen(GenericInfoPopupConfig popup) {
    auto& screens = ServiceLocator::Get<Core::UI::IScreenManager>();
    co_await screens.OpenPopup(std::move(popup), PopupStrategy::Keep, false);
    // The current screen leaves the history before the navigation, while it is still the current
    // one; the list then does not lead back to it.
    screens.RemoveCurrentFromHistory();
    screens.Navigate(ScreenNames::AgentSystemQuestListScreen, false, PopupStrategy::HideAndRemoveFromHistory, false);
}

} // namespace VEXO::Game
