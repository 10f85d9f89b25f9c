/*
 * Lets the user edit the team values of a tactic on sliders and style lists, against a copy of the
 * stored values. A slider writes straight into the working copy, while a style goes a longer way:
 * the list popup dispatches the choice, `TeamTacticStylesState` takes it, and `OnStylesUpdate`
 * copies it back. Both ways end in `RefreshControls`, which redraws the controls from the working
 * copy and marks what differs. `UpdateTactics` decides whether a store update replaces the edits,
 * and `SaveData` hands them to the server or to the squad's editing copy.
 */
#include "Game/UI/MatchTactics/TeamTacticsPanel.h"

#include "Core/UI/Popup.h"
#include "Engine/Scene/Pointer.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/TeamTactic/TeamTacticDataFlow.h"
#include "Game/Store/TeamTactic/TeamTacticStylesState.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/MatchTactics/RollbackConfirmation.h"

#include <cmath>

namespace VEXO::Game::UI {

namespace {

using Values = Server::TeamTacticData;
using Value = std::int64_t Values::*;

/// In the order of the layout's `sliders`. Each is stored from 0 and shown from 1.
constexpr std::array<Value, 6> SliderValues = {&Values::Defwidth,       &Values::Defdepth,      &Values::Offwidth,
                                               &Values::Offplayerinbox, &Values::Offcornerkick, &Values::Offfreekick};

/// A value that is chosen from a list, and stored as its place in it.
struct Style {
    Value Stored;
    int TeamTacticStylesState::* Chosen;
    const char* PopupName;
    const char* TitleKey;
    const char* OptionPrefix;
    std::vector<const char*> Options;

    /// A number that the list lacks reads as the balanced style.
    std::string OptionKey(std::int64_t index) const {
        // For the defensive style, 4 gives `$M_STRATEGY_DEF_NEWTACTIC_CONSTANTPRESSURE`, while 5
        // or -1 gives the key ending in `BALANCED`.
        return std::string(OptionPrefix) + (index >= 0 && index < std::ssize(Options) ? Options[index] : "BALANCED");
    }
};

/// By `TeamTacticListType`, which is also the order of the layout's `styleButtons`.
const std::array<Style, 3> Styles = {{
    {&Values::Defensivestyle,
     &TeamTacticStylesState::DefensiveStyle,
     "TeamTacticsListDefenceStylePopup",
     "$M_TACTICS_DEFENSIVE_STYLE",
     "$M_STRATEGY_DEF_NEWTACTIC_",
     {"DROPBACK", "BALANCED", "PRESSUREONHEAVYTOUCH", "PRESSAFTERPOSSESSIONLOSS", "CONSTANTPRESSURE"}},
    {&Values::Offensivestyle,
     &TeamTacticStylesState::OffensiveStyle,
     "TeamTacticsListAttackStylePopup",
     "$M_TACTICS_BUILD_UP",
     "$M_STRATEGY_OFF_NEWTACTIC_",
     {"POSSESSION", "BALANCED", "LONGBALL", "FASTBUILDUP"}},
    {&Values::Teammentality,
     &TeamTacticStylesState::TeamMentality,
     "TeamTacticsListTeamTendencyPopup",
     "$M_TACTICS_MENTALITY",
     "$M_STRATEGY_TEAMMENTALITY_NEWTACTIC_",
     {"PARKTHEBUS", "ULTRADEFENSIVE", "DEFENSIVE", "BALANCED", "ATTACKING", "ULTRAATTACKING", "ALLOUTATTACK"}},
}};

const Style& StyleOf(TeamTacticListType type) {
    return Styles.at(static_cast<int>(type));
}

// Compares the nine edited values and leaves out the rest, such as `Name`, so a renamed tactic
// does not count as changed.
bool AreSame(const Values& first, const Values& second) {
    const auto agreeOn = [&](Value value) { return first.*value == second.*value; };
    return std::ranges::all_of(SliderValues, agreeOn) && std::ranges::all_of(Styles, agreeOn, &Style::Stored);
}

// One class and one layout serve the three registered popup names; `ListType` in the config picks
// the title and the options.
class TeamTacticsListPopup final : public Core::UI::HalfPopupOf<TeamTacticsListPopupConfig> {
    void Start() override {
        const TeamTacticListType type = GetConfig()->ListType;
        const Style& style = StyleOf(type);
        _title->SetKey(style.TitleKey);
        for (int index = 0; index < std::ssize(style.Options); ++index) {
            const auto row = _rows.emplace_back(_option->Instantiate<DropdownOption>(_list->Content()));
            row->SetKey(style.OptionKey(index));
            row->SetButtonAction([type, index] { OnItemClicked(type, index); });
        }
        // The chosen row is the state's, also when the value changes while the list is open.
        Subscribe<TeamTacticStylesState>([this, chosen = style.Chosen] {
            for (int index = 0; index < std::ssize(_rows); ++index)
                _rows.at(index)->SetSelected(index == GetState<TeamTacticStylesState>().*chosen);
        });
    }

