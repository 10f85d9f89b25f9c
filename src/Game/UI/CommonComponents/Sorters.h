#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Scene/Component.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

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

/// Sorts stably by one key of each item, worked out once for each item rather than on both sides of every comparison.
/// `compare` gives a negative number when the first key goes first; items whose keys it ties keep their order.
template <class T, class KeyOf, class Compare>
void SortByKeys(std::vector<T>& items, const KeyOf& keyOf, const Compare& compare) {
    std::vector<std::decay_t<std::invoke_result_t<const KeyOf&, const T&>>> keys;
    keys.reserve(items.size());
    for (const T& item : items)
        keys.push_back(std::invoke(keyOf, item));
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(
        order, [&](std::size_t left, std::size_t right) { return std::invoke(compare, keys[left], keys[right]) < 0; });
    std::vector<T> sorted;
    sorted.reserve(items.size());
    for (const std::size_t index : order)
        sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

/// Two orders for one column, each giving a negative number, zero or a positive one.
template <class T>
struct ComparerPair {
    using Comparer = std::function<int(const T&, const T&)>;

    Comparer ComparerAscending;
    Comparer ComparerDescending;
    /// The first order puts the greater value first, as the player lists' do: its arrow points down.
    bool AscendingPutsGreaterFirst = false;
    /// Set by `Keyed`: sorts by keys made once for each item, in the first order or, reversed, in the second.
    std::function<void(std::vector<T>& items, bool reversed)> SortKeyed;

    /// Stable, in the first order or, reversed, in the second.
    void Sort(std::vector<T>& items, bool reversed) const {
        if (SortKeyed)
            return SortKeyed(items, reversed);
        const Comparer& compare = reversed ? ComparerDescending : ComparerAscending;
        std::ranges::stable_sort(items, [&](const T& left, const T& right) { return compare(left, right) < 0; });
    }

    /// One order and its exact reverse.
    static ComparerPair WithReverse(int (*compare)(const T&, const T&), bool ascendingPutsGreaterFirst) {
        return {compare, [compare](const T& x, const T& y) { return -compare(x, y); }, ascendingPutsGreaterFirst};
    }

    /// By a value of each item, the descending order being the reverse of the ascending one.
    template <class KeyOf>
    static ComparerPair By(KeyOf keyOf) {
        using Key = std::decay_t<std::invoke_result_t<KeyOf, const T&>>;
        return Keyed(keyOf, &LesserFirst<Key>, &GreaterFirst<Key>, false);
    }

    /// Two orders over one key of each item, which a sort works out once for each item: a key that is costly to make
    /// (a price parsed, a chain of fields) is not made again on both sides of each of a long list's comparisons. The
    /// comparers give the same orders, one comparison at a time.
    template <class KeyOf, class Compare, class Reverse>
    static ComparerPair Keyed(KeyOf keyOf, Compare compare, Reverse reverse, bool ascendingPutsGreaterFirst) {
        ComparerPair pair{
            [keyOf, compare](const T& x, const T& y) { return compare(std::invoke(keyOf, x), std::invoke(keyOf, y)); },
            [keyOf, reverse](const T& x, const T& y) { return reverse(std::invoke(keyOf, x), std::invoke(keyOf, y)); },
            ascendingPutsGreaterFirst};
        pair.SortKeyed = [keyOf, compare, reverse](std::vector<T>& items, bool reversed) {
            reversed ? SortByKeys(items, keyOf, reverse) : SortByKeys(items, keyOf, compare);
        };
        return pair;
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

    void Sort(std::vector<T>& players) const { CurrentSortComparer.Sort(players, CurrentSortReversed); }

    /// Which order is in use: the sorter and its direction.
    struct InUse {
        Handle<Sorter> Used;
        bool Reversed = false;
        bool operator==(const InUse&) const = default;
    };
    InUse OrderInUse() const { return {_used, CurrentSortReversed}; }
    /// The order in use, to sort by elsewhere, on a worker too: its comparers read only the items.
    struct Order {
        ComparerPair<T> Comparers;
        bool Reversed = false;
        void Sort(std::vector<T>& items) const { Comparers.Sort(items, Reversed); }
    };
    Order Current() const { return {CurrentSortComparer, CurrentSortReversed}; }

protected:
    void SetUsedSorter(const Handle<Sorter>& used, bool ascending) {
        for (const auto& [sorter, comparers] : Comparers) {
            sorter->SetDisabled();
            if (sorter == used)
                CurrentSortComparer = comparers;
        }
        _used = used;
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
    Handle<Sorter> _used;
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
