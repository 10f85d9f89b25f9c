/*
 * Shows one agent request at its currently selected step: time left, rewards, conditions, pin
 * state and whether the user may proceed. Store state drives it in one direction: Start subscribes
 * Render to AgentSystemState, and Render finds the selected summary and step, then hands them to
 * the helpers that fill the widgets. Clicking a step changes no widget directly; it dispatches a
 * selection action. Because the same widgets are filled again on each render, the helpers must
 * also hide or clear what the previous step left behind.
 */
#include "Core/UI/Slice.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/AgentSystemLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/AgentSystem/AgentInfoWidgets.h"
#include "Game/UI/AgentSystem/AgentMaterialCards.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/RankedFantasyManagerMode/Rewards/RewardItems.h"

namespace VEXO::Game::UI {
namespace {

/// What one request of a normal category asks and gives, step by step, before the user works on it.
class AgentSystemQuestInfoScreen final : public Core::UI::Slice {
    void Start() override {
        // The hint text is the same for every request, so it is set once here; RenderStepBar
        // decides whether its button is visible.
        _questCompletionHintRewardButton->SetUp(
            BaseHintData{.Description = Localize("$M_AGENT_REQUEST_SERIAL_REWARD_HELP")});
        SetUpAgentInfoControls(**_informationLinkButton, *_pinToggle, *_proceedButton);
        // This is the only subscription. Synchronized time, account and VIP state are read while
        // rendering, so a change in one of those alone does not trigger Render from here.
        Subscribe<AgentSystemState>(&AgentSystemQuestInfoScreen::Render);
    }

    void OnClose() override {
        Dispatch(AgentQuestInfoScreenClosedAction{});
        Slice::OnClose();
    }

    // Leaves the widgets as they are when no summary is selected or the selected id matches none
    // of its steps.
    void Render() {
        const auto& state = GetState<AgentSystemState>();
        const auto summary = state.SelectedSummary();
        if (!summary)
            return;
        const auto& steps = summary->SubRequests();
        const auto step =
            std::ranges::find(steps, state.CurrentlySelectedSubRequestId.value_or(""), &Server::AgentSubRequest::Id);
        if (step == steps.end())
            return;
        // Zero-based position, which RenderProceedButton compares with CurrentStep.
        const int stepIndex = static_cast<int>(step - steps.begin());
        // Read once and passed on, so the panel, the step countdown and the proceed check all use
        // the same instant.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();

        // Both dates are converted to UTC before subtracting, so differing time zones cannot skew
        // the remaining time.
        _agentInfoPanel->Setup(*summary, summary->EndDate().ToUniversalTime() - now.ToUniversalTime());
        _questRewardTitle->SetKey(steps.size() > 1 ? "$M_AGENT_REQUEST_SERIAL_REWARD_TITLE"
                                                   : "$M_AGENT_REQUEST_REWARD_TITLE");
        RenderStepBar(*summary, (*step)->Id, now);
        RenderConditions(**step);
        _rewards->Setup(*summary, **step, stepIndex);
        RenderProceedButton(*summary, stepIndex, now);

        // The cached pin value wins only if it was stored for this request; otherwise the
        // summary's own value counts, with a missing one shown as off. The toggle is set without
        // notification so that rendering is not taken for a user's click.
        const bool cached = state.CachedPinData && state.CachedPinData->PinRequestId == summary->Id();
        _pinToggle->SetIsOnWithoutNotify(cached ? state.CachedPinData->IsPinned : summary->Pin().value_or(false));
    }

    // A request with a single step has no progress to show, so both the bar and the serial reward
    // hint are hidden. With three steps and CurrentStep 1, index 0 is completed, index 1 is
    // available and index 2 is neither. Selection is independent of this, so any step can be the
    // highlighted one.
    void RenderStepBar(const AgentSummaryExpanded& summary, const std::string& selectedId, DateTime now) const {
        const auto& steps = summary.SubRequests();
        _agentInfoStepBar->GetNode().SetActive(steps.size() > 1);
        _questCompletionHintRewardButton->GetNode().SetActive(steps.size() > 1);
        if (steps.size() < 2)
            return;
        std::vector<AgentInfoStepBar::Step> bar;
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const auto position = static_cast<std::int64_t>(index);
            std::optional<TimeSpan> left;
            // Only the current step can carry a countdown, and only if the summary has a reset
            // time; the others keep an empty value.
            if (position == summary.CurrentStep() && summary.ResetAt())
                left = summary.ResetAt()->ToUniversalTime() - now.ToUniversalTime();
            // The click handler captures a copy of the id, since it runs after this loop and its
            // references are gone.
            bar.push_back(
                {.IsCompleted = position < summary.CurrentStep(),
                 .IsAvailable = position == summary.CurrentStep(),
                 .IsSelected = steps[index]->Id == selectedId,
                 .OnClick = [id = steps[index]->Id] { Dispatch(AgentSystemSummarySubRequestSelectedAction{id}); },
                 .TimeRemaining = left});
        }
        _agentInfoStepBar->Setup(bar);
    }

