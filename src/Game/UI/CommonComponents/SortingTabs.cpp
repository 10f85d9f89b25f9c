/*
 * Keeps the state of two rows of buttons, sort options and categories, and reports presses to the
 * owner. A press on a sort button runs the listener made by AddListener, which settles the current
 * button and order, redraws the row and then calls the owner, so the owner reads the new state.
 * SelectTab sends the same presses from code, so the button has to be wired first. A category
 * press stores its index before the call and draws nothing.
 */
#include "Game/UI/CommonComponents/SortingTabs.h"

#include "Engine/Base/Errors.h"

namespace VEXO::Game::UI {

Node SortingTab::ButtonAt(int index) const {
    if (index < 0 || index >= SortingOptionsCount())
        throw ArgumentError("No sort button " + std::to_string(index) + ".");
    return _sortingButtons->at(static_cast<std::size_t>(index));
}

void SortingTab::SetCurrentlySelectedSortingButtonIndex(int index) {
    // Called for its range check alone: a bad index throws before the field changes.
    ButtonAt(index);
    _currentlySelectedSortingButtonIndex = index;
}

void SortingTab::AddListener(int buttonIndex, std::function<void()> onButtonClicked) {
    Button(ButtonAt(buttonIndex)).OnClick([this, buttonIndex, onButtonClicked = std::move(onButtonClicked)] {
        UpdateSortingButtonViews(buttonIndex);
        if (onButtonClicked)
            onButtonClicked();
    });
}

void SortingTab::SetUpSortingButton(int buttonIndex, std::function<void()> onButtonClicked) {
    AddListener(buttonIndex, std::move(onButtonClicked));
    // On a fresh tab button 0 is current and descending, so wiring three buttons one by one leaves
    // it ascending, then descending, then ascending.
    UpdateSortingButtonViews(0);
}

void SortingTab::SetUpSortingButtons(int buttonsCount, std::function<void()> onButtonClicked, int startingIndex) {
    for (int index = 0; index < buttonsCount; ++index)
        AddListener(index, onButtonClicked);
    // On a fresh tab a starting index of 0 comes up ascending, as this counts as another press of
    // the current button; any other comes up descending.
    UpdateSortingButtonViews(startingIndex);
}

void SortingTab::SelectTab(int index, SortingOrder order) {
    const Button button(ButtonAt(index));
    button.Clicked().Invoke();
    // With button 0 current, asking for button 2 ascending takes two presses: the first makes it
    // current and descending, the second flips it.
    if (_currentSortingOrder != order)
        button.Clicked().Invoke();
}

void SortingTab::UpdateSortingButtonViews(int buttonIndex) {
    ButtonAt(buttonIndex);
    const bool flips =
        buttonIndex == _currentlySelectedSortingButtonIndex && _currentSortingOrder == SortingOrder::Descending;
    _currentSortingOrder = flips ? SortingOrder::Ascending : SortingOrder::Descending;
    _currentlySelectedSortingButtonIndex = buttonIndex;
    for (int index = 0; index < SortingOptionsCount(); ++index) {
        const Node view = ButtonAt(index);
        const bool current = index == buttonIndex;
        view.Set("showsAscending", current && _currentSortingOrder == SortingOrder::Ascending);
        view.Set("showsDescending", current && _currentSortingOrder == SortingOrder::Descending);
        view.Set("current", current);
    }
}

void CategoryTab::CheckIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(_categoryButtons->size()))
        throw ArgumentError("No category button " + std::to_string(index) + ".");
}

void CategoryTab::SetCurrentlySelectedCategoryButtonIndex(int index) {
    CheckIndex(index);
    _currentlySelectedCategoryButtonIndex = index;
}

void CategoryTab::SetUpCategoryButton(int buttonIndex, std::function<void()> onButtonClicked) {
    CheckIndex(buttonIndex);
    Button(_categoryButtons->at(static_cast<std::size_t>(buttonIndex)))
        .OnClick([this, buttonIndex, onButtonClicked = std::move(onButtonClicked)] {
            _currentlySelectedCategoryButtonIndex = buttonIndex;
            if (onButtonClicked)
                onButtonClicked();
        });
}

VEXO_COMPONENT(SortingTab)
VEXO_COMPONENT(CategoryTab)

} // namespace VEXO::Game::UI
