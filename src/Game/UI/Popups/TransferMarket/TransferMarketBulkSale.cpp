/*
 * Orders the rows of a bulk sale by rating or by value and gives both orders to the sorter group.
 * The row comparers and the key comparers rank alike, but the keyed pairs compare small keys made
 * from the rows beforehand. SetDefaultSort walks Comparers, so Setup has to fill it first.
 */
#include "Game/UI/Popups/TransferMarket/TransferMarketBulkSale.h"

namespace VEXO::Game::UI {

namespace TransferMarketBulkSaleOrder {
namespace {

int Then(int primary, const Row& x, const Row& y) {
    return primary ? primary : PlayerBaseComparer(x, y);
}

} // namespace

BigInteger ValueOf(const Row& row) {
    return row.Player->IsTimeLimited() ? BigInteger() : row.Player->BasePriceValue();
}

int PlayerBaseComparer(const Row& x, const Row& y) {
    // The negation puts the lower spid first: 100 comes before 200.
    return -GreaterFirst(x.Player->SpId(), y.Player->SpId());
}

int PlayerOvrComparer(const Row& x, const Row& y) {
    return Then(GreaterFirst(x.Ovr, y.Ovr), x, y);
}

int PlayerOvrReverseComparer(const Row& x, const Row& y) {
    return -PlayerOvrComparer(x, y);
}

int PlayerValueComparer(const Row& x, const Row& y) {
    return CompareValueKeys(ValueKeyOf(x), ValueKeyOf(y));
}

int PlayerValueReverseComparer(const Row& x, const Row& y) {
    return -PlayerValueComparer(x, y);
}

ValueKey ValueKeyOf(const Row& row) {
    return {.Value = ValueOf(row), .SpId = row.Player->SpId()};
}

int CompareValueKeys(const ValueKey& x, const ValueKey& y) {
    // Zero means equal values, and only then does the spid decide.
    if (const int byValue = GreaterFirst(x.Value, y.Value))
        return byValue;
    return -GreaterFirst(x.SpId, y.SpId);
}

ComparerPair<Row> ValueOrder() {
    return ComparerPair<Row>::Keyed(
        &ValueKeyOf, &CompareValueKeys, [](const ValueKey& x, const ValueKey& y) { return -CompareValueKeys(x, y); },
        true);
}

int CompareOvrKeys(const OvrKey& x, const OvrKey& y) {
    if (const int byOvr = GreaterFirst(x.Ovr, y.Ovr))
        return byOvr;
    return -GreaterFirst(x.SpId, y.SpId);
}

ComparerPair<Row> OvrOrder() {
    return ComparerPair<Row>::Keyed([](const Row& row) { return OvrKey{.Ovr = row.Ovr, .SpId = row.Player->SpId()}; },
                                    &CompareOvrKeys,
                                    [](const OvrKey& x, const OvrKey& y) { return -CompareOvrKeys(x, y); }, true);
}

} // namespace TransferMarketBulkSaleOrder

void TransferMarketBulkSaleSorters::Setup(std::function<void()> toggleChangedCallback) {
    using namespace TransferMarketBulkSaleOrder;
    Comparers = {{*_ovrSorter, OvrOrder()}, {*_valueSorter, ValueOrder()}};
    SortersGroup::Setup(std::move(toggleChangedCallback));
}

void TransferMarketBulkSaleSorters::SetDefaultSort() {
    // The toggles are set without notifying, so that preparing them does not set off the change
    // callback; SetUsedSorter then makes the choice. With defaultSortAscending off, every toggle
    // is off, the rating's too.
    for (const auto& [each, comparers] : Comparers)
        each->GetToggle().SetIsOnWithoutNotify(each == *_ovrSorter && *_defaultSortAscending);
    SetUsedSorter(*_ovrSorter, *_defaultSortAscending);
}
VEXO_COMPONENT(TransferMarketBulkSaleSorters)

} // namespace VEXO::Game::UI
