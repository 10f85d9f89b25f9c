#pragma once

#include "Game/Navigation/GenericPopups.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Rest/Api.h"
#include "Server/AgentRecords.h"

#include <map>
#include <set>
#include <string_view>

namespace VEXO::Game {

/// What a submission's answer comes to: the submitted record, or the popup that tells the player why there is none.
struct AgentSubmissionOutcome {
    Ref<Server::AgentSubmitResult> Submitted;
    GenericInfoPopupConfig Refusal;
};

/// Reads the answer to a request's or an exchange's submission. A missing answer, a refusal, a changed live version and
/// an answer with no record or a record without a body each come back as a refusal, logged under `source`; a record
/// that cannot be read throws.
AgentSubmissionOutcome ReadAgentSubmission(const ApiResult<Server::ExtendedBaseResponse>& result,
                                           std::string_view source);

/// What the player held as a submission went out. A submission whose answer was lost shows in what the account's reload
/// brings back: the cards and items that it spent, or the rewards that it gave.
struct AgentHoldings {
    std::set<std::string> CardIds;
    /// Each stack's count, by its id.
    std::map<std::string, std::int64_t> Stacks;
    /// Each item's count over all of its stacks, by its code.
    std::map<std::int64_t, std::int64_t> Totals;

    /// What the stores hold now.
    static AgentHoldings Now();

    /// Of `cards` placed in a submission, those no longer held now.
    static std::vector<Ref<Server::Player>> Spent(const std::vector<Ref<Server::Player>>& cards);
    /// Of `items` placed in a submission, whether any stack holds fewer now.
    bool IsAnyTaken(const std::vector<Server::AgentSubmitRequest::AgentItem>& items) const;
    /// The cards held now and not then, of one of `spids`.
    std::vector<Ref<PlayerExpanded>> NewCardsOf(const std::set<std::int64_t>& spids) const;
    /// Whether more of one of these items is held now than then.
    bool HasAnyGrown(const std::set<std::int64_t>& codes) const;
};

/// The notice of a submission whose answer never came: whether it was carried out is being found out.
GenericInfoPopupConfig AgentUnansweredPopup(std::string description);

/// Shows the popup, then leads back to the request list.
Task<> ShowErrorPopupAndReturnToAgentListScreen(GenericInfoPopupConfig popup);

} // namespace VEXO::Game
