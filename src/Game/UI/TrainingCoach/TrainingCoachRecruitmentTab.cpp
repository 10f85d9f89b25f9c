/*
 * Draws the recruitment slate as team panels and keeps its countdown, its guarantee choices and
 * the price of recruiting at once. Store changes reach the tab through observers, which fill the
 * panels by index; a panel reports its guarantee toggle back through a callback carrying that
 * index. The tab gathers the chosen teams in one list, on which both the price label and the
 * confirmation popup draw. The per-frame update watches the reset time, swaps the slate when the
 * clock logic says so, then clears the choices made for the old one.
 */
#include "Game/Handlers/TrainingCoach/TrainingCoachRecruitment.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

// Dereferences the growth table and its setting without a check, so the static data must be loaded
// before a panel is set up or the tab starts.
const Server::StaticPLAYER_GROWTH_Setting& GrowthSetting() {
    const auto& statics = Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetStore<StaticDataState::Store>();
    return *statics.PlayerGrowth()->Setting;
}

} // namespace

/// One recruitment team: its level, the grades that it brings, its candidates, its upgrade and its guarantee.
class RecruitmentTeamPanel final : public Core::UI::ComponentEx {
public:
    // RecruitCondition may be null, which SetUp shows as level 0 with no grade chances. A null
    // entry in Candidates counts as an empty slot.
    struct RecruitmentTeamData {
        int TeamIndex = 0;
        std::string Name;
        Ref<Server::StaticPLAYER_GROWTH_RecruitCondition> RecruitCondition;
        std::vector<Ref<Server::TrainerCandidateInfo>> Candidates;
    };

    // Runs again for each new slate or change of conditions, so parts that can be hidden are
    // switched explicitly both ways rather than left as the last call had them.
    void SetUp(const RecruitmentTeamData& data) {
        _teamIndex = data.TeamIndex;
        _teamName = data.Name;
        _recruitmentTeamNameImage->SetSprite(ResourcesUtils::GetTeamNameIcon(_teamIndex));
        const auto& setting = GrowthSetting();
        _level = data.RecruitCondition ? data.RecruitCondition->RecruitLevel : 0;
        _recruitmentLevelLabel->SetText(std::to_string(_level));

        // The level that unlocks the guarantee is inclusive: with a setting of 3, level 2 shows
        // the lock and level 3 shows the cost and frees the checkbox.
        const bool canGuarantee = _level >= setting.TrainingCoachRecruitSetLv5Grade;
        _guaranteeCheckbox->SetInteractable(canGuarantee);
        _recruitmentAbilityInfoButton->SetOnClick([] { OpenPopup(RecruitmentAbilityPopupConfig{}).Forget(); });
        _guaranteeCostParent->SetActive(canGuarantee);
        _guaranteeLock->SetActive(!canGuarantee);
        if (canGuarantee)
            _guaranteeCostText->SetText(std::to_string(setting.TrainingCoachRecruitSetLv5Cp));

        const bool isMax = _level == setting.TrainingCoachRecruitTeamMaxLv;
        _upgradeButton->SetActive(!isMax);
        _maxLevelTextContainer->SetActive(isMax);
        // Captures the panel rather than the values, so a click passes on the index, name and
        // level of the latest SetUp.
        if (!isMax)
            _upgradeButton->SetOnClick([this] { OnUpgradeButtonClicked(); });

        const auto& condition = data.RecruitCondition;
        _firstCoachChanceParent->SetActive(condition != nullptr);
        if (condition) {
            _firstCoachChanceLabel->SetKey("$M_TC_RECRUIT_HIRETEAM_GRADE_MARKING",
                                           {std::to_string(condition->Coach1Grade)});
            // The first coach's grade is certain, hence the fixed 100; the second one's chance
            // comes from the condition.
            _firstCoachChancePercent->SetKey("$M_TR_COACH_RECRUIT_HIRETEAM_ABILITY_PROP", {"100"});
        }
        // The second grade is optional even when a condition exists. The null test must come
        // first, as the right-hand side dereferences the condition.
        _secondCoachChanceParent->SetActive(condition && condition->Coach2Grade);
        if (condition && condition->Coach2Grade) {
            _secondCoachChanceLabel->SetKey("$M_TC_RECRUIT_HIRETEAM_GRADE_MARKING",
                                            {std::to_string(*condition->Coach2Grade)});
            _secondCoachChancePercent->SetKey(
                "$M_TR_COACH_RECRUIT_HIRETEAM_ABILITY_PROP",
                {condition->Coach2Prop ? std::to_string(*condition->Coach2Prop) : std::string()});
        }

        // Walks the displays, not the candidates, so leftover slots fall back to their
        // placeholder: with three displays and two candidates, slots 0 and 1 are filled and slot 2
        // is not. Candidates beyond the last display are not shown.
        for (std::size_t slot = 0; slot < _coachInfoDisplays->size(); ++slot) {
            const bool isFilled = slot < data.Candidates.size() && data.Candidates[slot];
            _coachInfoDisplays->at(slot)->SetActive(isFilled);
            if (slot < _coachPlaceholders->size())
                _coachPlaceholders->at(slot).SetActive(!isFilled);
            if (isFilled)
                _coachInfoDisplays->at(slot)->SetCandidate(data.Candidates[slot]);
        }
        // SetUp repeats but the listener must be added once, or one change of the toggle could be
        // reported several times. The listener looks up the callback when it fires, so replacing
        // the callback later needs no new binding.
        if (!_isToggleBound) {
            _isToggleBound = true;
            _guaranteeCheckbox->OnValueChanged([this](bool isOn) { OnGuaranteeToggleChanged(isOn); });
        }
    }

