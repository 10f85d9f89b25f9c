/*
 * Shows what a submitted request gave, choosing the title, animation and rewards by the category's
 * type and by success or failure. Start fills the inherited Rewards through one of the setup
 * methods, and Init then builds the carousel and the rows from it, so Rewards must be complete
 * before Init runs. After the last step of a chain, the proceed button runs the same path a second
 * time with the chain's own reward. Every way out ends in OnCloseButtonClicked, which returns to
 * the list of requests.
 */
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/AgentSystem/AgentResultAnimationPlayer.h"
#include "Game/UI/AgentSystem/AgentSystemResultItems.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Items/ResultScreenFrame.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

/// The place of the step done: the one the submission's result names, or the request's current one. The request moves
/// on with the next list, which may come before its result is shown, as after an answer that was lost.
int StepDone(const AgentSystemState& state, const AgentSummaryExpanded& summary) {
    // Steps count from zero. If step 1 of a three-step chain was submitted and the request has
    // already moved on to step 2, the result still names 1 and that is returned. A step of -1 or 3
    // lies outside the chain and gives way to the request's current step.
    if (const auto& submission = state.SubmissionData; submission && submission->AgentSubmitResult) {
        const std::int64_t step = submission->AgentSubmitResult->CurrentStep;
        if (step >= 0 && step < summary.StepsCount())
            return static_cast<int>(step);
    }
    return static_cast<int>(summary.CurrentStep());
}

/// The step whose result is shown: the step done, or the selected one when the server's step lies outside the steps.
Ref<Server::AgentSubRequest> FinishedStep(const AgentSystemState& state, const AgentSummaryExpanded& summary) {
    const int done = StepDone(state, summary);
    // Checked again because StepDone returns the request's current step without a range test. The
    // result is null if the selected id matches no step either, and callers then show an empty
    // list of rewards.
    if (done >= 0 && done < summary.StepsCount())
        return summary.SubRequests().at(static_cast<std::size_t>(done));
    const auto& steps = summary.SubRequests();
    const auto selected =
        std::ranges::find(steps, state.CurrentlySelectedSubRequestId.value_or(""), &Server::AgentSubRequest::Id);
    return selected == steps.end() ? nullptr : *selected;
}

/// The outcome of one submitted request: what it gave, or for a failed special request what came back, as cards and
/// rows; after a chain's last step, the chain's own reward as well.
class AgentSystemQuestResultScreen final : public AgentResultScreen {
    void Start() override {
        _closeButton->SetOnClick([this] { OnCloseButtonClicked(); });
        _proceedButton->SetOnClick([this] { OnProceedButtonClicked(); });
        Dispatch(AgentQuestRepeatRequestFinishedAction{false});
        Dispatch(AgentQuestRepeatRequestCheckFailedAction{});
        SetupAgentRewardView();
    }

    void OnAndroidBackButton() override { OnCloseButtonClicked(); }

    void SetupAgentRewardView() {
        const auto& state = GetState<AgentSystemState>();
        const auto summary = state.SelectedSummary();
        // Sets the defaults that the setup methods below change, so it must come before them. With
        // no selected request the method ends just after, and the close button is there to leave
        // by.
        _closeButton->SetActive(true);
        _subTitle->SetActive(true);
        _specialAgentFailText->SetActive(false);
        if (!summary)
            return;
        const auto& categories = state.CategoriesExpanded.Get();
        const auto category = std::ranges::find(categories, summary->Category(), &AgentCategoryExpanded::Id);
        // A category that is no longer in the store leaves the type empty: neither setup method
        // runs, and Init treats the result as a normal one.
        _categoryType = category == categories.end() ? std::nullopt : std::optional((*category)->Type());
        const auto step = FinishedStep(state, *summary);
        if (_categoryType == AgentCategoryType::Normal)
            SetupNormalAgentRewardView(state, *summary, step);
        else if (_categoryType == AgentCategoryType::Special)
            SetupSpecialAgentRewardView(state, *summary, step);
        ShowListHeader();
        Init();
    }

