#pragma once

#include "Game/Crafting/CraftingMaterialPoints.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Players/PlayerInfoOverrides.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <string>

namespace VEXO::Server {
struct ScouterConditionPart;
}

namespace VEXO::Game {

class PlayerOvrCalculator;

/// Cards and the keys to sort them by. Each key is worked out once for each card, and orders only the cards that are
/// equal on all earlier keys. Cards that are equal on every key keep their order, in either direction.
class PlayerOrdering {
public:
    explicit PlayerOrdering(PlayerList players) : _players(std::move(players)) {}

    /// `compare` gives a negative, zero or positive result for two keys.
    template <class KeyOf, class Compare = std::compare_three_way>
    PlayerOrdering ThenBy(KeyOf keyOf, bool ascending, Compare compare = {}) && {
        std::vector<std::decay_t<std::invoke_result_t<KeyOf, const PlayerExpanded&>>> keys;
        keys.reserve(_players.size());
        for (const auto& player : _players)
            keys.push_back(std::invoke(keyOf, *player));
        return std::move(*this).ThenByKeys(std::move(keys), ascending, compare);
    }

    /// The same with the keys worked out beforehand, one for each card in the order given.
    template <class Key, class Compare = std::compare_three_way>
    PlayerOrdering ThenByKeys(std::vector<Key> keys, bool ascending, Compare compare = {}) && {
        if (keys.size() != _players.size())
            throw ArgumentError("One key for each card");
        Level level(keys.size());
        constexpr bool isPlain = std::is_same_v<Compare, std::compare_three_way>;
        constexpr bool isInteger = std::is_enum_v<Key> || (std::is_integral_v<Key> && std::is_signed_v<Key>) ||
                                   (std::is_integral_v<Key> && sizeof(Key) < sizeof(std::int64_t));
        if constexpr (isPlain && isInteger) {
            for (std::size_t index = 0; index < keys.size(); ++index)
                level[index] = static_cast<std::int64_t>(keys[index]);
        } else if constexpr (isPlain && std::is_floating_point_v<Key>) {
            for (std::size_t index = 0; index < keys.size(); ++index)
                level[index] = OrderedBits(static_cast<double>(keys[index]));
        } else {
            level = Ranks(keys, compare);
        }
        if (!ascending) {
            // Turns the order round without overflowing, and keeps ties.
            for (auto& number : level)
                number = ~number;
        }
        _levels.push_back(std::move(level));
        return std::move(*this);
    }

    PlayerList ToList() const;

    /// The place of each key among the distinct keys, the lowest 0: numbers that order as the keys do.
    template <class Key, class Compare = std::compare_three_way>
    static std::vector<std::int64_t> Ranks(const std::vector<Key>& keys, Compare compare = {}) {
        const auto less = [&](std::size_t left, std::size_t right) { return compare(keys[left], keys[right]) < 0; };
        std::vector<std::size_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, less);
        std::vector<std::int64_t> ranks(keys.size());
        std::int64_t rank = 0;
        for (std::size_t place = 0; place < order.size(); ++place) {
            if (place > 0 && less(order[place - 1], order[place]))
                ++rank;
            ranks[order[place]] = rank;
        }
        return ranks;
    }

private:
    /// For each card, a number that orders the cards as this level's keys do: the key itself where it is an integer,
    /// else its rank. Sorting compares plain numbers.
    using Level = std::vector<std::int64_t>;

    /// A number that orders as the value does, -0 and 0 alike.
    static std::int64_t OrderedBits(double value) {
        const auto bits = std::bit_cast<std::int64_t>(value + 0.0);
        return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
    }

    PlayerList _players;
    std::vector<Level> _levels;
};

/// A card of the youth scout's trade list with the keys of its orders that take work to find: the rank of its base
/// price among the list's (`PlayerOrdering::Ranks`), its displayed rating and the number of the scouter's conditions
/// that it meets. Found once for each change of the cards, they serve every order chosen after.
struct TradeSortKeys {
    Ref<PlayerExpanded> Player;
    std::int64_t PriceRank = 0;
    int Ovr = 0;
    std::size_t Recommendations = 0;
};

