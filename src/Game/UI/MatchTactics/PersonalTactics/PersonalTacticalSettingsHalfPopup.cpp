/*
 * Shows a position's work rates and instructions in a half popup and lets the player change them.
 * `UpdateTacticalSettings` finds the position and fills the bars and rows; pressing a row opens an
 * overlay listing that group's options. A choice is dispatched as an action, not written into the
 * position, and the popup redraws when the stores it subscribes to change.
 */
#include "Core/UI/Popup.h"
#include "Engine/Scene/Stage.h"
#include "Game/Handlers/Players/InstructionsHandler.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsViews.h"

namespace VEXO::Game::UI {

namespace {

/// Rows from this one on open their options upwards.
constexpr int InstructionsAlignmentThreshold = 3;
// Least distance, in world units, between the bottom of the options and the bottom of the safe
// area.
constexpr float GapToEdge = 48;

/// One of a position's two work rates, as three levels to choose from.
class ParticipationBar final : public Core::UI::ComponentEx {
public:
    void UpdateParticipation(const Server::Position& position, bool isEditable) const {
        const int current = ParticipationOf(position, _isAttack);
        GetNode().Set("level", current);
        GetNode().Set("editable", isEditable);
        _title->SetText(LocalizeKey(*_isAttack ? "M_PLAYERTACTICS_AI_ATT" : "M_PLAYERTACTICS_AI_DEF") + "-" +
                        LocalizeKey(LocalizationKeys::GetParticipationFrequencyKey(current)));

        // Levels count from 1 and icons from 0, so level 2 is `_icons[1]`. Each refresh clears the
        // old handlers first, as they hold the previous slot and level. The current level gets no
        // handler, so pressing it sends nothing.
        for (int level = 1; level <= std::ssize(*_icons); ++level) {
            const Button& icon = _icons->at(level - 1);
            icon.ClearOnClick();
            // `Idx` is dereferenced only when editable, so a caller must not pass true for a
            // position without one.
            if (isEditable && level != current)
                icon.OnClick(
                    [action = ParticipationUpdatedAction{_isAttack, level, *position.Idx}] { Dispatch(action); });
        }
    }

private:
    Bound<bool> _isAttack{this, "isAttack"};
    Bound<Text> _title{this, "title"};
    Bound<std::vector<Button>> _icons{this, "icons"};
};

/// One option of an instruction group: as the group's row, or with its description in the list of options.
class InstructionItem final : public Component {
public:
    // `optionIndex` must lie within the group's options. It is an index into `InstructionTypes`,
    // and that entry picks the name and description.
    void SetData(const InstructionGroup& group, int optionIndex) const {
        using namespace LocalizationKeys;
        const InstructionGroupType type = group.InstructionGroupType;
        const InstructionType option = group.InstructionTypes.at(optionIndex);
        _card->SetData(type, optionIndex);
        _instructionGroupName->SetText(LocalizeKey(GetInstructionGroupNameKey(type)));
        _instructionName->SetText(LocalizeKey(GetInstructionTypeNameKey(type, option)));
        _instructionDescription->SetText(LocalizeKey(GetInstructionTypeDescriptionKey(type, option)));
    }

    void SetOnClick(std::function<void()> callback) const { Button(GetNode()).SetOnClick(std::move(callback)); }

private:
    Bound<InstructionCard> _card{this, "card"};
    Bound<Text> _instructionGroupName{this, "groupName"};
    Bound<Text> _instructionName{this, "instructionName"};
    Bound<Text> _instructionDescription{this, "description"};
};

// Works in two ways. With a position in its config it draws that one once and subscribes to
// nothing; without one it follows the position selected in `SquadManagementState` and redraws on
// changes there or in `PersonalTacticsState`.
class PersonalTacticalSettingsHalfPopup final : public Core::UI::HalfPopupOf<PersonalTacticalSettingsHalfPopupConfig> {
    void Start() override {
        _config = *GetConfig();
        _selectionOverlay->OnClick([this] { _selectionOverlay->SetActive(false); });
        if (_config.Position)
            UpdateTacticalSettings();
        else
            Subscribe<SquadManagementState, PersonalTacticsState>(
                &PersonalTacticalSettingsHalfPopup::UpdateTacticalSettings);
    }

    // Until this is set, `ClosePopup` can shut the list of options but not the popup.
    void OnOpenAnimationFinished() override { _isOpenAnimationFinished = true; }

    /// An open list of options is closed first, as a press beside it would; the popup itself only once it has
    /// finished coming in.
    void ClosePopup() override {
        if (_selectionOverlay->IsActiveSelf())
            _selectionOverlay->SetActive(false);
        else if (_isOpenAnimationFinished)
            Close();
    }

