/*
 * Lets the user fill the slots of a request's step with items, players and coaches, and submits
 * the step. A change of the agent state runs Render, which finds the selected step, copies the
 * chosen materials into members, has LayOut fill the panels and cards, and sets up the proceed
 * button. Taps on cards go the other way: they open a popup or dispatch an action, and the choice
 * returns through the state. The tap handlers read the members that the last Render left behind. A
 * step that is not current gets inert cards and a button that leads back.
 */
#include "Core/UI/IInputProvider.h"
#include "Core/UI/Slice.h"
#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Localization/AgentSystemLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/AgentMaterialPopups.h"
#include "Game/Navigation/AgentSystemPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/AgentSystem/AgentConditionWidgets.h"
#include "Game/UI/AgentSystem/AgentMaterialCards.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

using Kind = AgentSystemMaterialType;

// An absent list and an empty one give the same answer, so after a true result the optional can be
// dereferenced and its first element read.
template <class List>
bool NonEmpty(const std::optional<List>& list) {
    return list && !list->empty();
}

// An absent list counts as 0, so the slot counters need no check of their own.
template <class List>
int CountOf(const std::optional<List>& list) {
    return list ? static_cast<int>(list->size()) : 0;
}

/// One panel of condition rows, each with its progress marker.
class AgentConditionPanel final : public Core::UI::ComponentEx {
public:
    const std::vector<Handle<AgentSystemConditionItem>>& Rows() const { return *_rows; }
    const std::vector<Handle<AgentSystemConditionProgress>>& Progresses() const { return *_progresses; }
    // The fill methods turn markers on one by one and do not turn off those they skip. LayOut
    // therefore calls this on all five panels first, or a marker from an earlier layout would stay
    // visible.
    void HideProgresses() const {
        for (const auto& progress : *_progresses)
            progress->SetActive(false);
    }

private:
    Bound<std::vector<AgentSystemConditionItem>> _rows{this, "rows"};
    Bound<std::vector<AgentSystemConditionProgress>> _progresses{this, "progresses"};
};
VEXO_COMPONENT(AgentConditionPanel)

/// The screen on which the user fills the slots of a request's step and sends it.
class AgentSystemQuestConditionProgressionScreen final : public Core::UI::Slice {
    void Start() override {
        _teamConditionPanel->SetActive(false);
        _teamTmConditionPanel->SetActive(false);
        _coachConditionPanel->SetActive(false);
        _headhunterConditionPanel->SetActive(false);
        _fullCondition->SetActive(false);
        // No layout has chosen a panel yet at this point, so this call relies on the fallback in
        // ActivePanel.
        ShowPanel(false);
        _conditionButton->SetOnClick([this] { ShowPanel(!_isConditionPanel); });
        Subscribe<AgentSystemState>(&AgentSystemQuestConditionProgressionScreen::Render);
        // Limited to one group of the state and kept apart from Render: it touches nothing but the
        // lock against a second send.
        Subscribe<AgentSystemState>(&AgentSystemQuestConditionProgressionScreen::OnRepeatRunChanged,
                                    AgentSystemState::MultiRequestEndGroup);
    }

    /// A send that started no repetition leaves the user here, free to send again.
    void OnRepeatRunChanged() {
        if (!GetState<AgentSystemState>().IsRepeatRequestInProgress.Get())
            _alreadyDispatched = false;
    }

    // While this flag is up, Render returns at once and going back is ignored, so a screen that is
    // shown again would stay frozen unless it is lowered here.
    void OnShow() override { _backButtonClicked = false; }

    void OnAndroidBackButton() override { NavigateBackToInfo(); }

    void Update() override {
        if (!_isConditionPanel || !_inputProvider->IsPointerPressed())
            return;
        // A press beside the open panel and its button closes it.
        if (!_inputProvider->IsPointerOverRect(ActivePanel()) && !_inputProvider->IsPointerOverRect(*_conditionButton))
            ShowPanel(false);
    }

    // Until LayOut has picked a panel there is none to return, and the team panel stands in, so
    // callers can rely on getting a node.
    Node ActivePanel() const { return _activePanel ? *_activePanel : _teamConditionPanel->GetNode(); }

    void ShowPanel(bool open) {
        _isConditionPanel = open;
        _arrowUp->SetActive(open);
        _arrowDown->SetActive(!open);
        _panelParent->SetActive(open);
        // Goes through all five panels, not just the active one, so that a panel which was active
        // before a new layout gets hidden.
        for (const Node& panel :
             {_teamConditionPanel->GetNode(), _teamTmConditionPanel->GetNode(), _coachConditionPanel->GetNode(),
              _headhunterConditionPanel->GetNode(), _fullCondition->GetNode()})
            panel.SetActive(open && panel == ActivePanel());
    }

