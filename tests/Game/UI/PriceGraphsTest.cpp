/*
 * Checks how a price history becomes a drawn line, a summary, two labelled days and the day under
 * a finger. HistoryOf and Days build the input, oldest price first, with zero for a day that had
 * no price. PlotPrices turns it into points whose X is a day index from 0 to 29; ExtremesOf and
 * GetPriceDataByNormalizedPosition work on those points, while GetPlayerPriceHistoryInfo reads the
 * history itself.
 */
#include "Game/UI/TransferMarket/PriceGraphs.h"
#include "Server/TransferPriceRecords.h"

#include <gtest/gtest.h>

namespace VEXO::Game::UI::PriceGraphs {
namespace {

// A fixed day keeps the date checks repeatable. Index 29 is yesterday, so a point lies 30 - X days
// before Today.
const DateTime Today = DateTime::Utc(2026, 12, 28);

// The default grade is above zero because a history of grade 0 is expected to give neither a line
// nor a summary.
PriceHistory HistoryOf(std::vector<BigInteger> prices, std::int64_t grade = 3, BigInteger current = 0) {
    return MakeRef<Server::TradeBasePriceHistories>(
        Server::TradeBasePriceHistories{.Spid = 1, .Grade = grade, .Price = current, .History = std::move(prices)});
}

std::vector<BigInteger> Days(int count, BigInteger price) {
    return std::vector<BigInteger>(static_cast<std::size_t>(count), price);
}

TEST(PriceGraphs, AMonthStartsAtTheFirstPricedDayAndNeedsTwoDays) {
    std::vector<BigInteger> lateStart = Days(30, 500);
    std::fill_n(lateStart.begin(), 3, BigInteger());
    const auto line = PlotPrices(HistoryOf(lateStart), nullptr, Today);
    // Three of the 30 days have no price, which leaves 27 points. The first keeps its place 3 on
    // the grid instead of moving to 0, and 30 - 3 gives its date, 27 days back.
    ASSERT_EQ(line.size(), 27u);
    EXPECT_EQ(line.front().Point.X, 3);
    EXPECT_EQ(line.front().Date, Today.AddDays(-27));
    EXPECT_EQ(line.back().Point.X, 29);
    EXPECT_EQ(line.back().Date, Today.AddDays(-1));

    // A shorter history still ends yesterday: its first days had no price, and it shares the day grid of a full one.
    const auto recent = PlotPrices(HistoryOf(Days(12, 400)), HistoryOf(Days(30, 500)), Today);
    ASSERT_EQ(recent.size(), 12u);
    EXPECT_EQ(recent.front().Point.X, 18);
    EXPECT_EQ(recent.front().Date, Today.AddDays(-12));
    EXPECT_EQ(recent.back().Point.X, 29);
    EXPECT_EQ(recent.back().Date, Today.AddDays(-1));

    // Only the last month counts, and every point keeps off the top and bottom of the graph.
    std::vector<BigInteger> long_ = Days(40, 100);
    // The spike sits on the newest day, so it survives the cut to 30 days and stretches the scale
    // between the flat 100s and itself.
    long_.back() = 900;
    const auto clipped = PlotPrices(HistoryOf(long_), nullptr, Today);
    ASSERT_EQ(clipped.size(), 30u);
    for (const auto& day : clipped)
        EXPECT_TRUE(day.Point.Y >= 200 && day.Point.Y <= 900) << day.Point.Y;

    std::vector<BigInteger> lone = Days(30, 0);
    lone.back() = 700;
    // No history, grade 0, no priced day and a single priced day all give an empty line.
    for (const auto& empty : {PriceHistory(), HistoryOf(Days(30, 500), 0), HistoryOf(Days(30, 0)), HistoryOf(lone)})
        EXPECT_TRUE(PlotPrices(empty, nullptr, Today).empty());
}

TEST(PriceGraphs, TwoLinesShareOneScale) {
    const auto cheap = HistoryOf(Days(30, 100));
    const auto dear = HistoryOf(Days(30, 400));
    const auto alone = PlotPrices(cheap, nullptr, Today);
    const auto together = PlotPrices(cheap, dear, Today);
    // A greater Y is a higher price. The dear line raises the top of the shared scale, which
    // pushes the cheap one down.
    EXPECT_LT(together.front().Point.Y, alone.front().Point.Y);
    EXPECT_LT(together.front().Point.Y, PlotPrices(dear, cheap, Today).front().Point.Y);
}

TEST(PriceGraphs, SummarisesTheDaysThatHadAPrice) {
    struct Case {
        std::vector<BigInteger> Prices;
        BigInteger Min, Max, Avg;
    };
    // Days at zero count neither for the minimum nor for the average: 100, 0, 200 averages 300 / 2
    // = 150. The average is cut down to three significant digits: 370370 / 3 = 123456.67 becomes
    // 123000, and 1234.5 becomes 1230.
    const std::vector<Case> cases = {
        {{100, 0, 200}, 100, 200, 150},   {{123456, 123457, 123457}, 123456, 123457, 123000},
        {{1234, 1235}, 1234, 1235, 1230}, {{999, 1000}, 999, 1000, 999},
        {Days(30, 0), 0, 0, 0},
    };
    for (const auto& [prices, min, max, avg] : cases) {
        const auto info = GetPlayerPriceHistoryInfo(HistoryOf(prices, 3, 42)).value();
        EXPECT_EQ(std::tuple(info.Min, info.Max, info.Avg, info.Current), std::tuple(min, max, avg, BigInteger(42)))
            << prices.front().ToString();
    }
    EXPECT_FALSE(GetPlayerPriceHistoryInfo(nullptr));
    EXPECT_FALSE(GetPlayerPriceHistoryInfo(HistoryOf({100, 200}, 0)));
}

TEST(PriceGraphs, LabelsTheLowestAndTheEarliestHighestDay) {
    const auto flat = PlotPrices(HistoryOf(Days(30, 500)), nullptr, Today);
    // On a flat line every day ties, and both labels go to the first.
    const auto [lowest, highest] = ExtremesOf(flat).value();
    EXPECT_EQ(lowest.Point.X, 0);
    EXPECT_EQ(highest.Point.X, 0);

    auto prices = Days(30, 500);
    prices[4] = prices[20] = 900;
    prices[9] = 100;
    const auto [low, high] = ExtremesOf(PlotPrices(HistoryOf(prices), nullptr, Today)).value();
    EXPECT_EQ(std::pair(low.Point.X, high.Point.X), std::pair(9, 4));
}

TEST(PriceGraphs, AFingerFindsTheNearestDrawnDay) {
    std::vector<BigInteger> prices = Days(30, 500);
    std::fill_n(prices.begin(), 5, BigInteger());
    const auto line = PlotPrices(HistoryOf(prices), nullptr, Today);
    // Position 0 is day 0 of the whole grid, which has no point here, so the nearest drawn day, 5,
    // answers.
    EXPECT_EQ(GetPriceDataByNormalizedPosition(line, 0)->Point.X, 5);
    // Half of 0 to 29 is 14.5, and the earlier neighbour is expected.
    EXPECT_EQ(GetPriceDataByNormalizedPosition(line, 0.5f)->Point.X, 14);
    EXPECT_EQ(GetPriceDataByNormalizedPosition(line, 1)->Point.X, 29);
    EXPECT_FALSE(GetPriceDataByNormalizedPosition({}, 0.5f));
}

} // namespace
} // namespace VEXO::Game::UI::PriceGraphs