/// The orders in which lists show cards. A `GetSorted...` or `SortBy...` starts an ordering, a `ThenSort...` refines
/// it.
class PlayerSortingHandler {
public:
    enum class SortingType { Default, Ovr, Position, Grade, Price, Lock };
    enum class TradeSortingType { Default, Recommended, Ovr, Position, Grade, Price };

    /// How the list rates its cards.
    struct DisplayedOvr {
        const PlayerOvrCalculator& Calculator;
        PlayerInfoOverrides Overrides;
        Ref<TeamSquadData> Squad;
    };

    struct SortKey {
        SortingType Type = SortingType::Default;
        bool Ascending = false;

        bool operator==(const SortKey&) const = default;
    };

    /// Ignores letter case and width.
    struct PlayerNameComparer {
        static int Compare(std::string_view left, std::string_view right);
    };

    /// By card id. A card that is left out counts as 0.
    using MaterialPoints = CraftingMaterialPoints;
    using Recommendations = OrderedMap<std::string, std::vector<Ref<Server::ScouterConditionPart>>>;
    using DefaultOrdering = std::function<PlayerOrdering(PlayerList players, bool ascending)>;

    /// `Default` is the caller's ordering, or else the rating.
    static PlayerList GetSortedPlayers(SortKey key, PlayerList players, const DisplayedOvr& ovr, DateTime now,
                                       const DefaultOrdering& defaultOrdering = {});
    /// As a second key, `Default` adds nothing. `Lock` without the time is an `ArgumentError`.
    static PlayerList GetDoubleSortedPlayers(SortKey first, SortKey second, PlayerList players, const DisplayedOvr& ovr,
                                             std::optional<DateTime> now, const DefaultOrdering& defaultOrdering = {});
    /// `Default` and `Price` order by price, then rating, then the highest player id first in either direction;
    /// `Position` by position, then rating, then player id.
    static PlayerList GetTradeSortedPlayers(TradeSortingType type, bool ascending,
                                            const std::vector<TradeSortKeys>& cards);

    static PlayerOrdering GetSortedPlayersByDisplayedOvr(PlayerList players, bool ascending, const DisplayedOvr& ovr);
    static PlayerOrdering GetSortedPlayersByPosition(PlayerList players, bool ascending);
    static PlayerOrdering GetSortedPlayersByGrade(PlayerList players, bool ascending);
    static PlayerOrdering GetSortedPlayersByPrice(PlayerList players, bool ascending);
    static PlayerOrdering GetSortedPlayersByLock(PlayerList players, bool ascending, DateTime now);
    static PlayerOrdering GetSortedPlayersByName(PlayerList players, bool ascending);
    static PlayerOrdering GetSortedPlayersByMaterialPoints(PlayerList players, bool ascending,
                                                           const MaterialPoints& points);

    static PlayerOrdering ThenSortPlayersByOvr(PlayerOrdering ordering, bool ascending, const DisplayedOvr& ovr);
    static PlayerOrdering ThenSortPlayersByPosition(PlayerOrdering ordering, bool ascending);
    static PlayerOrdering ThenSortPlayersByGrade(PlayerOrdering ordering, bool ascending);
    static PlayerOrdering ThenSortPlayersByPrice(PlayerOrdering ordering, bool ascending);
    static PlayerOrdering ThenSortPlayersByLock(PlayerOrdering ordering, bool ascending, DateTime now);
    /// In dictionary order, unlike the first-level sort.
    static PlayerOrdering ThenSortPlayersByName(PlayerOrdering ordering, bool ascending);
    static PlayerOrdering ThenSortPlayersByMaterialPoints(PlayerOrdering ordering, bool ascending,
                                                          const MaterialPoints& points);

private:
    static PlayerOrdering ThenSortBy(PlayerOrdering ordering, SortKey key, const DisplayedOvr& ovr,
                                     std::optional<DateTime> now);
};

} // namespace VEXO::Game