    void SetGuaranteeToggleCallback(std::function<void(int, bool)> callback) {
        _guaranteeCheckboxCallback = std::move(callback);
    }

    /// Reported like a user's change when it was on.
    void ResetGuaranteeToggle() const { _guaranteeCheckbox->SetIsOn(false); }

private:
    // Starts switched off without a report, so the tab's list of chosen teams is not touched by
    // the initial state.
    void Start() override { _guaranteeCheckbox->SetIsOnWithoutNotify(false); }

    // Does nothing until the tab has handed over its callback.
    void OnGuaranteeToggleChanged(bool isOn) const {
        if (_guaranteeCheckboxCallback)
            _guaranteeCheckboxCallback(_teamIndex, isOn);
    }

    void OnUpgradeButtonClicked() const {
        OpenPopup(RecruitmentTeamUpgradePopupConfig{
                      .TeamIndex = _teamIndex, .TeamName = _teamName, .CurrentLevel = static_cast<int>(_level)})
            .Forget();
    }

    Bound<Image> _recruitmentTeamNameImage{this, "recruitmentTeamNameImage"};
    Bound<Text> _recruitmentLevelLabel{this, "recruitmentLevelLabel"};
    Bound<Toggle> _guaranteeCheckbox{this, "guaranteeCheckbox"};
    Bound<Button> _recruitmentAbilityInfoButton{this, "recruitmentAbilityInfoButton"};
    Bound<Node> _guaranteeCostParent{this, "guaranteeCostParent"};
    Bound<Node> _guaranteeLock{this, "guaranteeLock"};
    Bound<Text> _guaranteeCostText{this, "guaranteeCostText"};
    Bound<Button> _upgradeButton{this, "upgradeButton"};
    Bound<Node> _maxLevelTextContainer{this, "maxLevelTextContainer"};
    Bound<Node> _firstCoachChanceParent{this, "firstCoachChanceParent"};
    Bound<LocalizedText> _firstCoachChanceLabel{this, "firstCoachChanceLabel"};
    Bound<LocalizedText> _firstCoachChancePercent{this, "firstCoachChancePercent"};
    Bound<Node> _secondCoachChanceParent{this, "secondCoachChanceParent"};
    Bound<LocalizedText> _secondCoachChanceLabel{this, "secondCoachChanceLabel"};
    Bound<LocalizedText> _secondCoachChancePercent{this, "secondCoachChancePercent"};
    Bound<std::vector<TrainerCandidateDisplay>> _coachInfoDisplays{this, "coachInfoDisplays"};
    Bound<std::vector<Node>> _coachPlaceholders{this, "coachPlaceholders"};

