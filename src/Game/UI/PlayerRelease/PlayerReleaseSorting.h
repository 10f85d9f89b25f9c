#pragma once

#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/UI/PlayerManagement/PlayerManagementScrollItemContent.h"

#include <cstdint>

/// The rows of the release list and their orders. A comparer gives a negative number when the first card comes first.
namespace VEXO::Game::UI::PlayerRelease {

/// A reserve card of the release list, and what releasing it brings.
struct PlayerReleaseScrollItemContent : PlayerManagementScrollItemContent {
    std::int64_t Award = 0;
};
using Row = PlayerReleaseScrollItemContent;

/// A card of the release list with what its orders read, worked out once for each card of the list and kept side by
/// side: a sort of a whole reserve compares its cards hundreds of thousands of times, and a row is made only for a card
/// in sight (`RowAt`).
struct ReleaseEntry {
    /// `position` is the card's place in the squad, `ovr` its rating there.
    static ReleaseEntry Of(Ref<PlayerExpanded> card, PlayerPosition position, int ovr, std::int64_t award);

    /// The row that shows the card, with the marks that follow from the time at `now`.
    Row RowAt(DateTime now) const;

    Ref<PlayerExpanded> Card;
    PlayerPosition Position = PlayerPosition::CANDIDATE;
    PlayerPosition PreferredPosition = PlayerPosition::CANDIDATE;
    int Ovr = 0;
    /// The person's id, the card's salary and grade.
    std::int64_t Id = 0;
    std::int64_t Salary = 0;
    std::int64_t Grade = 0;
    std::int64_t Award = 0;
    /// `ReleaseValueOf` the card, which only the value order reads: worked out by `WorkOutValues`, as a price is
    /// parsed.
    std::optional<BigInteger> Value;
};

using Comparer = int (*)(const ReleaseEntry& left, const ReleaseEntry& right);

/// OVR descending, then player id descending. The others fall back to it.
int PlayerBaseComparer(const ReleaseEntry& left, const ReleaseEntry& right);
/// Squad position, then first preferred position, both ascending.
int PlayerDefaultReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right);
int PlayerPositionReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right);
/// OVR, then salary, then player id, all ascending, without the base comparer.
int PlayerOvrReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right);
int PlayerCraftReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right);
/// A card on loan, or without a price, counts 0. Reads `Value`, which throws where it is not worked out.
int PlayerValueReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right);
int PlayerAwardReverseComparer(const ReleaseEntry& left, const ReleaseEntry& right);

/// Orders `order`, places in `entries`, stably: the places that `comparer` ties keep the order that they had. Works out
/// the entries' values first for the value order.
void SortPlaces(std::vector<std::uint32_t>& order, std::vector<ReleaseEntry>& entries, Comparer comparer);

/// The base price of a card that is not on loan; 0 otherwise.
BigInteger ReleaseValueOf(const PlayerExpanded& player);

} // namespace VEXO::Game::UI::PlayerRelease
