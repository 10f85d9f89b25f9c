#pragma once

#include "Core/UI/ComponentEx.h"

#include <functional>

namespace VEXO::Game::UI {

enum class SortingOrder { Ascending, Descending };

/// A row of sort buttons, one of them current with an order. The owner sorts its list in its callbacks, by reading
/// the current button and order; the tab sorts nothing.
///
/// Pressing the current button reverses its order; pressing another makes it current in descending order.
class SortingTab final : public Core::UI::ComponentEx {
public:
    int SortingOptionsCount() const { return static_cast<int>(_sortingButtons->size()); }
    int CurrentlySelectedSortingButtonIndex() const { return _currentlySelectedSortingButtonIndex; }
    SortingOrder CurrentSortingOrder() const { return _currentSortingOrder; }
    /// The two setters draw nothing: the arrows and captions follow at the next press. An owner that wants its buttons
    /// set up one by one to start ascending sets the order first.
    void SetCurrentlySelectedSortingButtonIndex(int index);
    void SetCurrentSortingOrder(SortingOrder order) { _currentSortingOrder = order; }

    /// Wires one button, then presses button 0: each call made while button 0 is current flips its order.
    void SetUpSortingButton(int buttonIndex, std::function<void()> onButtonClicked);
    /// Wires the first buttons with one callback, then presses the starting one without calling it.
    void SetUpSortingButtons(int buttonsCount, std::function<void()> onButtonClicked, int startingIndex);
    /// Makes a button current with an order, as presses would: the owner's callback runs once or twice.
    void SelectTab(int index, SortingOrder order);
    /// The press of a button: the order, then the arrows and the captions of every button.
    void UpdateSortingButtonViews(int buttonIndex);

private:
    Node ButtonAt(int index) const;
    void AddListener(int buttonIndex, std::function<void()> onButtonClicked);

    Bound<std::vector<Node>> _sortingButtons{this, "sortingButtons"};
    int _currentlySelectedSortingButtonIndex = 0;
    SortingOrder _currentSortingOrder = SortingOrder::Descending;
};

/// A row of category buttons that remembers the one pressed last and tells its owner.
class CategoryTab final : public Core::UI::ComponentEx {
public:
    int CurrentlySelectedCategoryButtonIndex() const { return _currentlySelectedCategoryButtonIndex; }
    void SetCurrentlySelectedCategoryButtonIndex(int index);

    void SetUpCategoryButton(int buttonIndex, std::function<void()> onButtonClicked);

private:
    void CheckIndex(int index) const;

    Bound<std::vector<Node>> _categoryButtons{this, "categoryButtons"};
    int _currentlySelectedCategoryButtonIndex = 0;
};

} // namespace VEXO::Game::UI