    void Render() {
        // Going back dispatches a selection, which changes the state this method listens to.
        // Without this check the screen would lay itself out again while it is being left.
        if (_backButtonClicked)
            return;
        // Cleared before the early returns below, so that a render which finds no request or no
        // step does not leave a button that still acts on the earlier one.
        _proceedButton->ClearOnClick();
        const auto& state = GetState<AgentSystemState>();
        const auto summary = state.SelectedSummary();
        if (!summary)
            return;
        const auto& steps = summary->SubRequests();
        const auto found =
            std::ranges::find(steps, state.CurrentlySelectedSubRequestId.value_or(""), &Server::AgentSubRequest::Id);
        if (found == steps.end())
            return;
        const auto& step = **found;
        const auto stepIndex = static_cast<std::int64_t>(found - steps.begin());
        // Each of the three may be empty when nothing has been chosen for this request yet, so
        // later uses test them first. They are kept as members because the tap handlers and Send
        // read them after this method has ended.
        _selectedItems = state.MaterialItems.ValueOr(summary->Id());
        _selectedPlayers = state.MaterialPlayers.ValueOr(summary->Id());
        _selectedCoaches = state.MaterialCoaches.ValueOr(summary->Id());
        // A coach taken out of its slot is offered again.
        _coachCardDict.EraseIf(
            [this](int slot, const auto&) { return !_selectedCoaches || !_selectedCoaches->contains(slot); });
        // The state stores the chosen players by slot and id; this turns them into the player
        // objects that the cards and the team condition check work on.
        _selectedExpandedPlayers = AgentSystemHandler::RetrieveExpandedPlayers(
            _selectedPlayers.Get(), *GetState<PlayersState>().ExpandedPlayers.Get());
        // The step at `CurrentStep` may lie outside the steps: then no step is current.
        _isActiveStep = stepIndex == summary->CurrentStep();

        // The request's own category, whichever tab is open.
        const auto& categories = state.CategoriesExpanded.Get();
        const auto category = std::ranges::find(categories, summary->Category(), &AgentCategoryExpanded::Id);
        // A request whose category is not in the list leaves this empty. The comparison below is
        // then false, and the request is laid out with the normal team panel.
        _openedCategoryType = category != categories.end() ? std::optional((*category)->Type()) : std::nullopt;
        _isTmCategory = _openedCategoryType == AgentCategoryType::Special;
        _runningLine->SetActive(_isTmCategory);
        if (_isTmCategory)
            _runningLineText->SetKey("$M_AGENT_TOOLTIP_SPECIAL", {summary->Title()});

        // Both must hold: an enabled request still shows its other steps as not current, and the
        // right step of a request in another state cannot be sent either.
        const bool isCurrent = summary->State() == AgentSummaryState::Enabled && _isActiveStep;
        LayOut(*summary, step, isCurrent);

        // A kind of material the step does not ask for counts as filled. Otherwise the number of
        // chosen slots must equal the number of conditions: with 3 item conditions and 2 chosen
        // items, 2 == 3 fails and the step cannot be sent, while an empty list with nothing chosen
        // passes as 0 == 0.
        const auto filled = [](const auto& list, const auto& chosen) {
            return !list || static_cast<std::size_t>(chosen ? chosen->size() : 0) == list->size();
        };
        const bool allFilled = filled(step.ItemCondition, _selectedItems) &&
                               filled(step.PlayerCondition, _selectedPlayers) &&
                               filled(step.CoachCondition, _selectedCoaches);
        if (isCurrent) {
            const auto repeat = AgentSystemHandler::GetRepeatInfo(step, _selectedItems.Get());
            const bool repeatable = state.IsAgentQuestRepeatable();
            if (repeatable) {
                // The shortage is announced only once an item has been chosen; with empty slots
                // the line stays hidden, whatever the repeat information says.
                const bool shortOfItems = _selectedItems && !_selectedItems->empty() && repeat.QuantityShort > 0;
                _insufficientQuantityText->GetNode().SetActive(shortOfItems);
                if (shortOfItems) {
                    _insufficientQuantityText->SetKey(
                        "$M_AGENT_GROWTH_UX_REPEAT_012",
                        {ItemsHandler::GetItemName(GetState<StaticDataState>(), std::to_string(repeat.ShortItemCode)),
                         repeat.QuantityShort});
                }
                // After a send the label keeps the repeat count that was sent, although the
                // quantities may change under it. OnRepeatRunChanged lifts the lock, and the next
                // render writes the count anew.
                if (!_alreadyDispatched)
                    _proceedButtonText->SetKey("$M_AGENT_GROWTH_UX_REPEAT_011", {repeat.RepeatCount});
            } else {
                _proceedButtonText->SetKey("$M_AGENT_REQUEST_CONFIRM");
            }
            _proceedButton->SetOnClick([this] { Send().Forget(); });
            // `_isTeamConditionSatisfied` is read only when the step has team conditions. In that
            // case FillTeamRows has just run within LayOut, so the value belongs to this step and
            // not to an earlier one.
            const bool teamMet = !NonEmpty(step.TeamCondition) || _isTeamConditionSatisfied;
            // A repeatable request has one more hurdle than the others: the chosen quantities must
            // match as well.
            const bool sendable = allFilled && teamMet && (!repeatable || repeat.QuantitiesMatch);
            _proceedButton->SetInteractable(sendable);
            GetNode().Set("proceedTone", std::string(sendable ? "active" : "inactive"));
        } else {
            _insufficientQuantityText->GetNode().SetActive(false);
            _proceedButtonText->SetKey("$M_AGENT_REQUEST_CONFIRM");
            // For a step that is not current the same button becomes a way back, and it stays
            // clear of Send.
            _proceedButton->SetOnClick([this] { NavigateBackToInfo(); });
            GetNode().Set("proceedTone", std::string("notCurrent"));
        }
        _backScreenText->SetText(summary->Title());
    }

