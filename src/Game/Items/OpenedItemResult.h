/*
 * Holds what one opening of items gave, sorted by kind, and merges equal grants of a multi-open.
 * Each public constructor fills the optional of its own kind and leaves those of the other kinds
 * unset, so a reader finds the kind by testing which optional has a value. Lists pass through
 * Folded, which hands the elements to InsertUniqueItem, and there the overloads of IsMergeable and
 * IsSameGrant set the rule for each kind. Currency packs take another path: TranslatePacks tallies
 * them by source and amount.
 */
#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/ConstantData/CurrencyItemID.h"
#include "Server/ItemRecords.h"
#include "Server/PlayerRecords.h"
#include "Server/TrainerRecords.h"

#include <algorithm>

namespace VEXO::Game {

/// What one opening gave, for the result screens. It has no value equality: a screen tells a new result by identity.
class OpenedItemResult {
public:
    /// One thing obtained. `Count` says how many equal grants a multi-open folded into it.
    template <class T>
    struct Content {
        // The item code is passed separately because every kind of grant keeps it in a different
        // field, or has none.
        Content(Ref<T> result, std::int64_t sourceItemCode, std::int64_t itemCode)
            : SourceItemCode(sourceItemCode), Result(std::move(result)), ItemCode(itemCode) {}

        // The item that was opened, as opposed to ItemCode, which names what came out of it.
        std::int64_t SourceItemCode = 0;
        Ref<T> Result;
        std::int64_t ItemCode = 0;
        // Starts at 1 for the grant itself; InsertUniqueItem raises it for each equal one that
        // follows.
        int Count = 1;
    };

    /// Amounts by source item and by amount, each with how many packs gave it, in the order first seen.
    struct CurrencyPackOpenedResult {
        using Key = std::pair<std::int64_t, BigInteger>;
        using Tally = std::vector<std::pair<Key, int>>;

        // The other constructors delegate to this one, so the count and the total are derived in
        // one place.
        CurrencyPackOpenedResult(Game::CurrencyItemID currency, Tally contents);
        /// The pairs are (source item code, what each pack of it gave).
        CurrencyPackOpenedResult(
            Game::CurrencyItemID currency,
            const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_BpPack>>>>& packs);
        CurrencyPackOpenedResult(
            Game::CurrencyItemID currency,
            const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_CpPack>>>>& packs);
        CurrencyPackOpenedResult(
            Game::CurrencyItemID currency,
            const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_SCPack>>>>& packs);
        CurrencyPackOpenedResult(
            Game::CurrencyItemID currency,
            const std::vector<std::pair<std::int64_t, std::vector<Ref<Server::ItemUseResult_TCPack>>>>& packs);

        // The caller's function picks the amount out of a pack, which lets one template serve all
        // the pack types. Source 5 with packs of 100, 500 and 100 gives (5, 100) twice and (5,
        // 500) once, hence a count of 3 and a total of 700.
        template <class Pack, class Amount>
        static Tally TranslatePacks(const std::vector<std::pair<std::int64_t, std::vector<Ref<Pack>>>>& packs,
                                    Amount amountOf) {
            Tally tally;
            for (const auto& [source, list] : packs)
                for (const auto& pack : list) {
                    Key key{source, BigInteger(amountOf(*pack))};
                    // A linear search over a vector keeps the order in which the amounts were
                    // first seen, which a sorted map would lose.
                    auto found = std::ranges::find(tally, key, &std::pair<Key, int>::first);
                    if (found == tally.end())
                        tally.emplace_back(std::move(key), 1);
                    else
                        ++found->second;
                }
            return tally;
        }

        // Must stay declared before Count and TotalAmount, whose initial values are computed from
        // it.
        const Tally Contents;
        const Game::CurrencyItemID CurrencyItemID;
        /// The number of packs.
        const int Count;
        // The sum over all packs, not over the distinct amounts.
        const BigInteger TotalAmount;
    };

    struct PlayerOpenedResult : Content<Server::Player> {
        PlayerOpenedResult(Ref<Server::Player> card, std::int64_t sourceItemCode);
    };
    struct TeamPackPlayerOpenedResult : Content<Server::ItemUseResult_PlayerPack> {
        TeamPackPlayerOpenedResult(Ref<Server::ItemUseResult_PlayerPack> grant, std::int64_t sourceItemCode);
    };
    struct TrainerOpenedResult : Content<Server::Trainer> {
        TrainerOpenedResult(Ref<Server::Trainer> coach, std::int64_t sourceItemCode);
    };
    struct PackageOpenedResult : Content<Server::ItemUseResult> {
        PackageOpenedResult(Ref<Server::ItemUseResult> reward, std::int64_t sourceItemCode);
    };
    struct LockerRoomOpenedResult : Content<Server::ItemUseResult_LockerRoom> {
        LockerRoomOpenedResult(Ref<Server::ItemUseResult_LockerRoom> change, std::int64_t sourceItemCode);
    };

