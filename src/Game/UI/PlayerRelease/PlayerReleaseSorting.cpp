/*
 * Orders the release list by sorting places in a vector of entries, so the entries themselves stay
 * where they are. Each comparer chains field comparisons through `FirstOf`, and several end in
 * `PlayerBaseComparer`. `SortPlaces` is the way in: it fills in the prices when the value order
 * needs them, then picks the sort compiled for the given comparer.
 */
#include "Game/UI/PlayerRelease/PlayerReleaseSorting.h"

#include "Game/UI/CommonComponents/Sorters.h"

#include <algorithm>
#include <array>

namespace VEXO::Game::UI::PlayerRelease {
namespace {

/// The first ordering that tells the cards apart, the last one the fallback. Each is worked out only when those before
/// it tie.
template <class... Comparisons>
int FirstOf(const Comparisons&... comparisons) {
    int result = 0;
    // The fold stops at the first comparison that is not 0 and leaves that number in `result`;
    // when all tie, `result` ends as 0.
    static_cast<void>((((result = comparisons()) != 0) || ...));
    return result;
}

} // namespace

ReleaseEntry ReleaseEntry::Of(Ref<PlayerExpanded> card, PlayerPosition position, int ovr, std::int64_t award) {
    // The reference stays good after `card` is moved below, as the entry then holds the same card.
    // `Value` is left empty for `SortPlaces` to fill.
    const PlayerExpanded& player = *card;
    return {.Card = std::move(card),
            .Position = position,
            .PreferredPosition = player.PreferredPosition1(),
            .Ovr = ovr,
            .Id = player.Id,
            .Salary = player.Salary(),
            .Grade = player.Grade(),
            .Award = award};
}

Row ReleaseEntry::RowAt(DateTime now) const {
    // The marks are worked out at each call, so an entry kept for long still gives a row that is
    // right for `now`.
    return {PlayerManagementScrollItemContent::Of(Card, Position, Ovr, now), Award};
}

BigInteger ReleaseValueOf(const PlayerExpanded& player) {
    return player.IsTimeLimited() || !player.BasePrice() ? BigInteger(0) : player.BasePriceValue();
}

int PlayerBaseComparer(const ReleaseEntry& left, const ReleaseEntry& right) {
    // The sides are swapped to sort downwards: with OVR 90 on the left and 85 on the right, 85 is
    // compared with 90, which is negative, so the 90 comes first.
    return FirstOf([&] { return LesserFirst(right.Ovr, left.Ovr); }, [&] { return LesserFirst(right.Id, left.Id); });
}

int PlayerDefaultReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right) {
    return FirstOf([&] { return LesserFirst(left.Position, right.Position); },
                   [&] { return LesserFirst(left.PreferredPosition, right.PreferredPosition); },
                   [&] { return PlayerBaseComparer(left, right); });
}

int PlayerPositionReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right) {
    return PlayerDefaultReverseComparer(left, right);
}

int PlayerOvrReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right) {
    return FirstOf([&] { return LesserFirst(left.Ovr, right.Ovr); },
                   [&] { return LesserFirst(left.Salary, right.Salary); },
                   [&] { return LesserFirst(left.Id, right.Id); });
}

int PlayerCraftReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right) {
    // Grades go up while ties go down by OVR: grade 1 comes before grade 3, and of two cards of
    // grade 3, OVR 90 comes before 88.
    return FirstOf([&] { return LesserFirst(left.Grade, right.Grade); },
                   [&] { return PlayerBaseComparer(left, right); });
}

int PlayerValueReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right) {
    return FirstOf([&] { return LesserFirst(left.Value.value(), right.Value.value()); },
                   [&] { return PlayerBaseComparer(left, right); });
}

int PlayerAwardReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right) {
    return FirstOf([&] { return LesserFirst(left.Award, right.Award); },
                   [&] { return PlayerBaseComparer(left, right); });
}

namespace {

/// The sort of one order, its comparer inlined: the places of a whole reserve are compared hundreds of thousands of
/// times.
template <Comparer comparer>
void SortPlacesBy(std::vector<std::uint32_t>& order, const std::vector<ReleaseEntry>& entries) {
    std::ranges::stable_sort(order, [&](std::uint32_t left, std::uint32_t right) {
        // Only a negative result counts as before, so tied places are equal both ways, which the
        // stable sort needs. For OVRs 80, 70 and 75, places 0, 1, 2 become 1, 2, 0 in the
        // ascending OVR order.
        return comparer(entries.at(left), entries.at(right)) < 0;
    });
}

// Pairs a comparer's address with the sort built around it, so that a pointer known only at run
// time can lead to inlined code.
struct Sort {
    Comparer Order;
    void (*SortBy)(std::vector<std::uint32_t>& order, const std::vector<ReleaseEntry>& entries);
};

template <Comparer... comparers>
constexpr std::array<Sort, sizeof...(comparers)> Sorts{Sort{comparers, &SortPlacesBy<comparers>}...};

} // namespace

void SortPlaces(std::vector<std::uint32_t>& order, std::vector<ReleaseEntry>& entries, Comparer comparer) {
    if (comparer == &PlayerValueReverseComparer) {
        for (ReleaseEntry& entry : entries) {
            // A value is worked out once for each entry and kept, so choosing the value order
            // again parses no price.
            if (!entry.Value)
                entry.Value = ReleaseValueOf(*entry.Card);
        }
    }
    for (const Sort& sort :
         Sorts<&PlayerDefaultReverseComparer, &PlayerOvrReverseComparer, &PlayerPositionReverseComparer,
               &PlayerCraftReverseComparer, &PlayerValueReverseComparer, &PlayerAwardReverseComparer>) {
        if (sort.Order == comparer)
            return sort.SortBy(order, entries);
    }
    // A comparer outside the table, such as `PlayerBaseComparer`, sorts to the same rules through
    // its pointer, only without the inlining.
    std::ranges::stable_sort(order, [&](std::uint32_t left, std::uint32_t right) {
        return comparer(entries.at(left), entries.at(right)) < 0;
    });
}

} // namespace VEXO::Game::UI::PlayerRelease