    // Fills the panels and the card list for the step and picks the panel that the condition
    // button opens. The choices are made in rising priority: team panel first, then coach, then
    // headhunter, then the full panel, each later one replacing the title and the active panel set
    // before it. Moving these blocks would change which panel wins.
    void LayOut(const AgentSummaryExpanded& summary, const Server::AgentSubRequest& step, bool isCurrent) {
        _conditionTitleText->SetKey("$M_AGENT_REQUEST_PLAYER_CONDITION_TITLE");
        _activePanel = _isTmCategory ? _teamTmConditionPanel->GetNode() : _teamConditionPanel->GetNode();
        for (const auto& panel : {*_teamConditionPanel, *_teamTmConditionPanel, *_coachConditionPanel,
                                  *_headhunterConditionPanel, *_fullCondition})
            panel->HideProgresses();
        // Item or player conditions alone are enough to fill the team rows, which then show their
        // default texts.
        if (NonEmpty(step.ItemCondition) || NonEmpty(step.PlayerCondition) || NonEmpty(step.TeamCondition))
            FillTeamRows(step, summary.StepsCount() > 1);
        if (NonEmpty(step.CoachTotalCondition)) {
            FillCoachTotalRows(step);
            _conditionTitleText->SetKey("$M_AGENT_REQUEST_COACH_NAME");
            _activePanel = _coachConditionPanel->GetNode();
        }
        if (NonEmpty(step.RecruiterTotalCondition)) {
            FillHeadhunterRows(step);
            _conditionTitleText->SetKey("$M_AGENT_REQUEST_HEADHUNTER_NAME");
            _activePanel = _headhunterConditionPanel->GetNode();
        }
        // A step that is not current still gets its cards and callbacks, but each callback does
        // nothing. The flag is captured by value, so a card keeps the behaviour of the layout that
        // set it up.
        const bool noOp = !isCurrent;
        const bool denyButtons = GetState<AgentSystemState>().AreDenyButtonsDisplayedOnMaterialCards;
        const auto hold =
            noOp ? std::function<void()>([] {})
                 : std::function<void()>([] { Dispatch(AgentMaterialCardsDenyButtonShowRequestedAction{}); });
        // The request's id is captured here, so a material is taken out of the request this card
        // was laid out for, even if another one is selected by the time of the tap.
        const auto deny = [noOp, id = summary.Id()](AgentSystemMaterialType kind, int index) {
            if (!noOp)
                Dispatch(
                    AgentMaterialDeselectedAction{.AgentSummaryId = id, .MaterialType = kind, .ConditionIndex = index});
        };
        if (NonEmpty(step.ItemCondition) || NonEmpty(step.PlayerCondition)) {
            // Kept as a member because ChooseItem later hands the same list to its popup and
            // searches it for the stored item.
            _materialItems = MaterialItemsOf(step);
            const auto& players = *GetState<PlayersState>().ExpandedPlayers.Get();
            _materialCardsListView->SetupMaterialCardsForItemsAndPlayers({
                .ItemConditions = step.ItemCondition ? &*step.ItemCondition : nullptr,
                .PlayerConditions = step.PlayerCondition ? &*step.PlayerCondition : nullptr,
                .SelectedItems = _selectedItems.Get(),
                .SelectedPlayers = _selectedExpandedPlayers ? &*_selectedExpandedPlayers : nullptr,
                .Items = _materialItems,
                .Players = &players,
                .DisplayDenyButtons = denyButtons,
                .CategoryType = _openedCategoryType.value_or(AgentCategoryType::Normal),
                .OnItemTap =
                    [this, noOp](int index) {
                        if (!noOp)
                            ChooseItem(index).Forget();
                    },
                .OnPlayerTap =
                    [this, noOp](const Ref<Server::RequestPlayerCondition>& condition, int index) {
                        if (!noOp)
                            ChoosePlayer(condition, index);
                    },
                .OnHold = hold,
                .OnDeny = deny,
            });
        }
        if (NonEmpty(step.CoachCondition) || NonEmpty(step.RecruiterCondition)) {
            // The full panel needs both lists present and either both filled or both empty. Two
            // coach totals with one recruiter total open it, and so do two empty lists, which get
            // default rows. With two coach totals and an empty recruiter list the coach panel
            // chosen above stays.
            const bool bothPresent = step.CoachTotalCondition && step.RecruiterTotalCondition;
            if (bothPresent && NonEmpty(step.CoachTotalCondition) == NonEmpty(step.RecruiterTotalCondition))
                FillFullPanel(step);
            // Rebuilt on each such layout, so that a coach who has left the reserve can no longer
            // be looked up by id.
            _trainers.clear();
            if (const auto& reserve = GetState<TrainingCoachState>().ReserveTrainers) {
                for (const auto& trainer : *reserve)
                    _trainers[trainer->Id] = trainer;
            }
            // The trainers are passed as null while the reserve has not been loaded, which lets
            // the list tell that apart from a reserve that is loaded but empty.
            _materialCardsListView->SetupMaterialCardsForCoachesAndRecruiters({
                .CoachConditions = step.CoachCondition ? &*step.CoachCondition : nullptr,
                .RecruiterConditions = step.RecruiterCondition ? &*step.RecruiterCondition : nullptr,
                .SelectedCoaches = _selectedCoaches.Get(),
                .Trainers = GetState<TrainingCoachState>().ReserveTrainers ? &_trainers : nullptr,
                .DisplayDenyButtons = denyButtons,
                .OnCoachTap =
                    [this, noOp](const std::vector<Ref<Server::RequestCoachAttribute>>& attributes, int index) {
                        if (!noOp)
                            ChooseCoach(attributes, index).Forget();
                    },
                .OnHold = hold,
                .OnDeny = deny,
            });
        }
        // The counters are set only for a step that carries all four lists, even if some are
        // empty. Recruiter slots have no selection on this screen, so their filled count is a
        // constant 0.
        if (step.ItemCondition && step.PlayerCondition && step.CoachCondition && step.RecruiterCondition) {
            _conditions->SetUpCountContainers(
                {_selectedItems ? static_cast<int>(_selectedItems->size()) : 0, CountOf(step.ItemCondition)},
                {_selectedCoaches ? static_cast<int>(_selectedCoaches->size()) : 0, CountOf(step.CoachCondition)},
                {_selectedPlayers ? static_cast<int>(_selectedPlayers->size()) : 0, CountOf(step.PlayerCondition)},
                {0, CountOf(step.RecruiterCondition)});
        }
        // Applies the open or closed state once more, since the active panel may have changed
        // above. An open panel is thereby swapped for the new one without the user having to
        // reopen it.
        ShowPanel(_isConditionPanel);
    }