    std::vector<AgentRewardViewData> RewardsOf(const std::vector<Ref<Server::AgentRewardItem>>& rewards) const {
        return AgentSystemHandler::ConvertRewardItemsToRewardViewData(
            rewards, GetState<AgentSystemState>().RewardPlayers.Get(), GetState<StaticDataState>());
    }

    void SetupNormalAgentRewardView(const AgentSystemState& state, const AgentSummaryExpanded& summary,
                                    const Ref<Server::AgentSubRequest>& step) {
        _animationPlayer->PlayerNormalAgentAnimation();
        _subTitle->SetActive(false);
        Rewards = step ? RewardsOf(step->Reward) : std::vector<AgentRewardViewData>{};
        if (summary.StepsCount() > 1) {
            _title->SetKey("$M_AGENT_COMPLITE_SERIAL_TITLE", {StepDone(state, summary) + 1});
            // In a chain the way on is the proceed button, which leads to the chain's own reward
            // after the last step. The title counts from one, so step 1 is shown as 2.
            _closeButton->SetActive(false);
        } else if (state.IsAgentQuestRepeatable()) {
            const auto& submission = state.SubmissionData;
            // Counts the successful runs only: 10 requests with 3 failures give 7. Init hands the
            // same number to the rows, so it has to be set before Init.
            if (submission && submission->AgentSubmitResult->Count)
                _repeatCount =
                    submission->AgentSubmitResult->Count->Requests - submission->AgentSubmitResult->Count->Failures;
            _title->SetKey("$M_AGENT_GROWTH_UX_REPEAT_013", {_repeatCount});
        } else {
            _title->SetKey("$M_AGENT_COMPLITE_TITLE");
        }
    }

    void SetupSpecialAgentRewardView(const AgentSystemState& state, const AgentSummaryExpanded& summary,
                                     const Ref<Server::AgentSubRequest>& step) {
        const auto& submission = state.SubmissionData;
        // A missing submission counts as a failure.
        const bool success = submission && submission->AgentSubmitResult->Success;
        if (summary.Effect() == AgentEffectType::Default)
            _animationPlayer->PlaySpecialDefaultAgentAnimation(success);
        else
            _animationPlayer->PlayerSpecialIconTmAgentAnimation(success);
        // The table is chosen before the keys are set, as these keys are looked up in
        // LanguageString; SetupSerialReward switches the title to another table for its own key.
        _title->SetTable(LocalizationTables::LanguageString);
        _subTitle->SetTable(LocalizationTables::LanguageString);
        if (success) {
            _title->SetKey("$SPID_AGENT_RESULT_SUCCESS_TITLE");
            _subTitle->SetKey("$SPID_AGENT_RESULT_SUCCESS_DESC");
            Rewards = step ? RewardsOf(step->Reward) : std::vector<AgentRewardViewData>{};
            return;
        }
        _specialAgentFailText->SetActive(true);
        _specialAgentFailText->SetText(LocalizeKey("M_AGENT_SPECIAL_GACHA_REQUEST_FAIL"));
        _title->SetKey("$SPID_AGENT_RESULT_FAIL_TITLE");
        _subTitle->SetKey("$SPID_AGENT_RESULT_FAIL_TITLE_DESC");
        if (!submission)
            return;
        const auto& result = *submission->AgentSubmitResult;
        // A failed request can return some of the submitted items and players, which the handler
        // picks from the result and the materials kept with the submission. Returned items come
        // first, then players, then the consolation rewards, and the cards and rows follow that
        // order.
        const auto items = AgentSystemHandler::GetSpecialAgentRecoveredItems(result, submission->MaterialItems.Get());
        const auto players = AgentSystemHandler::GetSpecialAgentRecoveredPlayers(
            result, AgentSystemHandler::RetrieveExpandedPlayers(submission->MaterialPlayers.Get(),
                                                                *GetState<PlayersState>().ExpandedPlayers.Get()));
        const auto& consolations = result.Failurerewards;
        if (items.empty() && players.empty() && consolations.empty())
            return;
        Rewards.clear();
        for (const auto& item : items)
            AddItemReward(item->Itemcode.value_or(0), item->Itemcount.value_or(1));
        for (const auto& player : players)
            Rewards.push_back(AgentRewardViewData::Of(player));
        for (const auto& reward : consolations)
            AddItemReward(reward->Itemcode, reward->Count);
    }

