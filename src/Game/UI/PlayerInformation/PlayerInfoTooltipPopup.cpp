/*
 * Lets the user pick a grade, an adaptation level and a team colour, and hands the three to the
 * store on confirmation. Grade buttons are built once at the start, while team-colour buttons are
 * rebuilt with each state update because they depend on the card and the squad. The select methods
 * mark the buttons and remember the choice; `Confirm` reads what they remembered. Team colours are
 * handled as button indexes, which `TeamColorChoices` translates to and from overrides.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/PlayerInformation/TeamColorChoices.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

/// How far the card's experience has come within `level`: from 0 to 1, and at the highest level either.
float AdaptationFill(const StaticTable<Server::StaticPLAYEREXP_ADAPTATIONEXP>& levels, std::int64_t level,
                     std::int64_t exp) {
    const auto accumulated = [&](std::int64_t at) { return levels->at(std::to_string(at))->Accumulatedexp; };
    // The highest level has no next threshold to measure against, so its bar is either empty or
    // full.
    if (level >= PlayersHandler::GetPlayerMaxLevel(*levels))
        return exp < accumulated(level) ? 0.0F : 1.0F;
    // With thresholds of 100 and 300, an experience of 150 gives 50 / 200 = 0.25. An experience of
    // 50 gives -0.25 and is clamped to 0; 400 gives 1.5 and is clamped to 1. So passed levels look
    // full and later ones empty.
    const auto span = static_cast<float>(accumulated(level + 1) - accumulated(level));
    return std::clamp(static_cast<float>(exp - accumulated(level)) / span, 0.0F, 1.0F);
}

} // namespace

/// One team-colour choice of the preview.
class PlayerTeamColorInfoTooltipButton final : public Component {
public:
    void SetData(std::function<void(std::size_t)> onClickHandler, std::size_t index, const std::string& key,
                 const TextArguments& arguments = {}) {
        _index = index;
        _text->SetKey(key, arguments);
        _button->SetOnClick([onClickHandler = std::move(onClickHandler), index] { onClickHandler(index); });
    }
    void Select() const { GetNode().Set("selected", true); }
    void Deselect() const { GetNode().Set("selected", false); }
    std::size_t Index() const { return _index; }

private:
    Bound<Button> _button{this, "button"};
    Bound<LocalizedText> _text{this, "text"};
    // Stays 0 until `SetData` is called, the same index as the "none" button.
    std::size_t _index = 0;
};
VEXO_COMPONENT(PlayerTeamColorInfoTooltipButton)

/// Previews a card at another grade, adaptation level and team colour. Nothing of the card changes: the choice only
/// overrides what the information and comparison popups show.
class PlayerInfoTooltipPopup final : public Core::UI::PopupOf<PlayerInfoTooltipPopupConfig> {
    void Start() override {
        // Clears what the layout already holds, before the popup adds buttons of its own.
        _teamColorBonusesContainer->DestroyChildren();
        const std::int64_t maxGrade = GetState<StaticDataState>().MaxGrade();
        // The highest grade is included, so a maximum of 10 makes 11 buttons. A button's position
        // equals its grade, and `SelectGrade` relies on that.
        for (std::int64_t grade = 0; grade <= maxGrade; ++grade) {
            const auto button = _gradeTemplate->Instantiate<Grade2>(*_craftingLevelParent);
            button->SetData(grade, true);
            button->GetButton().OnClick([this, grade] { SelectGrade(grade); });
            _craftingLevels.push_back(button);
        }
        for (std::size_t index = 0; index < _adaptationLevelViews->size(); ++index) {
            // Levels count from 1: the view at index 0 stands for level 1.
            const auto level = static_cast<std::int64_t>(index) + 1;
            _adaptationLevelViews->at(index).OnClick([this, level] { SelectLevel(level); });
        }
        // Closing here sends no choice; that is left to `Confirm`.
        _closeButton->OnClick([] { Close(); });
        _confirmButton->OnClick([this] { Confirm(); });
        Subscribe<PlayerTooltipState>(&PlayerInfoTooltipPopup::UpdateView);
    }

    void OnAndroidBackButton() override { Close(); }

    void UpdateView() {
        const auto& state = GetState<PlayerTooltipState>();
        if (!state.PlayerExpanded)
            return;
        SelectGrade(state.Grade);
        // Must come before `SelectTeamColor`, which needs the new choices to find the index and
        // the new buttons to mark it.
        BuildTeamColorButtons(*state.PlayerExpanded);
        SelectLevel(state.AdaptationLevel);
        _keptOverride = state.TeamColorBoostOverride;
        SelectTeamColor(_choices.IndexOf(state.TeamColorBoostOverride));

        const auto& levels = GetState<StaticDataState>().PlayerExpAdaptationExp;
        for (std::size_t index = 0; index < _adaptationLevelViews->size(); ++index) {
            const auto level = static_cast<std::int64_t>(index) + 1;
            // Each bar shows the card's real experience, whatever level is selected.
            _adaptationLevelViews->at(index).Set("fill", AdaptationFill(levels, level, state.PlayerExpanded->Exp()));
        }
    }

    void BuildTeamColorButtons(const PlayerExpanded& player) {
        for (const auto& button : _teamColorBoostCompareObjects)
            button->Destroy();
        _teamColorBoostCompareObjects.clear();
        // Choices and buttons are renewed together, so that an index means the same in both.
        _choices = TeamColorChoices(GetStore<StaticDataState::Store>().GetTeamColorBoostCompare());

        const auto onClick = [this](std::size_t index) { SelectTeamColor(index); };
        // Compare values 3 and 6 make four buttons: index 0 for none, 1 and 2 for the values, 3
        // for the squad. The last gets no data in this loop, since it depends on where the player
        // stands.
        for (std::size_t index = 0; index < _choices.Count(); ++index) {
            const auto button =
                _teamColorTemplate->Instantiate<PlayerTeamColorInfoTooltipButton>(*_teamColorBonusesContainer);
            _teamColorBoostCompareObjects.push_back(button);
            if (index == 0)
                button->SetData(onClick, index, "$M_PLAYER_INFO_DETAIL_SQUAD_NOT");
            else if (index < _choices.CurrentSquadIndex())
                button->SetData(onClick, index, "$M_PLAYER_INFO_DETAIL_SQUAD_NUM",
                                {_choices.CompareValues()[index - 1]});
        }
        const auto squad = GetState<CurrentTeamDerivativeState>().Squad;
        const bool isOnThePitch = PlayerPositionHandler::GetPlayerPositionInSquad(player, squad) < PlayerPosition::SUB;
        // `Count` is at least 2, so there is a last button even with an empty compare table.
        const auto& current = _teamColorBoostCompareObjects.back();
        // The squad's own colours are offered just to a card placed before `SUB`; otherwise the
        // button is hidden and keeps index 0.
        current->SetActive(isOnThePitch);
        if (isOnThePitch)
            current->SetData(onClick, _choices.CurrentSquadIndex(), "$M_PLAYER_INFO_DETAIL_SQUAD_NOW");
    }

    void SelectGrade(std::int64_t grade) {
        // A grade without a button marks none, but is still remembered and confirmed.
        for (std::size_t index = 0; index < _craftingLevels.size(); ++index)
            _craftingLevels[index]->SetSelected(static_cast<std::int64_t>(index) == grade);
        _selectedGrade = grade;
    }

    void SelectLevel(std::int64_t level) {
        for (std::size_t index = 0; index < _adaptationLevelViews->size(); ++index)
            _adaptationLevelViews->at(index).Set("selected", static_cast<std::int64_t>(index) + 1 == level);
        _selectedLevel = level;
    }

    /// Without a button, the override that the preview came with stays.
    void SelectTeamColor(std::optional<std::size_t> index) {
        // Hidden buttons are left out because the unused squad button also has index 0 and would
        // be marked along with "none". Without an index all marks go.
        for (const auto& button : _teamColorBoostCompareObjects)
            index && button->Index() == *index && button->IsActiveSelf() ? button->Select() : button->Deselect();
        _selectedTeamColor = index;
    }

    void Confirm() const {
        const auto& state = GetState<PlayerTooltipState>();
        // Two kinds of empty meet here. No selected index means that no button matches, so the
        // incoming override is kept: a 7 that the table lacks is sent as 7. An empty result of
        // `OverrideOf` is a real choice, the squad's own colours.
        const auto boostOverride = _selectedTeamColor ? _choices.OverrideOf(*_selectedTeamColor) : _keptOverride;
        Dispatch(PlayerInfoTooltipPopupConfirmedAction{state.PlayerExpanded->ServerPlayerId(),
                                                       state.PlayerExpanded->SpId(), _selectedGrade, _selectedLevel,
                                                       boostOverride});
        Close();
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Template> _gradeTemplate{this, "gradeTemplate"};
    Bound<Template> _teamColorTemplate{this, "teamColorTemplate"};
    Bound<Node> _craftingLevelParent{this, "craftingLevelParent"};
    Bound<std::vector<Button>> _adaptationLevelViews{this, "adaptationLevelViews"};
    Bound<Node> _teamColorBonusesContainer{this, "teamColorBonusesContainer"};
    std::vector<Handle<Grade2>> _craftingLevels;
    std::vector<Handle<PlayerTeamColorInfoTooltipButton>> _teamColorBoostCompareObjects;
    // Starts with an empty table until the first card arrives.
    TeamColorChoices _choices{{}};
    std::int64_t _selectedGrade = 0;
    std::int64_t _selectedLevel = 0;
    std::optional<std::size_t> _selectedTeamColor;
    // The override of the last state update, sent back when no button stands for it.
    std::optional<std::int64_t> _keptOverride;
};
VEXO_SCREEN(PlayerInfoTooltipPopup)

} // namespace VEXO::Game::UI