    // Chooses between text rows and empty material cards for the step. Cards are hidden first and
    // switched on again only by the branch that fills them.
    void RenderConditions(const Server::AgentSubRequest& step) const {
        _materialCards->GetNode().SetActive(false);
        _conditions->Clear();
        // An absent list counts as zero, just like an empty one.
        const auto count = [](const auto& list) {
            return list ? static_cast<std::int64_t>(list->size()) : std::int64_t{0};
        };
        if (step.TeamCondition && !step.TeamCondition->empty()) {
            std::vector<AgentConditionList::Row> rows;
            // The count is that of the whole player list, not of the single condition: two team
            // conditions with five player conditions give two rows, each with 5.
            for (const auto& condition : *step.TeamCondition)
                rows.push_back({AgentSystemLocalization::GetTeamHeaderAndCondition(*condition),
                                AgentSystemMaterialType::Player, count(step.PlayerCondition)});
            _conditions->Setup("$M_AGENT_REQUEST_PLAYER_CONDITION_TITLE", rows);
        }
        const bool coachTotals = step.CoachTotalCondition && !step.CoachTotalCondition->empty();
        const bool recruiterTotals = step.RecruiterTotalCondition && !step.RecruiterTotalCondition->empty();
        if (coachTotals) {
            std::vector<AgentConditionList::Row> rows;
            for (const auto& condition : *step.CoachTotalCondition)
                rows.push_back({AgentSystemLocalization::GetCoachTotalStrings(*condition),
                                AgentSystemMaterialType::Coach, count(step.CoachCondition)});
            _conditions->Setup("$M_AGENT_REQUEST_COACH_NAME", rows);
        }
        // The second list is not cleared at the top, so the else branch must do it, or recruiter
        // rows of an earlier step would remain.
        if (recruiterTotals) {
            std::vector<AgentConditionList::Row> rows;
            for (const auto& condition : *step.RecruiterTotalCondition)
                rows.push_back({AgentSystemLocalization::GetRecruiterTotalStrings(*condition),
                                AgentSystemMaterialType::Coach, count(step.RecruiterCondition)});
            _conditions2->Setup("$M_AGENT_REQUEST_HEADHUNTER_NAME", rows);
        } else {
            _conditions2->Clear();
        }
        // Coach or recruiter totals replace the cards. Team conditions do not return here, so
        // their rows can appear together with player cards.
        if (coachTotals || recruiterTotals)
            return;
        const auto nonEmpty = [](const auto& list) { return list && !list->empty(); };
        // Items and players take precedence: if a step also lists coaches or recruiters, those get
        // no cards.
        if (nonEmpty(step.ItemCondition) || nonEmpty(step.PlayerCondition)) {
            _materialCards->GetNode().SetActive(true);
            _materialCards->SetupEmptyMaterialCardsForPlayersAndItems(step.ItemCondition, step.PlayerCondition);
        } else if (nonEmpty(step.CoachCondition) || nonEmpty(step.RecruiterCondition)) {
            _materialCards->GetNode().SetActive(true);
            _materialCards->SetupEmptyMaterialCardsForCoachesAndRecruiters(step.CoachCondition,
                                                                           step.RecruiterCondition);
        }
    }

    // Without an account the agent state cannot be evaluated, so the button keeps its previous
    // look.
    void RenderProceedButton(const AgentSummaryExpanded& summary, int stepIndex, DateTime now) const {
        const auto& accounts = GetState<AccountState>();
        if (!accounts.Account.Get()) {
            Loggers::DefaultLogger.LogError("At this point Account should not be null!");
            return;
        }
        // With CurrentStep 1, viewing index 0 or 2 disables the button whatever the agent state,
        // which is then not even queried.
        const bool enabled = stepIndex == summary.CurrentStep() &&
                             AgentSystemHandler::GetAgentState(summary.AgentSummary(), now,
                                                               AgentAccountOf(accounts, GetState<VipSystemState>())) ==
                                 AgentSummaryState::Enabled;
        _proceedButton->SetInteractable(enabled);
        _proceedButtonText->SetKey(enabled ? "$M_AGENT_REQUEST_NEXT" : "$M_AGENT_REQUEST_PLAYERCONDITIONDETAIL");
        _proceedButtonArrowNext->SetActive(enabled);
    }

    Bound<LinkButton> _informationLinkButton{this, "informationLinkButton"};
    Bound<Button> _proceedButton{this, "proceedButton"};
    Bound<LocalizedText> _proceedButtonText{this, "proceedButtonText"};
    Bound<Node> _proceedButtonArrowNext{this, "proceedButtonArrowNext"};
    Bound<Toggle> _pinToggle{this, "pinToggle"};
    Bound<AgentInfoPanel> _agentInfoPanel{this, "agentInfoPanel"};
    Bound<AgentInfoStepBar> _agentInfoStepBar{this, "agentInfoStepBar"};
    Bound<AgentMaterialCardsListView> _materialCards{this, "materialCards"};
    // Used for both team rows and coach total rows; recruiter totals have the second list to
    // themselves.
    Bound<AgentConditionList> _conditions{this, "conditions"};
    Bound<AgentConditionList> _conditions2{this, "conditions2"};
    Bound<AgentInfoRewards> _rewards{this, "rewards"};
    Bound<LocalizedText> _questRewardTitle{this, "questRewardTitle"};
    Bound<HintOnButtonClick> _questCompletionHintRewardButton{this, "questCompletionHintRewardButton"};
};
VEXO_SCREEN(AgentSystemQuestInfoScreen)

} // namespace
} // namespace VEXO::Game::UI
