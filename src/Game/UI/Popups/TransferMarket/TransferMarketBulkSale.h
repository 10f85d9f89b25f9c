#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Game::UI {

/// One reserve card of a bulk sale.
struct TransferMarketBulkSaleItemContent {
    Ref<PlayerExpanded> Player;
    int Ovr = 0;
    Ref<Server::BasePriceSummary> Summary;
    BigInteger FairPrice;
    /// It can be ticked: a sellable card with a real price.
    bool IsSelectable = false;

    BigInteger GetPlayerSellingPriceBasedOnSaleType(TransferOrderSellPriceType type) const {
        return Summary ? TransferMarketHandler::GetBulkSellingPrice(*Summary, FairPrice, type) : BigInteger();
    }
};

/// The orders of the bulk sale's rows: the greater value first, ties to the lower spid. A reverse order negates the
/// whole comparison, so that its ties go to the higher spid.
namespace TransferMarketBulkSaleOrder {

using Row = TransferMarketBulkSaleItemContent;

/// The card's base price; nothing for a time-limited card or one without a price.
BigInteger ValueOf(const Row& row);

int PlayerBaseComparer(const Row& x, const Row& y);
int PlayerOvrComparer(const Row& x, const Row& y);
int PlayerOvrReverseComparer(const Row& x, const Row& y);
int PlayerValueComparer(const Row& x, const Row& y);
int PlayerValueReverseComparer(const Row& x, const Row& y);

/// What the value order compares of a row: its price parsed once for each row of a sort, not for each comparison.
struct ValueKey {
    BigInteger Value;
    std::int64_t SpId = 0;
};
ValueKey ValueKeyOf(const Row& row);
int CompareValueKeys(const ValueKey& x, const ValueKey& y);
/// The value order and its reverse, sorting by `ValueKey`.
ComparerPair<Row> ValueOrder();

/// What the rating order compares of a row, read once for each row of a sort: a long reserve's sort would otherwise
/// follow each side's card for its spid in every comparison.
struct OvrKey {
    int Ovr = 0;
    std::int64_t SpId = 0;
};
int CompareOvrKeys(const OvrKey& x, const OvrKey& y);
/// The rating order and its reverse, as `PlayerOvrComparer` and `PlayerOvrReverseComparer`, sorting by `OvrKey`.
ComparerPair<Row> OvrOrder();

} // namespace TransferMarketBulkSaleOrder

/// The sorters of the bulk sale: rating and value, starting on rating.
class TransferMarketBulkSaleSorters final : public Core::UI::ComponentEx,
                                            public SortersGroup<TransferMarketBulkSaleItemContent> {
public:
    void Setup(std::function<void()> toggleChangedCallback = {}) override;
    void SetDefaultSort() override;

private:
    Bound<Sorter> _ovrSorter{this, "ovrSorter"};
    Bound<Sorter> _valueSorter{this, "valueSorter"};
    Bound<bool> _defaultSortAscending{this, "defaultSortAscending", true};
};

} // namespace VEXO::Game::UI