    // Shows the step's own team conditions first and fills the remaining rows with default texts
    // for the types that no condition has used. It also decides whether the team conditions are
    // met, which Render reads for the proceed button.
    void FillTeamRows(const Server::AgentSubRequest& step, bool multiStep) {
        const auto table = AgentSystemHandler::GetTeamConditionCheckTable(
            step.TeamCondition ? &*step.TeamCondition : nullptr,
            _selectedExpandedPlayers ? &*_selectedExpandedPlayers : nullptr);
        // Every team condition must be met; a step without them has nothing to meet.
        _isTeamConditionSatisfied = std::ranges::all_of(table, [](const auto& entry) { return entry.second.IsMet; });
        const auto& panel = _isTmCategory ? *_teamTmConditionPanel : *_teamConditionPanel;
        const auto& defaults = _isTmCategory ? AgentSystemLocalization::SpecialAgentTeamConditionHeadersLocKeys()
                                             : AgentSystemLocalization::TeamConditionHeadersLocKeys();
        // The types still free for a default row. A type leaves the pool once a condition or a
        // default has shown it, so it does not appear twice.
        std::vector<std::int64_t> pool;
        for (const auto& [type, key] : defaults)
            pool.push_back(type);
        // Taken before the pool shrinks, because it fixes how many rows are visible. With 4
        // default types, 6 rows and 1 condition of one of those types, row 0 shows the condition,
        // rows 1 to 3 show the other three types, and rows 4 and 5 are hidden.
        const std::size_t size = pool.size();
        const auto& conditions = step.TeamCondition.value_or(std::vector<Ref<Server::RequestTeamCondition>>{});
        std::size_t next = 0;
        for (std::size_t index = 0; index < panel->Rows().size(); ++index) {
            const auto& row = panel->Rows()[index];
            // A panel may have fewer markers than rows; the rows beyond the last marker go without
            // one.
            const auto progress = index < panel->Progresses().size() ? panel->Progresses()[index] : nullptr;
            if (index >= size) {
                row->SetActive(false);
                continue;
            }
            row->SetActive(true);
            if (next < conditions.size()) {
                const auto& condition = *conditions[next++];
                const auto texts = AgentSystemLocalization::GetTeamHeaderAndCondition(condition);
                const auto type = static_cast<AgentRequestTeamConditionType>(condition.Type);
                const auto check = table.find(type);
                bool reached = false;
                // A condition type that the check table does not cover is still shown, but without
                // a running total, and its marker counts as not reached.
                if (check != table.end()) {
                    row->Setup(texts.Header, texts.Condition, Kind::Player, check->second.Total);
                    row->IsReached = reached = check->second.IsMet;
                    row->UpdateColor();
                } else {
                    row->Setup(texts.Header, texts.Condition, Kind::Player, std::nullopt);
                }
                if (progress) {
                    // In a request with a single step the marker stays unset even when the
                    // condition is met; it marks progress only where there are several steps.
                    progress->SetProgress(multiStep && reached);
                    progress->SetActive(true);
                }
                std::erase(pool, condition.Type);
            } else if (!pool.empty()) {
                // Defaults are taken from the front, so they keep the order of the localisation
                // table.
                const auto texts = AgentSystemLocalization::GetDefaultTeamHeaderAndCondition(pool.front());
                row->Setup(texts.Header, texts.Condition, Kind::Player, std::nullopt);
                if (progress) {
                    progress->SetProgress(false);
                    progress->SetActive(true);
                }
                pool.erase(pool.begin());
            }
        }
    }