    int _teamIndex = 0;
    std::string _teamName;
    std::int64_t _level = 0;
    bool _isToggleBound = false;
    std::function<void(int, bool)> _guaranteeCheckboxCallback;
};

/// The current slate of the three recruitment teams, the countdown to the next, and the instant recruitment.
class TrainingCoachRecruitmentTab final : public Core::UI::ComponentEx {
    void Start() override {
        const auto& coaches = GetStore<TrainingCoachState::Store>();
        // The panels need both the slate and the conditions, so the two streams are joined and a
        // change in either one refills the panels with the latest of both.
        Observe(coaches.SelectCurrentTrainerCandidate(DestroyCancellationToken())
                    .CombineLatest(
                        TrainingCoachSelectors::SelectRecruitConditions(Registry(), DestroyCancellationToken()),
                        [](const auto& current, const auto& conditions) { return std::pair(current, conditions); }),
                [this](const auto& pair) { UpdateTeamInfo(pair.first, pair.second); });
        Observe(coaches.SelectResetTime(DestroyCancellationToken()), &TrainingCoachRecruitmentTab::OnResetTimeUpdated);
        const auto& state = GetState<TrainingCoachState>();
        // Asks the server when either slate is missing: the current one is needed to draw the
        // panels, the next one to have something to exchange to at the reset.
        if (!state.CurrentCandidate || !state.NextCandidate)
            Dispatch(TrainerCandidatesUpdateRequestedAction{});
        _instantRecruitmentButton->SetOnClick([this] { OnInstantRecruitmentButtonClicked(); });
        UpdateInstantRecruitmentPrice();
    }

    void Update() override {
        const auto& clock = GetStore<SyncTimeState::Store>();
        // Without a reset time or a synchronized clock there is nothing to count down to, so the
        // slate is left alone.
        if (!_resetTime || !clock.IsReady())
            return;
        const DateTime now = clock.SynchronizedDate();
        const bool hasNext = GetState<TrainingCoachState>().NextCandidate != nullptr;
        const auto step = _slateClock.OnFrame(_resetTime, now, hasNext);
        // Copied before the dispatches below, which may lead to OnResetTimeUpdated replacing or
        // emptying _resetTime; the rest of this frame then still works with one value.
        const DateTime resetAt = *_resetTime;
        // Both steps other than Wait exchange the slate. The guarantees were chosen for the old
        // candidates, so they are dropped along with it.
        if (step != RecruitmentSlateClock::Step::Wait) {
            Dispatch(TrainingCoachExchangeCandidateAction{});
            ResetInstantRecruitment();
        }
        // Comes after the exchange, so that the request for new candidates follows the swap.
        if (step == RecruitmentSlateClock::Step::ExchangeAndRequest)
            Dispatch(TrainerCandidatesUpdateRequestedAction{});
        const auto text = TrainingCoachRecruitment::RemainingTimeText(resetAt - now);
        // Runs every frame, so the label is touched only when its text differs from the one last
        // shown.
        if (text != _shownRemaining) {
            _shownRemaining = text;
            _remainingTime->SetKey(text.Key, TextArguments(text.Values.begin(), text.Values.end()));
        }
    }

    void UpdateTeamInfo(const Ref<Server::TrainerCandidate_Current>& current,
                        const TrainingCoachSelectors::Conditions& conditions) {
        // Leaves the loading node as it is until both the slate and the conditions have arrived.
        if (!current || conditions.empty())
            return;
        // The order fixes the team indices: A is 0, B is 1, C is 2. Pointers avoid copying the
        // candidate lists and stay valid while current does.
        const std::array lists = {&current->A, &current->B, &current->C};
        const auto& localization = Core::ServiceLocator::Get<Localization>();
        for (std::size_t index = 0; index < _recruitmentTeams->size() && index < lists.size(); ++index) {
            const auto name = localization.GetRecruitTeamName(static_cast<int>(index));
            // The name is also the key into the conditions, so a team without one is skipped and
            // its panel keeps its earlier contents.
            if (!name || name->empty())
                continue;
            UpdateTeamPanel(static_cast<int>(index), *name, *_recruitmentTeams->at(index), *lists.at(index),
                            conditions.at(*name));
        }
        _loading->SetActive(false);
        _teams->SetActive(true);
    }

