#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Component.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// The toggle of one sort column: a label and an arrow for the direction.
class Sorter final : public Component {
public:
    Toggle GetToggle() const { return Toggle(GetNode()); }

    void SetAscending() const { GetNode().Set("direction", 1); }
    void SetDescending() const { GetNode().Set("direction", -1); }
    void SetDisabled() const { GetNode().Set("direction", 0); }
    /// The label is bright while an arrow shows, unless one of these overrides that.
    void SetTextColor(Color color) const { GetToggle().Label().SetColor(color); }
    void SetTextColors(Color textColor, Color imageColor) const;

private:
    Bound<Image> _image{this, "image"};
};

/// The greater value first: negative when `x` goes before `y`, for the comparers of a `ComparerPair`.
template <class T>
int GreaterFirst(const T& x, const T& y) {
    return y < x ? -1 : x < y ? 1 : 0;
}

/// The lesser value first.
template <class T>
int LesserFirst(const T& x, const T& y) {
    return GreaterFirst(y, x);
}

/// Two orders for one column, each giving a negative number, zero or a positive one.
template <class T>
struct ComparerPair {
    using Comparer = std::function<int(const T&, const T&)>;

    Comparer ComparerAscending;
    Comparer ComparerDescending;
    /// The first order puts the greater value first, as the player lists' do: its arrow points down.
    bool AscendingPutsGreaterFirst = false;

    /// One order and its exact reverse.
    static ComparerPair WithReverse(int (*compare)(const T&, const T&), bool ascendingPutsGreaterFirst) {
        return {compare, [compare](const T& x, const T& y) { return -compare(x, y); }, ascendingPutsGreaterFirst};
    }

    /// By a value of each item, the descending order being the reverse of the ascending one.
    template <class KeyOf>
    static ComparerPair By(KeyOf keyOf) {
        const auto compare = [keyOf](const T& left, const T& right) {
            const auto leftKey = std::invoke(keyOf, left);
            const auto rightKey = std::invoke(keyOf, right);
            return LesserFirst(leftKey, rightKey);
        };
        return {compare, [compare](const T& left, const T& right) { return compare(right, left); }};
    }
};

/// Base of the sort orders of one list. Tapping an idle sorter sorts by the first order of its pair, and each further
/// tap flips that. Its arrow points up while the smaller value comes first.
///
/// A derived group fills `Comparers` and then calls this `Setup`. Its sorters lie in a `SortersRow`.
template <class T>
class SortersGroup {
public:
    SortersGroup() = default;
    SortersGroup(const SortersGroup&) = delete;
    virtual ~SortersGroup() = default;

    /// The callback is told of every change of order, the default one included.
    virtual void Setup(std::function<void()> toggleChangedCallback = {}) {
        ToggleChangedCallback = std::move(toggleChangedCallback);
        _listeners.clear();
        for (const auto& [sorter, comparers] : Comparers) {
            _listeners.push_back(sorter->GetToggle().ValueChanged().Subscribe(
                [this, sorter](bool value) { OnSorterValueChanged(sorter, value); }));
        }
        SetDefaultSort();
    }

    /// Calls `SetUsedSorter`.
    virtual void SetDefaultSort() = 0;

    void Sort(std::vector<T>& players) const {
        const auto& compare =
            CurrentSortReversed ? CurrentSortComparer.ComparerDescending : CurrentSortComparer.ComparerAscending;
        std::ranges::stable_sort(players, [&](const T& left, const T& right) { return compare(left, right) < 0; });
    }

protected:
    void SetUsedSorter(const Handle<Sorter>& used, bool ascending) {
        for (const auto& [sorter, comparers] : Comparers) {
            sorter->SetDisabled();
            if (sorter == used)
                CurrentSortComparer = comparers;
        }
        CurrentSortReversed = !ascending;
        // The arrow tells the order of the list, whichever of the pair's orders gives it.
        ascending != CurrentSortComparer.AscendingPutsGreaterFirst ? used->SetAscending() : used->SetDescending();
        if (ToggleChangedCallback)
            ToggleChangedCallback();
    }

    std::vector<std::pair<Handle<Sorter>, ComparerPair<T>>> Comparers;
    ComparerPair<T> CurrentSortComparer;
    bool CurrentSortReversed = false;
    std::function<void()> ToggleChangedCallback;

private:
    void OnSorterValueChanged(const Handle<Sorter>& sorter, bool value) {
        const auto isOn = [](const auto& entry) { return entry.first->GetToggle().IsOn(); };
        if (value || std::ranges::none_of(Comparers, isOn))
            SetUsedSorter(sorter, value);
    }

    std::vector<Subscription> _listeners;
};

/// The index beside a long list: a tap on a sign, or a finger sliding over it, scrolls to that section.
class SortersBar final : public Component {
public:
    /// `signs` gives the text for each position of a section's header.
    void SetupButtons(const OrderedMap<int, std::string>& signs, const std::function<void(int)>& goToPosition);

    template <class Scroll>
    void SetupButtons(const OrderedMap<int, std::string>& signs, const Handle<Scroll>& scroll) {
        SetupButtons(signs, [scroll](int position) { scroll->GoToPosition(position); });
    }

    /// Moves the buttons closer, or over one another, until they fit the bar.
    void SquishButtons() const;

private:
    Bound<Node> _buttonsParent{this, "buttonsParent"};
    Bound<Template> _buttonWithTextTemplate{this, "buttonTemplate"};
    Bound<float> _defaultSpacing{this, "defaultSpacing", 10};
    std::vector<Node> _buttons;
};

} // namespace VEXO::Game::UI