    void UpdateTacticalSettings() {
        _position =
            _config.Position ? _config.Position : GetState<SquadManagementState>().PersonalTacticsSelectedPosition;
        // Nothing selected leaves the last contents on show.
        if (!_position)
            return;
        const auto position = PlayerPosition(_position->Pos);
        // Actions name their slot by `Idx`, so a position without one is read-only whatever the
        // config says.
        const bool isEditable = _config.IsEditable && _position->Idx.has_value();
        _title->SetKey("$M_PLAYERTACTICS_TITLE_SETTING",
                       {Localize(LocalizationKeys::GetPlayerPositionLocalizationKey(position))});
        _attackParticipationBar->UpdateParticipation(*_position, isEditable);
        _defenseParticipationBar->UpdateParticipation(*_position, isEditable);

        const auto groups = InstructionsHandler::GetInstructionLocalizationKeys(position).InstructionGroups;
        // With a position fixed by the config the rows open no options, even if the config allows
        // editing.
        const bool isPressable = isEditable && !_config.Position;
        for (int index = 0; index < std::ssize(*_instructionItems); ++index) {
            const auto& row = _instructionItems->at(index);
            // There is a fixed number of row views: with 5 views and 3 groups, rows 3 and 4 are
            // hidden and skipped before `groups[index]` could run past the end.
            row->SetActive(index < std::ssize(groups));
            if (!row->IsActiveSelf())
                continue;
            row->SetData(groups[index], SelectedOptionOf(groups[index]));
            row->GetNode().Set("opens", isPressable);
            // The handler is set even when it does nothing, so that it replaces one from an
            // earlier, editable position. The group is copied because `groups` is gone by the time
            // of the press.
            row->SetOnClick([this, isPressable, index, group = groups[index]] {
                if (isPressable)
                    OnInstructionItemPressed(group, index);
            });
        }
    }

    /// The first, where the stored number names none.
    int SelectedOptionOf(const InstructionGroup& group) const {
        // The stored number is an index into the group's options, not an instruction type. With 3
        // options, 0 to 2 are kept, while -1 or 3 gives 0.
        const int stored = InstructionsHandler::GetInstructionsFromPosition(*_position).at(group.InstructionGroupType);
        return stored >= 0 && stored < std::ssize(group.InstructionTypes) ? stored : 0;
    }

    void OnInstructionItemPressed(const InstructionGroup& group, int rowIndex) {
        // Options of the last opening go back to the pool only now, since closing merely hides the
        // overlay. The exchange leaves the list empty for the new ones.
        for (const auto& option : std::exchange(_instructionSelectionItems, {}))
            _pool.Release(option);

        // The first option is the one nearest to the row.
        const bool opensUpward = rowIndex >= InstructionsAlignmentThreshold;
        const int count = static_cast<int>(group.InstructionTypes.size());
        // For row 3 with 3 options the order of creation is 2, 1, 0, which puts option 0 last, at
        // the bottom beside the row. For row 1 it is 0, 1, 2.
        for (int place = 0; place < count; ++place)
            CreateInstructionSelectionItem(group, opensUpward ? count - 1 - place : place);

        _selectionOverlay->SetActive(true);
        // The height read below must already count the new options, so the layout is rebuilt
        // first.
        _options->RebuildLayout();
        const Bounds row = _instructionItems->at(rowIndex)->Rect().WorldBounds();
        const Bounds screen = Stage::SafeArea();
        const float height = _options->PreferredSize().Y;
        // Y grows upwards and `top` is the list's upper edge. The list covers its row: opening
        // upwards their lower edges meet, otherwise their upper ones.
        const float top = opensUpward ? row.Min.Y + height : row.Max.Y;
        // First lifts a list that would hang too low, then caps it at the upper edge of the safe
        // area. With that area from 0 to 1000, a height of 300 and a `top` of 250, the result is
        // 348, leaving 48 below. The cap comes last, so a list too tall for both limits keeps its
        // top in view.
        _options->SetWorldPosition(
            {row.Min.X, std::min(std::max(top, screen.Min.Y + GapToEdge + height), screen.Max.Y)});
    }

    void CreateInstructionSelectionItem(const InstructionGroup& group, int optionIndex) {
        const auto option = _instructionSelectionItems.emplace_back(_pool.Get());
        option->SetData(group, optionIndex);
        option->GetNode().Set("selected", optionIndex == SelectedOptionOf(group));
        // The slot is read at the press, not when the option is made. `value()` relies on the
        // position having an `Idx`, which `isEditable` demanded before the row could open.
        option->SetOnClick([this, type = group.InstructionGroupType, optionIndex] {
            Dispatch(InstructionUpdatedAction{type, optionIndex, _position->Idx.value()});
            _selectionOverlay->SetActive(false);
        });
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<ParticipationBar> _attackParticipationBar{this, "attackBar"};
    Bound<ParticipationBar> _defenseParticipationBar{this, "defenceBar"};
    Bound<std::vector<InstructionItem>> _instructionItems{this, "instructions"};
    Bound<Button> _selectionOverlay{this, "selectionOverlay"};
    Bound<RectTransform> _options{this, "options"};
    ComponentPool<InstructionItem> _pool{this, "optionTemplate", "options"};

    Config _config;
    // The position on show, kept after the update because rows and options read it when pressed.
    Ref<Server::Position> _position;
    std::vector<Handle<InstructionItem>> _instructionSelectionItems;
    bool _isOpenAnimationFinished = false;
};

} // namespace

VEXO_COMPONENT(ParticipationBar)
VEXO_COMPONENT(InstructionItem)
VEXO_SCREEN(PersonalTacticalSettingsHalfPopup)

} // namespace VEXO::Game::UI