    void UpdateTeamPanel(int index, const std::string& teamName, RecruitmentTeamPanel& panel,
                         const std::vector<Ref<Server::TrainerCandidateInfo>>& candidates,
                         const Ref<Server::StaticPLAYER_GROWTH_RecruitCondition>& condition) {
        panel.SetUp({index, teamName, condition, candidates});
        panel.SetGuaranteeToggleCallback(
            [this](int teamIndex, bool isOn) { OnGuaranteeToggleChanged(teamIndex, isOn); });
    }

    void OnResetTimeUpdated(const std::optional<DateTime>& resetAt) { _resetTime = resetAt; }

    // Keeps the teams in the order they were switched on. An off report for a team that is not
    // listed changes nothing but still refreshes the price.
    void OnGuaranteeToggleChanged(int teamIndex, bool isOn) {
        if (isOn)
            _teamsWithGuaranteeTogglesEnabled.push_back(teamIndex);
        else if (const auto found = std::ranges::find(_teamsWithGuaranteeTogglesEnabled, teamIndex);
                 found != _teamsWithGuaranteeTogglesEnabled.end())
            _teamsWithGuaranteeTogglesEnabled.erase(found);
        UpdateInstantRecruitmentPrice();
    }

    // Must follow each change to the list of chosen teams. The price depends on how many teams are
    // guaranteed, not on which ones.
    void UpdateInstantRecruitmentPrice() {
        const auto& setting = GrowthSetting();
        _instantRecruitmentRequiredCp = TrainingCoachRecruitment::InstantRecruitmentPrice(
            setting.TrainingCoachRecruitJustCp, setting.TrainingCoachRecruitSetLv5Cp,
            _teamsWithGuaranteeTogglesEnabled.size());
        _instantRecruitmentCost->SetText(std::to_string(_instantRecruitmentRequiredCp));
    }

    // Hands over the stored total, the same number the price label shows, beside the base cost
    // without guarantees.
    void OnInstantRecruitmentButtonClicked() const {
        OpenPopup(
            InstantRecruitmentConfirmationPopupConfig{.BaseCostCp = GrowthSetting().TrainingCoachRecruitJustCp,
                                                      .TotalCostCp = _instantRecruitmentRequiredCp,
                                                      .FiveGradeGuaranteeTeamList = _teamsWithGuaranteeTogglesEnabled})
            .Forget();
    }

    // Switching a toggle off reports back through OnGuaranteeToggleChanged, which erases from the
    // list. The loop therefore runs over the panels and not over that list; clearing afterwards
    // removes whatever had no report, and the price is then worked out from an empty list.
    void ResetInstantRecruitment() {
        for (const auto& panel : *_recruitmentTeams)
            panel->ResetGuaranteeToggle();
        _teamsWithGuaranteeTogglesEnabled.clear();
        UpdateInstantRecruitmentPrice();
    }

    Bound<std::vector<RecruitmentTeamPanel>> _recruitmentTeams{this, "recruitmentTeams"};
    Bound<Button> _instantRecruitmentButton{this, "instantRecruitmentButton"};
    Bound<Text> _instantRecruitmentCost{this, "instantRecruitmentCost"};
    Bound<LocalizedText> _remainingTime{this, "remainingTime"};
    Bound<Node> _loading{this, "loading"};
    Bound<Node> _teams{this, "teams"};

    // Team indices as reported by the panels; its size drives the price and its contents go to the
    // confirmation popup.
    std::vector<int> _teamsWithGuaranteeTogglesEnabled;
    std::int64_t _instantRecruitmentRequiredCp = 0;
    // Empty until the store supplies a time, which keeps Update idle.
    std::optional<DateTime> _resetTime;
    RecruitmentSlateClock _slateClock;
    KeyedText _shownRemaining;
};

VEXO_COMPONENT(RecruitmentTeamPanel)
VEXO_COMPONENT(TrainingCoachRecruitmentTab)

} // namespace VEXO::Game::UI