    using TimedInfo = OrderedMap<std::string, Ref<Server::OverlappedTimeLimitedInfoElement>>;

    OpenedItemResult(CurrencyPackOpenedResult currency, bool isFromMultiOpen);
    OpenedItemResult(std::vector<Ref<PlayerOpenedResult>> players, TimedInfo timedData, bool isFromMultiOpen);
    OpenedItemResult(std::vector<Ref<TeamPackPlayerOpenedResult>> players, bool isFromMultiOpen);
    OpenedItemResult(std::vector<Ref<TrainerOpenedResult>> coaches, bool isFromMultiOpen);
    OpenedItemResult(std::vector<Ref<PackageOpenedResult>> rewards, bool isFromMultiOpen);
    OpenedItemResult(std::vector<Ref<LockerRoomOpenedResult>> changes, bool isFromMultiOpen);

    /// Adds `element` to `list`, or counts it on an earlier element that stands for the same grant.
    template <class T>
    static void InsertUniqueItem(std::vector<Ref<T>>& list, Ref<T> element) {
        // A kind that cannot be merged skips the search, so each of its grants is appended as an
        // entry of its own.
        if (IsMergeable(*element))
            for (const auto& earlier : list)
                if (IsSameGrant(*earlier, *element)) {
                    // The new element is dropped and counted as one grant; the earlier one keeps
                    // its place in the list. The count is changed on the element itself, so the
                    // list needs no update.
                    ++earlier->Count;
                    return;
                }
        list.push_back(std::move(element));
    }

    // Tells the two kinds of opening apart even where no grants were equal and nothing was folded.
    const bool IsFromMultiOpen;
    // In this and the following optionals, an unset value means that the opening was of another
    // kind, whereas an empty list means this kind with nothing in it.
    const std::optional<CurrencyPackOpenedResult> CurrencyPackResult;
    const std::optional<std::vector<Ref<PlayerOpenedResult>>> OpenedPackPlayers;
    // Accompanies OpenedPackPlayers; the same constructor sets both.
    const std::optional<TimedInfo> TimedData;
    const std::optional<std::vector<Ref<TeamPackPlayerOpenedResult>>> OpenedTeamPackPlayers;
    const std::optional<std::vector<Ref<TrainerOpenedResult>>> OpenedPackTrainers;
    const std::optional<std::vector<Ref<PackageOpenedResult>>> PackageRewards;
    const std::optional<std::vector<Ref<LockerRoomOpenedResult>>> LockerRoomRewards;

private:
    /// A package's grants differ in amount under one item code, so its screen sums them itself.
    static bool IsMergeable(const PackageOpenedResult&) { return false; }
    // The general case. For a package the compiler prefers the non-template overload above,
    // because an ordinary function wins over a template that matches equally well.
    template <class T>
    static bool IsMergeable(const T&) {
        return true;
    }

    // Used for the kinds without an overload of their own below. A new kind whose grants can
    // differ under one item code needs such an overload, or they would be merged.
    template <class T>
    static bool IsSameGrant(const T& a, const T& b) {
        return a.SourceItemCode == b.SourceItemCode && a.ItemCode == b.ItemCode;
    }
    /// One player at two grades or levels is two grants.
    static bool IsSameGrant(const PlayerOpenedResult& a, const PlayerOpenedResult& b);
    static bool IsSameGrant(const TeamPackPlayerOpenedResult& a, const TeamPackPlayerOpenedResult& b);

    // A single opening keeps its list unchanged, equal grants included. In a multi-open the grants
    // A, B, A become A with a count of 2, then B: order follows the first appearance.
    template <class T>
    static std::vector<Ref<T>> Folded(std::vector<Ref<T>> list, bool isFromMultiOpen) {
        if (!isFromMultiOpen)
            return list;
        std::vector<Ref<T>> folded;
        for (auto& element : list)
            InsertUniqueItem(folded, std::move(element));
        return folded;
    }
};

} // namespace VEXO::Game
