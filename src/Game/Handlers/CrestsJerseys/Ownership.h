#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Base/Ref.h"

#include <algorithm>
#include <vector>

namespace VEXO::Game {

/// No crest, kit, manager or club is chosen.
inline constexpr std::int64_t NothingChosen = -1;

/// The leagues whose crests and kits are listed after those of the clubs.
namespace LeagueId {

inline constexpr int LeagueInternational = 78;
inline constexpr int LeagueSpecial = 2028;

} // namespace LeagueId

/// What the static tables say of a crest or a kit. With any other value it simply has to be owned.
namespace CatalogueGroup {

inline constexpr std::int64_t Free = 1;
inline constexpr std::int64_t Special = 3;
/// Special, and listed only while the user may wear it.
inline constexpr std::int64_t Hidden = 4;

} // namespace CatalogueGroup

/// The rules that crests and kits share. `Item` is `Server::Crest` or `Server::Jersey`, and `now` the server's time.
namespace Ownership {

/// From the very instant of its expiry.
template <class Item>
bool IsExpired(const Item& item, DateTime now) {
    return item.ExpireAt && *item.ExpireAt <= now;
}

/// `owned` is null when the user has no copy.
template <class Item>
bool IsAvailable(std::int64_t group, const Ref<Item>& owned, DateTime now) {
    return group == CatalogueGroup::Free || (owned && !IsExpired(*owned, now));
}

template <class Item>
Ref<Item> Find(const std::vector<Ref<Item>>& items, std::int64_t code) {
    const auto item = std::ranges::find(items, code, &Item::Code);
    return item == items.end() ? nullptr : *item;
}

/// Always a new list, also for none.
template <class Item>
Ref<std::vector<Ref<Item>>> GetNonExpired(const Ref<std::vector<Ref<Item>>>& items, DateTime now) {
    auto kept = items ? *items : std::vector<Ref<Item>>();
    std::erase_if(kept, [now](const Ref<Item>& item) { return IsExpired(*item, now); });
    return RefOf(std::move(kept));
}

/// Every item that has expired by `now`, not only the one a timer was set for: items that expire together are all
/// taken off what the team wears and what is selected.
template <class Item>
std::vector<std::int64_t> GetExpiredCodes(const std::vector<Ref<Item>>& items, DateTime now) {
    std::vector<std::int64_t> codes;
    for (const auto& item : items) {
        if (IsExpired(*item, now))
            codes.push_back(item->Code);
    }
    return codes;
}

template <class Item>
std::optional<TimeSpan> GetTimeToNextExpiry(const std::vector<Ref<Item>>& items, DateTime now) {
    std::optional<TimeSpan> soonest;
    for (const auto& item : items) {
        if (item->ExpireAt && (!soonest || *item->ExpireAt - now < *soonest))
            soonest = std::max(*item->ExpireAt - now, TimeSpan());
    }
    return soonest;
}

} // namespace Ownership

} // namespace VEXO::Game
