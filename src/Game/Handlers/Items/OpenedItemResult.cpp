/*
 * Tallies opened currency packs and derives their totals. Tally builds the list one pack at a
 * time, and the constructor takes the finished list over and sums it once.
 */
#include "Game/Handlers/Items/OpenedItemResult.h"

namespace VEXO::Game {

namespace {

int CountOf(const std::vector<CurrencyPackContent>& contents) {
    int count = 0;
    for (const auto& content : contents)
        count += content.Occurrences;
    return count;
}

BigInteger TotalOf(const std::vector<CurrencyPackContent>& contents) {
    BigInteger total;
    for (const auto& content : contents)
        total += content.Amount * BigInteger(content.Occurrences);
    return total;
}

} // namespace

// Members are initialised in the order of their declaration, so Contents is filled before the two
// sums read it; the parameter has been moved from by then.
CurrencyPackOpenedResult::CurrencyPackOpenedResult(Game::CurrencyItemID currency,
                                                   std::vector<CurrencyPackContent> contents)
    : Contents(std::move(contents)),
      CurrencyItemID(currency),
      Count(CountOf(Contents)),
      TotalAmount(TotalOf(Contents)) {}

void CurrencyPackOpenedResult::Tally(std::vector<CurrencyPackContent>& contents, std::int64_t sourceItemCode,
                                     BigInteger amount) {
    for (auto& content : contents) {
        if (content.SourceItemCode == sourceItemCode && content.Amount == amount) {
            ++content.Occurrences;
            return;
        }
    }
    contents.push_back({sourceItemCode, std::move(amount), 1});
}

} // namespace VEXO::Game