    static void OnItemClicked(TeamTacticListType type, int index) {
        if (type == TeamTacticListType::DefensiveStyle)
            Dispatch(TeamTacticDefensiveStyleUpdatedAction{index});
        else if (type == TeamTacticListType::OffensiveStyle)
            Dispatch(TeamTacticOffensiveStyleUpdatedAction{index});
        else if (type == TeamTacticListType::TeamMentality)
            Dispatch(TeamTacticTeamMentalityUpdatedAction{index});
        else
            throw std::out_of_range("type: not a list of team tactics: " + std::to_string(static_cast<int>(type)));
        Close();
    }

    Bound<Text> _title{this, "title"};
    Bound<ScrollRect> _list{this, "list"};
    Bound<Template> _option{this, "option"};
    std::vector<Handle<DropdownOption>> _rows;
};

} // namespace

/// Names a style on a `DropdownButton`, and opens its list.
class TeamTacticsPopupButton final : public Core::UI::ComponentEx {
public:
    void SetUp(TeamTacticListType type) {
        _type = type;
        _button->SetButtonAction([this] { OpenList().Forget(); });
    }

    void SetSelectedIndex(std::int64_t index) const { _button->SetKey(StyleOf(_type).OptionKey(index)); }
    void SetValueChanged(bool isChanged) const { GetNode().Set("changed", isChanged); }

private:
    Task<> OpenList() {
        _button->SetArrowOrientation(true);
        // The await lasts until the list is closed, and the arrow stays turned for that time. The
        // choice itself does not come back here but through the state.
        co_await OpenPopup(TeamTacticsListPopupConfig{StyleOf(_type).PopupName, _type});
        _button->SetArrowOrientation(false);
    }