    void Init() {
        const auto type = _categoryType.value_or(AgentCategoryType::Normal);
        // Both callbacks read Rewards by index when a card or row is filled in, not when they are
        // created here. Replacing Rewards therefore has to be followed by another Init, as
        // SetupSerialReward does.
        ShowCarousel<AgentSystemResultCarouselItem>(
            _cards,
            [this, type](AgentSystemResultCarouselItem& card, int index, auto onClicked, auto onSwipedLeft,
                         auto onSwipedRight) {
                card.SetData(index, Rewards.at(index), type, std::move(onClicked), std::move(onSwipedLeft),
                             std::move(onSwipedRight));
            },
            PreOpenAnimationController::Mode::Single, ItemType::ItemTypePlayerpack, true,
            CarouselShowAnimationType::None);
        ShowRows<AgentSystemResultPlayerRewardItem>([this](AgentSystemResultPlayerRewardItem& row, int index) {
            // The qualified name selects the base class's SetData, which takes the index and the
            // click handler; the reward itself is passed through Setup.
            row.ResultScreenScrollItem::SetData(index, [this](int clicked) { OnListClicked(clicked); });
            row.Setup(Rewards.at(index), _repeatCount);
        });
        // Selects the first card at the start; with no rewards there is no card 0 to select.
        if (!Rewards.empty())
            OnCarouselItemClicked(0);
    }

    void OnProceedButtonClicked() {
        const auto& state = GetState<AgentSystemState>();
        const auto summary = state.SelectedSummary();
        // True only on the last step of a real chain: with three steps, StepDone must be 2. The
        // flag lets the chain's reward appear once, so the next press closes the screen.
        if (summary && summary->StepsCount() == StepDone(state, *summary) + 1 && summary->StepsCount() > 1 &&
            !_isSerialReward) {
            _isSerialReward = true;
            SetupSerialReward(summary->Reward());
            return;
        }
        OnCloseButtonClicked();
    }

    void SetupSerialReward(const std::vector<Ref<Server::AgentRewardItem>>& rewards) {
        _title->SetTable(LocalizationTables::MLanguageString);
        _title->SetKey("$M_AGENT_COMPLITE_SERIAL_ENDTITLE");
        _animationPlayer->PlayerNormalAgentAnimation();
        _subTitle->SetActive(false);
        Rewards = RewardsOf(rewards);
        ShowListHeader();
        // The chain's reward is shown in the normal style whatever the category, so the type is
        // overwritten before Init reads it.
        _categoryType = AgentCategoryType::Normal;
        Init();
    }

    void OnCloseButtonClicked() {
        // The back key and both buttons can end up here, and the flag keeps a second press from
        // navigating twice.
        if (IsClosing)
            return;
        IsClosing = true;
        Dispatch(AgentSystemRewardScreenWasHiddenAction{});
        // Must come before Navigate, while this screen is still the current one; otherwise the
        // result would stay in the history and the back key could return to it.
        Screens().RemoveCurrentFromHistory();
        Navigate(ScreenNames::AgentSystemQuestListScreen);
    }

    Bound<LocalizedText> _specialAgentFailText{this, "specialAgentFailText"};

    std::optional<AgentCategoryType> _categoryType;
    bool _isSerialReward = false;
    // Stays 0 unless a repeatable request's result carries counts.
    std::int64_t _repeatCount = 0;
};

} // namespace

VEXO_SCREEN(AgentSystemQuestResultScreen)

} // namespace VEXO::Game::UI
