/*
 * Ranks the lists of a popularity record, cuts each to the number shown and joins the ranked
 * entries with their cards. PreprocessPopularityData names the cards to build, and
 * CreatePopularPlayersExpandedStructure then asks the lookup for them. Both go through the same
 * Rank functions and use the same grades, so the second asks for no card that the first did not
 * name; a change to a ranking or a grade must keep the two in step.
 */
#include "Game/Handlers/TransferMarket/PopularPlayersHandler.h"

#include <algorithm>
#include <ranges>

namespace VEXO::Game {

namespace {

// Takes the list by value, so sorting and cutting leave the record's own list as it was. The
// comparison says which entry ranks first and must be false for equal entries.
template <class Entry, class Less>
std::vector<Ref<Entry>> RankedHead(std::vector<Ref<Entry>> entries, std::size_t kept, Less less) {
    std::ranges::stable_sort(entries,
                             [&](const Ref<Entry>& left, const Ref<Entry>& right) { return less(*left, *right); });
    // Without this check, resize would lengthen a short list with null entries.
    if (entries.size() > kept)
        entries.resize(kept);
    return entries;
}

/// Every weekly entry says how it moved; a record that leaves one out is not shown at all.
const Server::TradePopularPlayers_Week& WeekOf(const Server::TradePopularPlayers& record) {
    const auto& week = *record.Week;
    // Both lists are gone through whichever one is being ranked, and before any cut, so an entry
    // too low to be shown counts as well.
    for (const auto* list : {&week.Price, &week.Rate})
        for (const auto& entry : *list)
            (void)*entry->WeekDiff;
    // The result refers into the record and is valid only as long as the record is.
    return week;
}

} // namespace

std::vector<Ref<Server::TradeSearchPopularPlayer>>
PopularPlayersHandler::RankSearch(const Server::TradePopularPlayers& record) {
    const auto& search = *record.Search;
    std::vector<Ref<Server::TradeSearchPopularPlayer>> all;
    for (const auto* list : {&search.Gk, &search.Df, &search.Fw, &search.Mf})
        all.insert(all.end(), list->begin(), list->end());
    return RankedHead(std::move(all), SearchPlayersShown, [](const auto& left, const auto& right) {
        // Counts 9, 9 and 12 with spids 300, 200 and 500 rank as 500, 200, 300.
        return left.Count != right.Count ? left.Count > right.Count : left.Spid < right.Spid;
    });
}

std::vector<Ref<Server::TradeWeekPopularPlayer>>
PopularPlayersHandler::RankWeekPrice(const Server::TradePopularPlayers& record) {
    // The figure in WeekDiff decides, not the entry's own price, and the largest comes first: 50,
    // 20, -10.
    return RankedHead(WeekOf(record).Price, WeekPlayersShown,
                      [](const auto& left, const auto& right) { return left.WeekDiff->Price > right.WeekDiff->Price; });
}

std::vector<Ref<Server::TradeWeekPopularPlayer>>
PopularPlayersHandler::RankWeekRate(const Server::TradePopularPlayers& record) {
    return RankedHead(WeekOf(record).Rate, WeekPlayersShown,
                      [](const auto& left, const auto& right) { return left.WeekDiff->Rate > right.WeekDiff->Rate; });
}

std::vector<Ref<Server::TradeTopOrderPopularPlayer>>
PopularPlayersHandler::RankTopOrder(const Server::TradePopularPlayers& record) {
    return RankedHead(record.TopOrder, TopOrderPlayersShown,
                      [](const auto& left, const auto& right) { return left.Price > right.Price; });
}

std::vector<PopularPlayersHandler::CardKey>
PopularPlayersHandler::PreprocessPopularityData(const Server::TradePopularPlayers& record) {
    std::vector<CardKey> keys;
    // A key is both player and grade, so one player at grades 1 and 5 needs two cards. The linear
    // search keeps the order of first sight and stays cheap, as the rankings give at most 30
    // entries.
    const auto add = [&keys](CardKey key) {
        if (std::ranges::find(keys, key) == keys.end())
            keys.push_back(key);
    };
    for (const auto& entry : RankSearch(record))
        add({entry->Spid, 1});
    for (const auto& entry : RankWeekPrice(record))
        add({entry->Spid, 1});
    for (const auto& entry : RankWeekRate(record))
        add({entry->Spid, 1});
    for (const auto& entry : RankTopOrder(record))
        add({entry->Spid, entry->Grade});
    return keys;
}

TradePopularPlayersExpanded
PopularPlayersHandler::CreatePopularPlayersExpandedStructure(const CardLookup& cards,
                                                             const Server::TradePopularPlayers& record) {
    using PopularityType = TradeWeekPopularPlayerExpanded::PopularityType;
    TradePopularPlayersExpanded structure;
    // The ranking is cut before the cards are looked up, so an entry without a card shortens the
    // list and no lower one moves up.
    for (const auto& entry : RankSearch(record))
        if (auto card = cards(entry->Spid, 1))
            structure.SearchPopularPlayers.push_back({std::move(card), entry->Price, entry->Count});
    // Both weekly rankings go into one list, price before rate. A player in both appears twice,
    // told apart by the type.
    const auto addWeek = [&](const auto& ranked, PopularityType type) {
        for (const auto& entry : ranked)
            if (auto card = cards(entry->Spid, 1))
                structure.WeekPopularPlayers.push_back({std::move(card), entry->Price, type, entry->WeekDiff});
    };
    addWeek(RankWeekPrice(record), PopularityType::Price);
    addWeek(RankWeekRate(record), PopularityType::Rate);
    for (const auto& entry : RankTopOrder(record))
        if (auto card = cards(entry->Spid, entry->Grade))
            structure.TopOrderPopularPlayers.push_back({std::move(card), entry->Price, entry->Date});
    return structure;
}

} // namespace VEXO::Game
