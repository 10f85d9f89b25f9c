#include "Game/UI/Popups/TransferMarket/SearchResultOrder.h"

namespace VEXO::Game::UI::SearchResultOrder {

namespace {

/// What a row sorts by, made once for each row: the column's value, then the tie-break of the rating and an id.
template <class Value>
struct RowKey {
    Value Column;
    int Ovr = 0;
    std::int64_t Id = 0;
};

/// The better rating first, then the higher id, whichever way the column runs.
template <class Value>
int TieOf(const RowKey<Value>& left, const RowKey<Value>& right) {
    const int ovr = GreaterFirst(left.Ovr, right.Ovr);
    return ovr != 0 ? ovr : GreaterFirst(left.Id, right.Id);
}

std::int64_t SpidOf(const SearchResultPlayer& row) {
    return row.Player->SpId();
}

/// A column in each direction, with a tie-break that keeps its own direction.
template <class ColumnOf, class IdOf>
Comparers Keyed(ColumnOf columnOf, IdOf idOf) {
    using Key = RowKey<std::decay_t<std::invoke_result_t<ColumnOf, const SearchResultPlayer&>>>;
    return Comparers::Keyed(
        [columnOf, idOf](const SearchResultPlayer& row) { return Key{columnOf(row), row.Ovr, idOf(row)}; },
        [](const Key& left, const Key& right) {
            const int order = LesserFirst(left.Column, right.Column);
            return order != 0 ? order : TieOf(left, right);
        },
        [](const Key& left, const Key& right) {
            const int order = LesserFirst(right.Column, left.Column);
            return order != 0 ? order : TieOf(left, right);
        },
        false);
}

} // namespace

PlayerPosition PositionOf(const SearchResultPlayer& row) {
    return static_cast<int>(row.Position) > static_cast<int>(PlayerPosition::LW) ? row.Player->PreferredPosition1()
                                                                                 : row.Position;
}

BigInteger ValueOf(const SearchResultPlayer& row) {
    if (row.Player->IsTimeLimited())
        return {};
    return BigInteger::TryParse(row.Player->BasePrice().value_or("0")).value_or(BigInteger());
}

Comparers ByOvr() {
    return Keyed([](const SearchResultPlayer& row) { return row.Ovr; }, SpidOf);
}

Comparers ByPosition() {
    return Keyed([](const SearchResultPlayer& row) { return static_cast<int>(PositionOf(row)); }, SpidOf);
}

Comparers ByCraft() {
    // The person, not the card: the same player at each level ties on it, and the rating parts them.
    auto pair = Keyed([](const SearchResultPlayer& row) { return -row.Player->Grade(); },
                      [](const SearchResultPlayer& row) { return row.Player->Id; });
    // Its first order is the highest grade first.
    pair.AscendingPutsGreaterFirst = true;
    return pair;
}

Comparers ByValue() {
    return Keyed(ValueOf, SpidOf);
}

} // namespace VEXO::Game::UI::SearchResultOrder