    // The chosen coaches as trainer objects, in slot order. An id that is not in `_trainers` is
    // left out, so the result may be shorter than the selection, and positions in it do not stand
    // for slots.
    std::vector<Ref<Server::Trainer>> ChosenCoaches() const {
        std::vector<Ref<Server::Trainer>> chosen;
        if (!_selectedCoaches)
            return chosen;
        for (const auto& [slot, id] : *_selectedCoaches) {
            if (const auto trainer = _trainers.ValueOr(id))
                chosen.push_back(trainer);
        }
        return chosen;
    }

    // The caller must have made sure that the step has coach totals, because the optional is
    // dereferenced unchecked. Rows beyond the totals are hidden, and totals beyond the panel's
    // rows are not shown.
    void FillCoachTotalRows(const Server::AgentSubRequest& step) {
        _coachTotalRows.clear();
        const auto& totals = *step.CoachTotalCondition;
        const auto chosen = ChosenCoaches();
        for (std::size_t index = 0; index < _coachConditionPanel->Rows().size(); ++index) {
            const auto& row = _coachConditionPanel->Rows()[index];
            row->SetActive(index < totals.size());
            if (index >= totals.size())
                continue;
            const auto texts = AgentSystemLocalization::GetCoachTotalStrings(*totals[index]);
            const auto check = AgentSystemHandler::CheckTotalCoachCondition(&chosen, *totals[index], CoachTraitTypes());
            row->ConditionIndex = static_cast<int>(index);
            row->Setup(texts.Header, texts.Condition, Kind::Coach, check.Total);
            row->IsReached = check.IsMet;
            row->UpdateColor();
            // Keeps each total beside the row that shows it, so that ChooseCoach can update the
            // row without laying out the panel again.
            _coachTotalRows.emplace_back(totals[index], row);
            if (index < _coachConditionPanel->Progresses().size()) {
                _coachConditionPanel->Progresses()[index]->SetProgress(check.IsMet);
                _coachConditionPanel->Progresses()[index]->SetActive(true);
            }
        }
    }

    // As with the coach totals, the list must be present. No check is made against a selection;
    // the rows carry only texts and a count.
    void FillHeadhunterRows(const Server::AgentSubRequest& step) const {
        const auto& totals = *step.RecruiterTotalCondition;
        for (std::size_t index = 0; index < _headhunterConditionPanel->Rows().size(); ++index) {
            const auto& row = _headhunterConditionPanel->Rows()[index];
            row->SetActive(index < totals.size());
            if (index < totals.size()) {
                const auto texts = AgentSystemLocalization::GetRecruiterTotalStrings(*totals[index]);
                // The number here is how many recruiter slots the step has, the same for each row,
                // and not a count of filled ones.
                row->Setup(texts.Header, texts.Condition, Kind::Coach, CountOf(step.RecruiterCondition));
            }
        }
    }

    // Shows coach and recruiter conditions together in one panel. It takes over the title and the
    // active panel from the blocks that ran before it in LayOut, and rebuilds `_coachTotalRows` so
    // that the pairs point to this panel's rows and no longer to those of the coach panel.
    void FillFullPanel(const Server::AgentSubRequest& step) {
        const auto& rows = _fullCondition->Rows();
        for (const auto& row : rows)
            row->SetActive(false);
        _conditionTitleText->SetKey("$M_AGENT_REQUEST_TEAM_CONDITION_TITLE");
        _activePanel = _fullCondition->GetNode();
        _coachTotalRows.clear();
        // An index beyond the panel's rows is ignored, so callers need not check how many rows
        // there are.
        const auto show = [&](std::size_t index, const AgentSystemLocalization::HeaderAndCondition& texts,
                              AgentSystemMaterialType kind) {
            if (index >= rows.size())
                return;
            rows[index]->SetActive(true);
            rows[index]->ConditionIndex = static_cast<int>(index);
            rows[index]->Setup(texts.Header, texts.Condition, kind, 0);
        };
        // Index of the last row taken by a coach total. With two coach totals they fill rows 0 and
        // 1, `last` ends at 1, and the recruiter total goes to row 2. Only the first recruiter
        // total is shown.
        std::size_t last = 0;
        if (NonEmpty(step.CoachTotalCondition)) {
            for (std::size_t index = 0; index < rows.size() && index < step.CoachTotalCondition->size(); ++index) {
                show(index, AgentSystemLocalization::GetCoachTotalStrings(*step.CoachTotalCondition->at(index)),
                     Kind::Coach);
                _coachTotalRows.emplace_back(step.CoachTotalCondition->at(index), rows[index]);
                last = index;
            }
        }
        if (NonEmpty(step.RecruiterTotalCondition))
            show(last + 1, AgentSystemLocalization::GetRecruiterTotalStrings(*step.RecruiterTotalCondition->front()),
                 Kind::Bound);
        // With neither kind of total, the first two rows get default texts, and their markers are
        // shown unset.
        if (!NonEmpty(step.CoachTotalCondition) && !NonEmpty(step.RecruiterTotalCondition)) {
            show(0, AgentSystemLocalization::GetDefaultCoachHeaderAndCondition(), Kind::Coach);
            show(1, AgentSystemLocalization::GetDefaultHeadHunterHeaderAndCondition(), Kind::Bound);
            for (std::size_t index = 0; index < 2 && index < _fullCondition->Progresses().size(); ++index) {
                _fullCondition->Progresses()[index]->SetProgress(false);
                _fullCondition->Progresses()[index]->SetActive(true);
            }
        }
    }

