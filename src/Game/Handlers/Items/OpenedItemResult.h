#pragma once

#include "Game/ConstantData/CurrencyItemID.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Server/PlayerRecords.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game {

/// One thing that opening an item gave, standing for `Count` equal ones.
template <class Record>
struct OpenedItemResultContent {
    OpenedItemResultContent(Ref<Record> result, std::int64_t sourceItemCode, std::int64_t itemCode = 0)
        : SourceItemCode(sourceItemCode), Result(std::move(result)), ItemCode(itemCode) {}

    /// The item that was opened.
    std::int64_t SourceItemCode = 0;
    Ref<Record> Result;
    /// What was obtained; 0 for a locker-room change.
    std::int64_t ItemCode = 0;
    int Count = 1;
};

struct PlayerOpenedResult : OpenedItemResultContent<Server::Player> {
    PlayerOpenedResult(Ref<Server::Player> card, std::int64_t sourceItemCode)
        : OpenedItemResultContent(card, sourceItemCode, card->Spid) {}
};

struct TeamPackPlayerOpenedResult : OpenedItemResultContent<Server::ItemUseResult_PlayerPack> {
    TeamPackPlayerOpenedResult(Ref<Server::ItemUseResult_PlayerPack> grant, std::int64_t sourceItemCode)
        : OpenedItemResultContent(grant, sourceItemCode, grant->Spid) {}
};

struct TrainerOpenedResult : OpenedItemResultContent<Server::Trainer> {
    TrainerOpenedResult(Ref<Server::Trainer> coach, std::int64_t sourceItemCode)
        : OpenedItemResultContent(coach, sourceItemCode, coach->Code) {}
};

struct PackageOpenedResult : OpenedItemResultContent<Server::ItemUseResult> {
    PackageOpenedResult(Ref<Server::ItemUseResult> grant, std::int64_t sourceItemCode)
        : OpenedItemResultContent(grant, sourceItemCode, grant->Itemcode) {}
};

struct LockerRoomOpenedResult : OpenedItemResultContent<Server::ItemUseResult_LockerRoom> {
    LockerRoomOpenedResult(Ref<Server::ItemUseResult_LockerRoom> change, std::int64_t sourceItemCode)
        : OpenedItemResultContent(change, sourceItemCode) {}
};

/// How many packs of one item gave one amount.
struct CurrencyPackContent {
    std::int64_t SourceItemCode = 0;
    BigInteger Amount;
    int Occurrences = 0;
};

/// What currency packs gave, tallied by item and amount in the order in which they first came.
struct CurrencyPackOpenedResult {
    CurrencyPackOpenedResult(CurrencyItemID currency, std::vector<CurrencyPackContent> contents);

    /// Counts each pack of each item under its amount.
    template <class Pack, class Amount>
    static std::vector<CurrencyPackContent>
    TranslatePacks(const std::vector<std::pair<std::int64_t, std::vector<Ref<Pack>>>>& packs, Amount amountOf) {
        std::vector<CurrencyPackContent> contents;
        for (const auto& [sourceItemCode, records] : packs) {
            for (const auto& record : records)
                Tally(contents, sourceItemCode, BigInteger(amountOf(*record)));
        }
        return contents;
    }

    const std::vector<CurrencyPackContent> Contents;
    const CurrencyItemID CurrencyItemID;
    /// The packs opened.
    const int Count = 0;
    const BigInteger TotalAmount;

private:
    static void Tally(std::vector<CurrencyPackContent>& contents, std::int64_t sourceItemCode, BigInteger amount);
};

/// The outcome of one opening, single or multiple, as the result screens show it. Exactly one list, or the currency
/// tally, is set; its elements are those of the success action.
struct OpenedItemResult {
    template <class Element>
    using List = std::optional<std::vector<Ref<Element>>>;

    bool IsFromMultiOpen = false;
    Ref<CurrencyPackOpenedResult> CurrencyPackResult;
    List<PlayerOpenedResult> OpenedPackPlayers;
    /// With the cards of player packs, single or in a batch: the loans in the club that the opening lengthened, by card
    /// id, with their limits before it.
    std::optional<OrderedMap<std::string, Ref<Server::OverlappedTimeLimitedInfoElement>>> TimedData;
    List<TeamPackPlayerOpenedResult> OpenedTeamPackPlayers;
    List<TrainerOpenedResult> OpenedPackTrainers;
    List<PackageOpenedResult> PackageRewards;
    List<LockerRoomOpenedResult> LockerRoomRewards;

    /// The ids of the cards that player packs gave.
    static std::vector<std::string> CardIdsOf(const std::vector<Ref<PlayerOpenedResult>>& players) {
        std::vector<std::string> ids;
        for (const auto& entry : players)
            ids.push_back(entry->Result->Id);
        return ids;
    }
    std::vector<std::string> CardIds() const {
        return OpenedPackPlayers ? CardIdsOf(*OpenedPackPlayers) : std::vector<std::string>{};
    }

    /// A multi-open shows equal elements of one item once, with their count.
    template <class Element>
    static std::vector<Ref<Element>> Collect(const std::vector<Ref<Element>>& elements, bool isFromMultiOpen) {
        if (!isFromMultiOpen)
            return elements;
        std::vector<Ref<Element>> unique;
        for (const auto& element : elements)
            InsertUniqueItem(unique, element);
        return unique;
    }

    template <class Element>
    static void InsertUniqueItem(std::vector<Ref<Element>>& list, const Ref<Element>& element) {
        if (IsMergeable(*element)) {
            for (const auto& held : list) {
                if (IsSameGrant(*held, *element)) {
                    ++held->Count;
                    return;
                }
            }
        }
        list.push_back(element);
    }

private:
    /// A package's grants differ in amount under one item code, so its result screen sums them itself.
    static bool IsMergeable(const PackageOpenedResult&) { return false; }
    template <class Element>
    static bool IsMergeable(const Element&) {
        return true;
    }

    template <class Element>
    static bool IsSameGrant(const Element& held, const Element& element) {
        return held.SourceItemCode == element.SourceItemCode && held.ItemCode == element.ItemCode;
    }
    /// One player at two grades or levels is two grants.
    template <class Element>
        requires requires(const Element& element) { element.Result->Grade + element.Result->Level; }
    static bool IsSameGrant(const Element& held, const Element& element) {
        return held.SourceItemCode == element.SourceItemCode && held.ItemCode == element.ItemCode &&
               held.Result->Grade == element.Result->Grade && held.Result->Level == element.Result->Level;
    }
};

} // namespace VEXO::Game
