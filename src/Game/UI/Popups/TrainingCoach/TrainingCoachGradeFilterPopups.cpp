/*
 * Lets the user pick a lowest and a highest grade on a row of buttons and stores the range for one
 * filter source. The working copy is _range: taps change it, and UpdateButtons and UpdateHeader
 * then draw it on the buttons and on the opener's label. Confirm dispatches it to the filter
 * store. Closing reloads the stored range, and so does a change of that store, so taps that were
 * not confirmed are dropped.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachChoices.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"

namespace VEXO::Game::UI {

/// One grade of the grade filter, coloured by where it lies against the range.
class TrainingCoachGradeFilterButton final : public Core::UI::ComponentEx {
public:
    void SetOnClick(std::function<void()> callback) const { _button->SetOnClick(std::move(callback)); }
    void SetOutOfRange() const { Show(*_outOfRangeBackground, *_outOfRangeText); }
    void SetInRange() const { Show(*_inRangeBackground, *_inRangeText); }
    void SetRangeEdge() const { Show(*_rangeEdgeBackground, *_rangeEdgeText); }

private:
    void Show(Color background, Color text) const {
        _background->SetColor(background);
        _text->SetColor(text);
    }

    Bound<Button> _button{this, "gradeButton"};
    Bound<Node> _background{this, "gradeBackground"};
    Bound<Text> _text{this, "gradeNumber"};
    Bound<Color> _outOfRangeBackground{this, "outOfRangeBackground"};
    Bound<Color> _outOfRangeText{this, "outOfRangeText"};
    Bound<Color> _inRangeBackground{this, "inRangeBackground"};
    Bound<Color> _inRangeText{this, "inRangeText"};
    Bound<Color> _rangeEdgeBackground{this, "rangeEdgeBackground"};
    Bound<Color> _rangeEdgeText{this, "rangeEdgeText"};
};

/// Picks a range of grades with at most two taps, under the opener's grade button, and stores it for one coach list
/// on confirm. The opener's label follows the taps.
class TrainingCoachGradeFilterPopup final : public Core::UI::PopupOf<TrainingCoachGradeFilterPopupConfig> {
    void Start() override {
        _config = GetConfig();
        _background->SetOnClick([this] { OnCloseButtonClicked(); });
        _cancelButton->SetOnClick([this] { OnCancelButtonClicked(); });
        _confirmButton->SetOnClick([this] { OnConfirmButtonClicked(); });
        // A button's place in the list is its grade less one: index 0 is grade 1. The bound list
        // must therefore be in ascending grade order.
        for (std::size_t index = 0; index < _gradeButtons->size(); ++index)
            _gradeButtons->at(index)->SetOnClick(
                [this, grade = static_cast<int>(index) + 1] { OnButtonClicked(grade); });
        // Subscribed after _config is set, because OnFiltersUpdated reads the filter source and
        // the opener's label from it.
        Subscribe<TrainingCoachFiltersState>(&TrainingCoachGradeFilterPopup::OnFiltersUpdated);
        SetupButton();
    }

    void OnAndroidBackButton() override { OnCloseButtonClicked(); }

    /// Opens the panel just under the opener's button. The popup lays no veil over the screen, so the button stays in
    /// sight, arrow and all, without being lifted above the popup.
    void SetupButton() const {
        // Without an opener's button to measure against, the panel stays where the layout puts it.
        if (!_config->ButtonCanvas)
            return;
        const Bounds button = _config->ButtonCanvas.Rect().WorldBounds();
        const Vector2 position = _panel->Rect().WorldPosition();
        const Bounds panel = _panel->Rect().WorldBounds();
        // Shifts the panel so that its top edge lies the gap below the button's lower edge; X is
        // kept. With the button's lower edge at 500, a gap of 12 and the panel's top at 600, it
        // moves by 488 - 600 = -112.
        _panel->Rect().SetWorldPosition({position.X, position.Y + (button.Min.Y - *_gapToButton) - panel.Max.Y});
    }

    // Changes the working range and its display only. The store learns of it in
    // OnConfirmButtonClicked.
    void OnButtonClicked(int grade) {
        _range = TrainingCoachChoices::TapGrade(_range, grade);
        UpdateButtons();
        UpdateHeader();
    }

    void UpdateButtons() const {
        for (std::size_t index = 0; index < _gradeButtons->size(); ++index) {
            const int grade = static_cast<int>(index) + 1;
            const auto& button = _gradeButtons->at(index);
            // For the range 2 to 4, grades 2 and 4 are edges, 3 lies inside and the others are
            // outside. A range of one grade, such as 3 to 3, shows a single edge and nothing
            // inside.
            if (grade < _range.first || grade > _range.second)
                button->SetOutOfRange();
            else if (grade == _range.first || grade == _range.second)
                button->SetRangeEdge();
            else
                button->SetInRange();
        }
    }

    void UpdateHeader() const {
        // The label belongs to the opener and is optional; without one the range shows on the
        // buttons alone.
        if (_config->GradeLabel)
            _config->GradeLabel->SetText(std::to_string(_range.first) + " ~ " + std::to_string(_range.second));
    }

    void OnFiltersUpdated() {
        _range = GetState<TrainingCoachFiltersState>().GetGradeRange(_config->FilterSource);
        UpdateButtons();
        UpdateHeader();
    }

    void OnCloseButtonClicked() {
        // Puts the stored range back before closing. Without this the opener's label would go on
        // showing taps that were never confirmed.
        OnFiltersUpdated();
        Close({});
    }

    // Widens the range to all the grades and leaves the popup open: with five buttons it becomes 1
    // to 5. Nothing is stored until the confirm button is tapped.
    void OnCancelButtonClicked() {
        _range = {1, static_cast<int>(_gradeButtons->size())};
        UpdateButtons();
        UpdateHeader();
    }

    void OnConfirmButtonClicked() const {
        // The opener's label already shows this range from the last tap, so unlike
        // OnCloseButtonClicked this does not reload the stored one.
        Dispatch(TrainingCoachFiltersGradeRangeSelectedAction{_config->FilterSource, _range});
        Close({});
    }

    Bound<Node> _panel{this, "panel"};
    Bound<float> _gapToButton{this, "gapToButton", 12.0F};
    Bound<Button> _background{this, "background"};
    Bound<std::vector<TrainingCoachGradeFilterButton>> _gradeButtons{this, "gradeButtons"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};

    Ref<Config> _config;
    CoachGradeRange _range = TrainingCoachFiltersState::DefaultGradeRange;
};

VEXO_COMPONENT(TrainingCoachGradeFilterButton)
VEXO_SCREEN(TrainingCoachGradeFilterPopup)
VEXO_SCREEN_OF(TrainingCoachGradeFilterPopupDark, true, "TrainingCoachGradeFilterPopupDark")

} // namespace VEXO::Game::UI