    /// For each item condition whose code the user holds an expiring item of, that item.
    std::vector<Ref<ItemExpanded>> MaterialItemsOf(const Server::AgentSubRequest& step) const {
        std::vector<std::int64_t> codes;
        for (const auto& condition : step.ItemCondition.value_or(std::vector<Ref<Server::RequestItemCondition>>{}))
            codes.push_back(condition->Itemcode);
        // The expiry check uses the synchronised time from the store, so it does not depend on how
        // the device's clock is set.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        OrderedMap<std::int64_t, Ref<ItemExpanded>> byCode;
        for (const auto& item : GetState<ItemsState>().ExpandedItems.Get()) {
            // The first match for a code wins; further items with the same code are passed over.
            if (AgentSystemHandler::IsMatchingItem(*item, codes, now) && !byCode.contains(item->ItemCode()))
                byCode[item->ItemCode()] = item;
        }
        std::vector<Ref<ItemExpanded>> items;
        for (const auto code : codes) {
            if (const auto item = byCode.ValueOr(code))
                items.push_back(item);
        }
        return items;
    }

    // Opens one of two popups for the tapped item slot and dispatches the choice. A repeatable
    // request takes the popup that also deals with the quantity per repetition. The state is read
    // afresh here rather than taken from the last render, so the method first checks that the step
    // and its item conditions still exist.
    Task<> ChooseItem(int index) {
        const auto& state = GetState<AgentSystemState>();
        const auto summary = state.SelectedSummary();
        const auto steps = summary ? summary->SubRequests() : std::vector<Ref<Server::AgentSubRequest>>{};
        const auto step =
            std::ranges::find(steps, state.CurrentlySelectedSubRequestId.value_or(""), &Server::AgentSubRequest::Id);
        if (step == steps.end() || !(*step)->ItemCondition)
            co_return;
        // Copied before the popup opens. The user may take any amount of time, and the choice must
        // still go to the request for which the popup was opened.
        const std::string id = summary->Id();
        const auto stepRecord = *step;
        const auto& condition = *stepRecord->ItemCondition->at(static_cast<std::size_t>(index));
        if (state.IsAgentQuestRepeatable()) {
            // What the popup starts from: an item already stored for this code. All slots are
            // searched, not only the tapped one, and if several match, the last one is taken. An
            // item that is no longer among `_materialItems` does not count, so the popup then
            // starts without a stored choice.
            std::optional<Server::AgentSubmitRequest::AgentItem> stored;
            if (const auto slots = state.MaterialItems.ValueOr(id)) {
                for (const auto& [slot, item] : *slots) {
                    if (item.ItemCode == condition.Itemcode &&
                        std::ranges::find(_materialItems, item.ItemCode, &ItemExpanded::ItemCode) !=
                            _materialItems.end())
                        stored = item;
                }
            }
            const auto result =
                co_await OpenPopup(AgentRepeatableMaterialSelectHalfPopupConfig{.MaterialItems = _materialItems,
                                                                                .AgentSubRequest = stepRecord,
                                                                                .MaterialSlotsData = stored,
                                                                                .ConditionIndex = index});
            // A popup closed without a choice dispatches nothing, and the slot keeps what it had.
            if (result.SelectedItem) {
                Dispatch(AgentMaterialItemSelectedAction{id,
                                                         index,
                                                         {.Count = result.MaterialsRequiredPerRepeat,
                                                          .ItemId = result.SelectedItem->Id(),
                                                          .ItemCode = result.SelectedItem->ItemCode(),
                                                          .SlotIndex = result.SelectedSlotIndex,
                                                          .MaterialsRequiredPerRepeat = result.RequiredCount}});
            }
            co_return;
        }
        // Here the popup receives the stored slots as a whole instead of a single matching item.
        const auto result = co_await OpenPopup(AgentItemSelectHalfPopupConfig{
            .AgentSubRequest = stepRecord, .MaterialSlotsData = state.MaterialItems, .ConditionIndex = index});
        if (result.SelectedItem) {
            Dispatch(AgentMaterialItemSelectedAction{id,
                                                     index,
                                                     {.Count = result.RequiredCount,
                                                      .ItemId = result.SelectedItem->Id(),
                                                      .ItemCode = result.SelectedItem->ItemCode(),
                                                      .SlotIndex = result.SelectedSlotIndex}});
        }
    }

