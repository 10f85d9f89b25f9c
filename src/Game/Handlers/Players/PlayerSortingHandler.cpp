/*
 * Turns a list of cards into a sorted one by stacking keys. Each function wraps the cards in a
 * PlayerOrdering or takes one over, and adds a level: one 64-bit number for each card, worked out
 * once. Levels count in the order they are added, so the main key has to go in first. Nothing is
 * sorted until ToList compares the numbers, and an ordering can be refined until then. Adding a
 * level consumes the ordering, which is why it is moved from call to call.
 */
#include "Game/Handlers/Players/PlayerSortingHandler.h"

#include "Engine/Base/Unicode.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"

#include <numeric>

namespace VEXO::Game {

namespace {

// Normalizing folds full-width letters to plain ones before the upper-casing, so a full-width "a"
// and a plain "A" give the same key. Two keys then compare by UTF-16 code unit, not by dictionary
// order.
std::u16string NameKeyOf(std::string_view name) {
    return Unicode::ToUtf16(Unicode::ToUpper(Unicode::NormalizeKC(name)));
}

} // namespace

// Sorts places in the list instead of the cards, because the levels are indexed by the place a
// card had when it came in. Levels {5, 5, 3} and {2, 1, 9} give the order 2, 1, 0: card 2 wins on
// the first level, and the second settles the tie between the others.
PlayerList PlayerOrdering::ToList() const {
    std::vector<std::size_t> order(_players.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [this](std::size_t left, std::size_t right) {
        for (const Level& level : _levels) {
            // The first level on which the two differ decides, and later ones are not looked at.
            if (level[left] != level[right])
                return level[left] < level[right];
        }
        // Neither card comes before the other, so the stable sort leaves them as they were given.
        // Without levels the whole list comes back in its old order.
        return false;
    });

    PlayerList sorted;
    sorted.reserve(order.size());
    for (const auto index : order)
        sorted.push_back(_players[index]);
    return sorted;
}

// The sign of the result is what counts. Both keys are built again on each call, so for whole
// lists GetSortedPlayersByName builds one key a card instead.
int PlayerSortingHandler::PlayerNameComparer::Compare(std::string_view left, std::string_view right) {
    return NameKeyOf(left).compare(NameKeyOf(right));
}

PlayerOrdering PlayerSortingHandler::ThenSortBy(PlayerOrdering ordering, SortKey key, const DisplayedOvr& ovr,
                                                std::optional<DateTime> now) {
    switch (key.Type) {
    case SortingType::Position:
        return ThenSortPlayersByPosition(std::move(ordering), key.Ascending);
    case SortingType::Grade:
        return ThenSortPlayersByGrade(std::move(ordering), key.Ascending);
    case SortingType::Price:
        return ThenSortPlayersByPrice(std::move(ordering), key.Ascending);
    case SortingType::Lock:
        // A lock state depends on the moment it is asked for, so this is the one key that can't do
        // without the time.
        if (!now)
            throw ArgumentError("Missing synced time");
        return ThenSortPlayersByLock(std::move(ordering), key.Ascending, *now);
    // Takes both Ovr and Default. A Default second key must be held back by the caller, or it
    // would add the rating as a level.
    default:
        return ThenSortPlayersByOvr(std::move(ordering), key.Ascending, ovr);
    }
}

PlayerList PlayerSortingHandler::GetSortedPlayers(SortKey key, PlayerList players, const DisplayedOvr& ovr,
                                                  DateTime now, const DefaultOrdering& defaultOrdering) {
    // The empty second key has the type Default and adds no level. The time is always passed on,
    // so a Lock key can't fail here.
    return GetDoubleSortedPlayers(key, {}, std::move(players), ovr, now, defaultOrdering);
}

PlayerList PlayerSortingHandler::GetDoubleSortedPlayers(SortKey first, SortKey second, PlayerList players,
                                                        const DisplayedOvr& ovr, std::optional<DateTime> now,
                                                        const DefaultOrdering& defaultOrdering) {
    // An empty function counts as false, which sends a Default key to the rating. Just one of the
    // two branches runs, so the list is moved once.
    auto ordering = first.Type == SortingType::Default && defaultOrdering
                        ? defaultOrdering(std::move(players), first.Ascending)
                        : ThenSortBy(PlayerOrdering(std::move(players)), first, ovr, now);
    // Breaks the ties of the first key. Grades {5, 3, 5} and then prices {10, 90, 4}, both
    // ascending, give cards 1, 2, 0.
    if (second.Type != SortingType::Default)
        ordering = ThenSortBy(std::move(ordering), second, ovr, now);
    return ordering.ToList();
}

PlayerList PlayerSortingHandler::GetTradeSortedPlayers(TradeSortingType type, bool ascending,
                                                       const std::vector<TradeSortKeys>& cards) {
    PlayerList players;
    players.reserve(cards.size());
    for (const auto& card : cards)
        players.push_back(card.Player);
    // Reads one field of all the cards as a column, in the same order as `players`; ThenByKeys
    // needs exactly one key for each card.
    const auto keysOf = [&cards](auto member) {
        // The expression inside decltype is never run, so an empty list is no problem for front().
        std::vector<std::decay_t<decltype(cards.front().*member)>> keys;
        keys.reserve(cards.size());
        for (const auto& card : cards)
            keys.push_back(card.*member);
        return keys;
    };
    const auto ovrs = keysOf(&TradeSortKeys::Ovr);
    PlayerOrdering ordering(std::move(players));
    switch (type) {
    case TradeSortingType::Recommended:
        // Cards that meet equally many conditions keep the order of `cards`.
        return std::move(ordering).ThenByKeys(keysOf(&TradeSortKeys::Recommendations), ascending).ToList();
    case TradeSortingType::Ovr:
        return std::move(ordering).ThenByKeys(ovrs, ascending).ToList();
    case TradeSortingType::Position:
        return ThenSortPlayersByPosition(std::move(ordering), ascending)
            .ThenByKeys(ovrs, ascending)
            .ThenBy(&PlayerExpanded::Id, ascending)
            .ToList();
    case TradeSortingType::Grade:
        return ThenSortPlayersByGrade(std::move(ordering), ascending).ToList();
    default:
        // The rank stands in for the price, so only plain numbers are compared. Ascending, with
        // price ranks {1, 0, 1}, ratings {90, 80, 90} and ids {4, 5, 6}, the cards come out as 1,
        // 2, 0: the id settles the last tie, highest first.
        return std::move(ordering)
            .ThenByKeys(keysOf(&TradeSortKeys::PriceRank), ascending)
            .ThenByKeys(ovrs, ascending)
            .ThenBy(&PlayerExpanded::Id, false)
            .ToList();
    }
}

// Like the other functions that start an ordering, this returns it unsorted, so that a caller can
// add further keys before ToList.
PlayerOrdering PlayerSortingHandler::GetSortedPlayersByDisplayedOvr(PlayerList players, bool ascending,
                                                                    const DisplayedOvr& ovr) {
    return ThenSortPlayersByOvr(PlayerOrdering(std::move(players)), ascending, ovr);
}

PlayerOrdering PlayerSortingHandler::GetSortedPlayersByPosition(PlayerList players, bool ascending) {
    return ThenSortPlayersByPosition(PlayerOrdering(std::move(players)), ascending);
}

PlayerOrdering PlayerSortingHandler::GetSortedPlayersByGrade(PlayerList players, bool ascending) {
    return ThenSortPlayersByGrade(PlayerOrdering(std::move(players)), ascending);
}

PlayerOrdering PlayerSortingHandler::GetSortedPlayersByPrice(PlayerList players, bool ascending) {
    return ThenSortPlayersByPrice(PlayerOrdering(std::move(players)), ascending);
}

PlayerOrdering PlayerSortingHandler::GetSortedPlayersByLock(PlayerList players, bool ascending, DateTime now) {
    return ThenSortPlayersByLock(PlayerOrdering(std::move(players)), ascending, now);
}

PlayerOrdering PlayerSortingHandler::GetSortedPlayersByName(PlayerList players, bool ascending) {
    // The key is a string, which ThenByKeys turns into ranks. Names that differ only in case or
    // width share a rank and stay tied.
    const auto nameOf = [](const PlayerExpanded& player) { return NameKeyOf(player.Name); };
    return PlayerOrdering(std::move(players)).ThenBy(nameOf, ascending);
}

PlayerOrdering PlayerSortingHandler::GetSortedPlayersByMaterialPoints(PlayerList players, bool ascending,
                                                                      const MaterialPoints& points) {
    return ThenSortPlayersByMaterialPoints(PlayerOrdering(std::move(players)), ascending, points);
}

PlayerOrdering PlayerSortingHandler::ThenSortPlayersByOvr(PlayerOrdering ordering, bool ascending,
                                                          const DisplayedOvr& ovr) {
    // The references are used only while ThenBy works out the keys, so `ovr` need not outlive this
    // call.
    const auto ratingOf = [&](const PlayerExpanded& player) {
        return ovr.Calculator.GetDisplayOvrForPlayer(player, ovr.Overrides, ovr.Squad);
    };
    return std::move(ordering).ThenBy(ratingOf, ascending);
}

PlayerOrdering PlayerSortingHandler::ThenSortPlayersByPosition(PlayerOrdering ordering, bool ascending) {
    // Goes by the number of the position, not by its name.
    return std::move(ordering).ThenBy(&PlayerExpanded::PreferredPosition1, ascending);
}

PlayerOrdering PlayerSortingHandler::ThenSortPlayersByGrade(PlayerOrdering ordering, bool ascending) {
    return std::move(ordering).ThenBy(&PlayerExpanded::Grade, ascending);
}

PlayerOrdering PlayerSortingHandler::ThenSortPlayersByPrice(PlayerOrdering ordering, bool ascending) {
    return std::move(ordering).ThenBy(&PlayerExpanded::BasePriceValue, ascending);
}

PlayerOrdering PlayerSortingHandler::ThenSortPlayersByLock(PlayerOrdering ordering, bool ascending, DateTime now) {
    // All cards are judged at the same `now`, so a lock that runs out meanwhile can't upset the
    // order.
    const auto lockOf = [&](const PlayerExpanded& player) {
        return PlayerLockHandler::GetLockState(player.LockInfo(), now);
    };
    return std::move(ordering).ThenBy(lockOf, ascending);
}

PlayerOrdering PlayerSortingHandler::ThenSortPlayersByName(PlayerOrdering ordering, bool ascending) {
    // A comparison of its own makes ThenByKeys rank the names with Collate. Names that it finds
    // equal tie and fall to the next key.
    return std::move(ordering).ThenBy(&PlayerExpanded::Name, ascending, &Unicode::Collate);
}

PlayerOrdering PlayerSortingHandler::ThenSortPlayersByMaterialPoints(PlayerOrdering ordering, bool ascending,
                                                                     const MaterialPoints& points) {
    // With points 30, none and 10, descending order gives cards 0, 2, 1.
    const auto pointsOf = [&](const PlayerExpanded& player) { return points.PointsOr0(player.ServerPlayerId()); };
    return std::move(ordering).ThenBy(pointsOf, ascending);
}

} // namespace VEXO::Game
