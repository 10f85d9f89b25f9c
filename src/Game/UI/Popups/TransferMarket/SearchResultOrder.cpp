#include "Game/UI/Popups/TransferMarket/SearchResultOrder.h"

namespace VEXO::Game::UI::SearchResultOrder {

namespace {

int BySpidTie(const SearchResultPlayer& left, const SearchResultPlayer& right) {
    return GreaterFirst(left.Player->SpId(), right.Player->SpId());
}

int ByOvrThenSpidTie(const SearchResultPlayer& left, const SearchResultPlayer& right) {
    const int ovr = GreaterFirst(left.Ovr, right.Ovr);
    return ovr != 0 ? ovr : BySpidTie(left, right);
}

/// A key in each direction, with a tie-break that keeps its own direction.
template <class Key, class Tie>
Comparers Keyed(Key key, Tie tie) {
    return {[key, tie](const SearchResultPlayer& left, const SearchResultPlayer& right) {
                const int order = LesserFirst(key(left), key(right));
                return order != 0 ? order : tie(left, right);
            },
            [key, tie](const SearchResultPlayer& left, const SearchResultPlayer& right) {
                const int order = LesserFirst(key(right), key(left));
                return order != 0 ? order : tie(left, right);
            }};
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
    return Keyed([](const SearchResultPlayer& row) { return row.Ovr; }, BySpidTie);
}

Comparers ByPosition() {
    return Keyed([](const SearchResultPlayer& row) { return static_cast<int>(PositionOf(row)); }, ByOvrThenSpidTie);
}

Comparers ByCraft() {
    const auto byPerson = [](const SearchResultPlayer& left, const SearchResultPlayer& right) {
        const int ovr = GreaterFirst(left.Ovr, right.Ovr);
        return ovr != 0 ? ovr : GreaterFirst(left.Player->Id, right.Player->Id);
    };
    // Its first order is the highest grade first.
    auto pair = Keyed([](const SearchResultPlayer& row) { return -row.Player->Grade(); }, byPerson);
    pair.AscendingPutsGreaterFirst = true;
    return pair;
}

Comparers ByValue() {
    return Keyed(ValueOf, ByOvrThenSpidTie);
}

} // namespace VEXO::Game::UI::SearchResultOrder