    // Unlike items and coaches, a player is not chosen through a popup opened here. The click is
    // dispatched with what the choice needs: the condition, the slot, the category and the players
    // already placed.
    void ChoosePlayer(const Ref<Server::RequestPlayerCondition>& condition, int index) const {
        const auto& state = GetState<AgentSystemState>();
        QuestConditionProgressionScreenPlayerMaterialCardClickedAction clicked{
            .AgentSummaryId = state.CurrentlySelectedSummaryId.value_or(""),
            .PlayerCondition = condition,
            .ConditionIndex = index,
            .AgentCategoryType = _openedCategoryType.value_or(AgentCategoryType::Normal),
        };
        // Without a selection the player fields stay unset, which differs from an empty list.
        if (_selectedExpandedPlayers) {
            clicked.CurrentMaterialPlayers.emplace();
            for (const auto& [slot, card] : *_selectedExpandedPlayers)
                clicked.CurrentMaterialPlayers->push_back(card);
            clicked.SelectedExpandedPlayers = *_selectedExpandedPlayers;
            // Set only if the tapped slot already holds a player, so that replacing a player can
            // be told from filling an empty slot.
            if (_selectedExpandedPlayers->contains(index))
                clicked.SelectedPlayerSlotIndex = index;
        }
        Dispatch(std::move(clicked));
    }

    // The attributes are taken by value because a coroutine may outlive its caller's argument; its
    // own copy can then be moved into the popup's configuration.
    Task<> ChooseCoach(std::vector<Ref<Server::RequestCoachAttribute>> attributes, int index) {
        AgentCoachSelectHalfPopupConfig config{.CoachAttributes = std::move(attributes)};
        // Coaches placed in the other slots are passed as used. The tapped slot is left out, so
        // its present coach is not treated as taken by another slot.
        for (const auto& [slot, trainer] : _coachCardDict) {
            if (slot != index)
                config.UsedTrainers.push_back(trainer);
        }
        // These ids, in contrast, cover every filled slot, the tapped one included.
        if (_selectedCoaches) {
            config.CurrentTrainerIds.emplace();
            for (const auto& [slot, id] : *_selectedCoaches)
                config.CurrentTrainerIds->push_back(id);
        }
        const auto result = co_await OpenPopup(std::move(config));
        // Closing the popup without a choice leaves the selection, the rows and the counter as
        // they were.
        if (!result.Trainer)
            co_return;
        Dispatch(AgentMaterialCoachSelectedAction{GetState<AgentSystemState>().CurrentlySelectedSummaryId.value_or(""),
                                                  index, result.Trainer->Id});
        // Assigning by slot replaces an earlier coach of the same slot, so the size of this map
        // counts slots and does not grow when a coach is exchanged.
        _coachCardDict[index] = result.Trainer;
        const std::vector chosen{result.Trainer};
        for (const auto& [total, row] : _coachTotalRows) {
            const auto check = AgentSystemHandler::CheckTotalCoachCondition(&chosen, *total, CoachTraitTypes());
            row->IsReached = check.IsMet;
            row->UpdateCounter(check.Total);
            row->UpdateColor();
        }
        _conditions->SetCoachData(static_cast<int>(_coachCardDict.size()));
    }

    // Asks for confirmation and then submits the step. The lock is checked after the popup and not
    // before it, since a send may have gone out while the popup was open.
    Task<> Send() {
        GenericInfoPopupConfig confirm{.PopupTitle = "$M_AGENT_REQUEST_SEND",
                                       .PopupDescription = "$M_AGENT_INSIDE_POPUP_DESCRIPTION",
                                       .ConfirmButtonText = "$M_AGENT_INSIDE_POPUP_CONFIRM",
                                       .CancelButtonText = "$M_AGENT_INSIDE_POPUP_CANCEL",
                                       .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel,
                                       .IsAndroidBackButtonAllowed = true};
        const auto answer = co_await OpenPopup(std::move(confirm), Core::UI::PreviousPopupHandlingStrategy::Keep, true);
        if (!answer.IsConfirmed() || _alreadyDispatched)
            co_return;
        // Raised before the dispatch, so that another confirmation that is still pending finds it
        // up and ends without sending again. OnRepeatRunChanged lowers it when no repetition is in
        // progress.
        _alreadyDispatched = true;
        // Shows the button as inactive at once, without waiting for the next render.
        _proceedButton->SetInteractable(false);
        GetNode().Set("proceedTone", std::string("inactive"));
        const auto& state = GetState<AgentSystemState>();
        // A request that cannot be repeated is sent once, and so is one whose step is no longer
        // found. For the others the count is worked out after the confirmation, from the items
        // selected at that moment.
        std::int64_t repeat = 1;
        if (const auto summary = state.SelectedSummary(); summary && state.IsAgentQuestRepeatable()) {
            const auto& steps = summary->SubRequests();
            const auto step = std::ranges::find(steps, state.CurrentlySelectedSubRequestId.value_or(""),
                                                &Server::AgentSubRequest::Id);
            if (step != steps.end())
                repeat = AgentSystemHandler::GetRepeatInfo(**step, _selectedItems.Get()).RepeatCount;
        }
        Dispatch(AgentSystemQuestSubmissionRequestedAction{repeat});
    }