    Bound<DropdownButton> _button{this, "button"};
    TeamTacticListType _type{};
};

VEXO_COMPONENT(SegmentedSlider)
VEXO_COMPONENT(TeamTacticsPopupButton)
VEXO_COMPONENT(TeamTacticsPanel)
VEXO_COMPONENT(TeamTacticsListPopup)
VEXO_SCREEN_OF(TeamTacticsListDefenceStylePopup, true, "TeamTacticsListPopup")
VEXO_SCREEN_OF(TeamTacticsListAttackStylePopup, true, "TeamTacticsListPopup")
VEXO_SCREEN_OF(TeamTacticsListTeamTendencyPopup, true, "TeamTacticsListPopup")

void SegmentedSlider::OnCreate() {
    _leftArrow->OnClick([this] { Choose(_value - 1); });
    _rightArrow->OnClick([this] { Choose(_value + 1); });
    for (const PointerEventType type : {PointerEventType::Click, PointerEventType::Drag}) {
        _bar->OnPointer(type, [this](const PointerEvent& event) {
            const Bounds bar = _bar->WorldBounds();
            const float share = (event.Position.X - bar.Min.X) / bar.Size().X;
            // Rounding up gives each segment its own stretch of the bar: with 10 segments a share
            // of 0.45 gives 5. A share of 0 or a drag past either end is brought into range by
            // `SetValue`.
            Choose(static_cast<int>(std::ceil(static_cast<float>(*_visibleSegmentsCount) * share)));
        });
    }
}

void SegmentedSlider::SetValue(int value) {
    _value = std::clamp(value, 1, *_visibleSegmentsCount);
    GetNode().Set("value", _value);
}

void SegmentedSlider::Choose(int value) {
    const int previous = _value;
    SetValue(value);
    // Compared after the clamp, so an arrow at the end of the range, or a drag within one segment,
    // raises nothing.
    if (_value != previous)
        ValueChanged.Invoke(_value);
}

void TeamTacticsPanel::Start() {
    _resetButton->OnClick([this] { ShowResetConfirmationPopup().Forget(); });
    // The buttons need their type before the first refresh, since `SetSelectedIndex` looks up the
    // option names by it.
    for (std::size_t index = 0; index < Styles.size(); ++index)
        _styleButtons->at(index)->SetUp(static_cast<TeamTacticListType>(index));
    for (std::size_t index = 0; index < SliderValues.size(); ++index) {
        Observe(_sliders->at(index)->ValueChanged, [this, value = SliderValues[index]](int shown) {
            // A slider showing 1 stores 0. The refresh calls `SetValue`, which raises no event, so
            // this does not loop.
            _teamTacticsTempData.*value = shown - 1;
            RefreshControls();
        });
    }

    Subscribe<CurrentTeamDerivativeState, ModifiedTeamSquadDataState>([this] {
        // An update of either store comes here, but only the one chosen by the layout is read;
        // when just the other has changed, the same squad and values are found and the edits stay.
        UpdateTactics(*_allowSavingOnServer ? GetState<CurrentTeamDerivativeState>().Squad
                                            : GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData);
    });
    Subscribe<TeamTacticStylesState>(&TeamTacticsPanel::OnStylesUpdate);
}

void TeamTacticsPanel::UpdateTactics(const Ref<TeamSquadData>& squad) {
    if (!squad)
        return;
    // A tactic without values leaves the controls as they are, but nothing to save them into.
    if (!squad->LatestTactic()->Teamtactics) {
        // While this is null `AnySettingChanged` is false, so `SaveData` does nothing, and the
        // next tactic with values counts as new.
        _loadedSquadData = nullptr;
        _resetButton->SetInteractable(false);
        return;
    }
    const Values& stored = *squad->LatestTactic()->Teamtactics;
    // New values reload the panel, a save's among them; a refused save leaves the edits shown, marked, for a retry.
    const bool isShownAlready = _loadedSquadData && _loadedSquadData->Id() == squad->Id() &&
                                _loadedTacticId == squad->LatestTacticId() && AreSame(_loadedValues, stored);
    // Replaced only after the comparison above, which needs the former values, and also when the
    // edits stay, since `SaveData` must address the current squad object. After a save of 5 over 3
    // the store brings 5, which differs from the loaded 3, so the panel reloads and the marks go.
    _loadedSquadData = squad;
    _loadedTacticId = squad->LatestTacticId();
    _loadedValues = stored;
    // A slot that has been renamed meanwhile must not get its old name back with the values.
    _teamTacticsTempData.Name = stored.Name;
    if (!isShownAlready)
        ResetWorkingCopy();
}

void TeamTacticsPanel::ResetWorkingCopy() {
    _teamTacticsTempData = _loadedValues;
    // The state has to get the loaded styles too, because `OnStylesUpdate` copies all three from
    // it: without this, choosing one style later would bring back discarded choices of the others.
    Dispatch(TeamTacticStylesInitializedAction{static_cast<int>(_loadedValues.Defensivestyle),
                                               static_cast<int>(_loadedValues.Offensivestyle),
                                               static_cast<int>(_loadedValues.Teammentality)});
    // The sliders are not part of that state, so they are redrawn here.
    RefreshControls();
}

void TeamTacticsPanel::OnStylesUpdate() {
    for (const Style& style : Styles)
        _teamTacticsTempData.*style.Stored = GetState<TeamTacticStylesState>().*style.Chosen;
    RefreshControls();
}

void TeamTacticsPanel::RefreshControls() const {
    const auto isChanged = [this](Value value) {
        return _loadedSquadData && _teamTacticsTempData.*value != _loadedValues.*value;
    };
    for (std::size_t index = 0; index < SliderValues.size(); ++index) {
        // A stored value beyond the segments is shown as the nearest one, but stays as it is in
        // the working copy until the user picks another.
        _sliders->at(index)->SetValue(static_cast<int>(_teamTacticsTempData.*SliderValues[index]) + 1);
        _sliders->at(index)->SetValueChanged(isChanged(SliderValues[index]));
    }
    for (std::size_t index = 0; index < Styles.size(); ++index) {
        _styleButtons->at(index)->SetSelectedIndex(_teamTacticsTempData.*Styles[index].Stored);
        _styleButtons->at(index)->SetValueChanged(isChanged(Styles[index].Stored));
    }
    _resetButton->SetInteractable(AnySettingChanged());
}

bool TeamTacticsPanel::AnySettingChanged() const {
    return _loadedSquadData && !AreSame(_teamTacticsTempData, _loadedValues);
}

void TeamTacticsPanel::SaveData() {
    if (!AnySettingChanged())
        return;
    if (*_allowSavingOnServer) {
        // `_loadedValues` is left alone, so the marks stay until the stored values arrive through
        // `UpdateTactics`.
        Dispatch(SaveTacticAction{_loadedSquadData->Tid(), _loadedSquadData->Index, _loadedTacticId,
                                  RefOf(_teamTacticsTempData)});
        return;
    }
    // Writes into the tactic that was loaded, by its id, even if the squad's latest one has become
    // another meanwhile. The action then announces the squad.
    _loadedSquadData->Tactics.at(_loadedTacticId)->Teamtactics = RefOf(_teamTacticsTempData);
    Dispatch(ModifiedTeamTacticsUpdatedAction{_loadedSquadData});
}

Task<> TeamTacticsPanel::ShowResetConfirmationPopup() {
    // Cancelling or closing the popup keeps the edits.
    if ((co_await OpenPopup(RollbackConfirmation())).IsConfirmed())
        ResetWorkingCopy();
}

} // namespace VEXO::Game::UI
