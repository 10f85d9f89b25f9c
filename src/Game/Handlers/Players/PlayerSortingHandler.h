#pragma once

#include "Game/Crafting/CraftingMaterialPoints.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Players/PlayerInfoOverrides.h"

#include <algorithm>
#include <functional>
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
        _levels.push_back([keys = std::move(keys), ascending, compare](std::size_t left, std::size_t right) {
            return ascending ? compare(keys[left], keys[right]) < 0 : compare(keys[right], keys[left]) < 0;
        });
        return std::move(*this);
    }

    PlayerList ToList() const;

private:
    /// Whether the card at one index comes before the card at another.
    using Level = std::function<bool(std::size_t, std::size_t)>;

    PlayerList _players;
    std::vector<Level> _levels;
};

/// A card of the youth scout's trade list with the keys of its orders that take work to find: its base price, its
/// displayed rating and the number of the scouter's conditions that it meets. Found once for each change of the cards,
/// they serve every order chosen after.
struct TradeSortKeys {
    Ref<PlayerExpanded> Player;
    BigInteger Price;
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