    // Returns to the info screen that fits the request's category. The back key and the proceed
    // button of a step that is not current both end up here.
    void NavigateBackToInfo() {
        // Raises the flag and reads its old value in one step: a second press returns here and
        // cannot remove another screen from the history. The flag also holds back Render until
        // OnShow lowers it.
        if (std::exchange(_backButtonClicked, true))
            return;
        const auto& state = GetState<AgentSystemState>();
        const auto summary = state.SelectedSummary();
        // Stays false if the request or its category is not found, and the special category's info
        // screen is then opened.
        bool normal = false;
        if (summary) {
            const auto& categories = state.CategoriesExpanded.Get();
            const auto category = std::ranges::find(categories, summary->Category(), &AgentCategoryExpanded::Id);
            normal = category != categories.end() && (*category)->Type() == AgentCategoryType::Normal;
        }
        // This screen leaves the history first: selecting the request opens its screen at once, over the history
        // as it is then.
        Screens().RemoveCurrentFromHistory();
        Dispatch(AgentSummarySelectedAction{state.CurrentlySelectedSummaryId.value_or("")});
        Screens().Navigate(normal ? ScreenNames::AgentSystemQuestInfoScreen : ScreenNames::AgentSystemTmAcqInfoScreen);
    }

    Bound<Button> _proceedButton{this, "proceedButton"};
    Bound<LocalizedText> _proceedButtonText{this, "proceedButtonText"};
    Bound<Button> _conditionButton{this, "conditionButton"};
    Bound<Node> _arrowUp{this, "arrowUp"};
    Bound<Node> _arrowDown{this, "arrowDown"};
    Bound<Node> _panelParent{this, "panelParent"};
    Bound<AgentSystemConditions> _conditions{this, "conditions"};
    Bound<LocalizedText> _conditionTitleText{this, "conditionTitleText"};
    Bound<Node> _runningLine{this, "runningLine"};
    Bound<LocalizedText> _runningLineText{this, "runningLineText"};
    Bound<LocalizedText> _insufficientQuantityText{this, "insufficientQuantityText"};
    Bound<LocalizedText> _backScreenText{this, "backScreenText"};
    Bound<AgentConditionPanel> _teamConditionPanel{this, "teamConditionPanel"};
    Bound<AgentConditionPanel> _teamTmConditionPanel{this, "teamTmConditionPanel"};
    Bound<AgentConditionPanel> _coachConditionPanel{this, "coachConditionPanel"};
    Bound<AgentConditionPanel> _headhunterConditionPanel{this, "headhunterConditionPanel"};
    Bound<AgentConditionPanel> _fullCondition{this, "fullCondition"};
    Bound<AgentMaterialCardsListView> _materialCardsListView{this, "materialCardsListView"};

    Ref<AgentSystemState::ItemSlotMap> _selectedItems;
    Ref<AgentSystemState::SlotMap> _selectedPlayers;
    Ref<AgentSystemState::SlotMap> _selectedCoaches;
    // Empty when the chosen players could not be turned into player objects or none were chosen;
    // LayOut then passes null to the card list.
    std::optional<OrderedMap<int, Ref<PlayerExpanded>>> _selectedExpandedPlayers;
    // The list from the last layout that had item or player conditions. ChooseItem depends on it.
    std::vector<Ref<ItemExpanded>> _materialItems;
    // The reserve trainers by id, so that a chosen coach's id can be turned into the trainer.
    OrderedMap<std::string, Ref<Server::Trainer>> _trainers;
    /// The coach chosen here for each coach slot, by condition index.
    OrderedMap<int, Ref<Server::Trainer>> _coachCardDict;
    // Each coach total with the row that shows it. The rows belong to the coach panel or to the
    // full panel, whichever was filled last.
    std::vector<std::pair<Ref<Server::RequestCoachTotalCondition>, Handle<AgentSystemConditionItem>>> _coachTotalRows;
    // Empty until the first layout; read it through ActivePanel, which covers that case.
    std::optional<Node> _activePanel;
    std::optional<AgentCategoryType> _openedCategoryType;
    bool _isActiveStep = false;
    bool _isTmCategory = false;
    bool _isConditionPanel = false;
    // Starts as true, so a step without team conditions is not held back by it.
    bool _isTeamConditionSatisfied = true;
    // Lock against sending twice, raised in Send and lowered in OnRepeatRunChanged.
    bool _alreadyDispatched = false;
    bool _backButtonClicked = false;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};
VEXO_SCREEN(AgentSystemQuestConditionProgressionScreen)

} // namespace
} // namespace VEXO::Game::UI
