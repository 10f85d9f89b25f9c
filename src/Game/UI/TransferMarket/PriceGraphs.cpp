/*
 * Turns a card's daily price history into points on a graph and shows them with dates, extremes, a
 * summary and a guide to the selected day. The free functions do the arithmetic; the components
 * below pass their results to bound views. A container's Draw sets up the line first, because the
 * labels, the guide and the selectable area all read the points it leaves behind. Selecting a day
 * swaps the extreme labels for the guide, and deselecting swaps them back. Setup may run before or
 * after Start: whichever comes second does the drawing.
 */
#include "Game/UI/TransferMarket/PriceGraphs.h"

#include "Engine/Tasks/Waits.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Server/TransferPriceRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VEXO::Game::UI {

namespace PriceGraphs {
namespace {

// Thirty days have twenty-nine steps between them, so day 0 lies at share 0 and day 29 at share 1.
// PriceGraph::Setup gives the graph the same size, and the two must agree or the markers would
// drift off the line.
constexpr GraphPoint GraphSize{TimeRange - 1, GraphHeightInUnits};
constexpr auto SummaryToggleInterval = TimeSpan::FromSeconds(2);

/// The last month's prices, from the first day that had one; `skipped` is the number of days left out before it. The
/// last entry is always yesterday's, so a shorter history is one whose first days had no price.
std::vector<BigInteger> ListedPrices(const PriceHistory& history, int& skipped) {
    std::vector<BigInteger> prices;
    if (history) {
        const auto& all = history->History;
        const auto kept = std::min<std::ptrdiff_t>(std::ssize(all), TimeRange);
        // Pads a short history at the front, so that an index always means the same day. With 5
        // entries, 25 zeros go in first and the oldest entry lands at index 25. A default
        // BigInteger counts as zero here, which the search below relies on.
        prices.resize(static_cast<std::size_t>(TimeRange - kept));
        prices.insert(prices.end(), all.end() - kept, all.end());
    }
    const auto first = std::ranges::find_if(prices, [](const BigInteger& price) { return !price.IsZero(); });
    // A null history or one with only zeros gives -1 and an empty list, so check the list before
    // using the number.
    skipped = first == prices.end() ? -1 : static_cast<int>(first - prices.begin());
    // Only the leading zeros go. A zero between two priced days stays, so positions after the
    // first price still match the calendar.
    prices.erase(prices.begin(), first);
    return prices;
}

// The list must not be empty, since std::ranges::max has no result for an empty range. PlotPrices
// checks both lists before it calls this.
double MaximumOf(const std::vector<BigInteger>& prices) {
    return std::ranges::max(prices).ToDouble();
}

// Brings prices of whatever size into the int range, as fractions of the maximum. The maximum must
// be at least the largest price in the list, or the cast would overflow; the price equal to it
// becomes exactly the largest int.
std::vector<int> Scaled(const std::vector<BigInteger>& prices, double maximum) {
    std::vector<int> scaled;
    for (const BigInteger& price : prices)
        scaled.push_back(static_cast<int>(price.ToDouble() / maximum * std::numeric_limits<int>::max()));
    return scaled;
}

/// Three significant digits, since a mean to the last unit would claim a precision that no trade had.
BigInteger RoundedAverage(double average) {
    if (average < 1000)
        return BigInteger::FromDouble(std::floor(average));
    // Counts the digits before the decimal point: 12345 has a logarithm of about 4.09, which gives
    // 5. The unit is then 100, and the result is 123 times 100, or 12300. It rounds down, as the
    // branch for small averages does.
    const double digits = std::floor(std::log10(average) + 1);
    const double unit = std::pow(10.0, digits - 3);
    return BigInteger::FromDouble(unit * std::floor(average / unit));
}

// Converts grid units to fractions of the graph, the form that MoveMarker takes: the point {29,
// 500} becomes {1, 0.5}.
Vector2 ShareOf(GraphPoint point) {
    return {static_cast<float>(point.X) / static_cast<float>(GraphSize.X),
            static_cast<float>(point.Y) / static_cast<float>(GraphSize.Y)};
}

/// `share` is a fraction of the graph, from its bottom-left corner.
void MoveMarker(const Node& marker, Vector2 share) {
    marker.Set("across", share.X);
    marker.Set("up", share.Y);
}

} // namespace

// A null history counts as having no prices too, so callers can pass one without a check of their
// own.
bool HasPriceData(const PriceHistory& history) {
    return history && history->Grade != 0;
}

// Each line is plotted by its own call, and the other history affects only the scale. Calling it
// twice with the two histories swapped gives two lines whose heights can be compared.
std::vector<PriceGraphData> PlotPrices(const PriceHistory& own, const PriceHistory& other, DateTime now) {
    if (!HasPriceData(own))
        return {};
    int otherSkipped = 0;
    const std::vector<BigInteger> otherPrices = ListedPrices(other, otherSkipped);
    int skipped = 0;
    const std::vector<BigInteger> prices = ListedPrices(own, skipped);
    if (prices.size() < 2)
        return {};

    // Both lists are divided by the same maximum. With a maximum for each, the top of a cheap card
    // would stand as high as the top of a dear one.
    const double maximum =
        otherPrices.empty() ? MaximumOf(prices) : std::max(MaximumOf(prices), MaximumOf(otherPrices));
    const std::vector<int> scaled = Scaled(prices, maximum);
    const std::vector<int> otherScaled = otherPrices.empty() ? std::vector<int>() : Scaled(otherPrices, maximum);
    // Low and high cover both lines, so that the padding derived from them is the same whichever
    // line is being plotted.
    auto [low, high] = std::ranges::minmax(scaled);
    if (!otherScaled.empty()) {
        low = std::min(low, std::ranges::min(otherScaled));
        high = std::max(high, std::ranges::max(otherScaled));
    }
    const auto bottom = static_cast<float>(low * BottomPaddingFactor);
    // The factors are doubles, so 1.1 times the largest int does not overflow. The padding also
    // keeps the range above zero for a flat line, where high minus low alone would lead to a
    // division by zero.
    const auto range = static_cast<float>(high * TopPaddingFactor) - bottom;
    const auto drawable = static_cast<float>(GraphHeightInUnits * DrawableAreaFactor);
    // The factors differ by 0.2, so the drawn band starts 200 units above the bottom and is at
    // most 700 high.
    const auto start = static_cast<float>(GraphHeightInUnits * (TopPaddingFactor - BottomPaddingFactor));

    std::vector<PriceGraphData> line;
    for (std::size_t index = 0; index < prices.size(); ++index) {
        // Adds back the days left out in front, so that the line starts at its true day and ends
        // at 29.
        const int day = static_cast<int>(index) + skipped;
        // For prices of 100 and 200 the scaled values are about 0.5 and 1 times the largest int.
        // Bottom is then 0.45 and range 0.65 of it, which puts the two days at about 253 and 792.
        // A flat line lands at about 550.
        const int y = static_cast<int>((static_cast<float>(scaled[index]) - bottom) / range * drawable + start);
        // Day 29 is one day before now, and day 0 is thirty days before.
        line.push_back({now.AddDays(day - TimeRange), prices[index], {day, y}});
    }
    return line;
}

// Works on the full width, not on the width of this line, so two lines asked with one share are
// read at the same place. It needs consecutive days, as PlotPrices makes them, because it turns a
// day number into an index by subtraction.
std::optional<PriceGraphData> GetPriceDataByNormalizedPosition(const std::vector<PriceGraphData>& line, float share) {
    if (line.empty())
        return std::nullopt;
    const int skipped = line.front().Point.X;
    const int last = static_cast<int>(line.size()) - 1;
    // The last index plus the days left out is the day number of the last point. For a line of 10
    // days that starts at day 20 this is 29, so a share of 0.8 gives 23.2, day 23 and index 3.
    const auto nearest = static_cast<int>(std::nearbyint(share * static_cast<float>(last + skipped)));
    // A share to the left of the line's start gives a negative index, which the clamp turns into
    // the first day; one past the right edge gives the last day.
    return line.at(static_cast<std::size_t>(std::clamp(nearest - skipped, 0, last)));
}

std::optional<PlayerPriceHistoryInfo> GetPlayerPriceHistoryInfo(const PriceHistory& history) {
    if (!HasPriceData(history))
        return std::nullopt;
    const auto& all = history->History;
    // Takes what there is when the history is shorter than a month, since asking a span for more
    // elements than it has is not allowed.
    const auto month = std::span(all).last(std::min<std::size_t>(all.size(), TimeRange));
    PlayerPriceHistoryInfo info{.Current = history->Price};
    BigInteger sum;
    int count = 0;
    for (const BigInteger& price : month) {
        info.Max = std::max(info.Max, price);
        // Days without a price count neither for the minimum nor for the average. Prices of 0, 300
        // and 100 give a minimum of 100 and an average of 200, not 0 and 133.
        if (price.Sign() <= 0)
            continue;
        // The first priced day sets the minimum outright. Comparing it with the default value
        // would leave the minimum at zero.
        info.Min = count == 0 ? price : std::min(info.Min, price);
        sum += price;
        ++count;
    }
    // Guards the division. Without a priced day the average and the minimum keep their default
    // values.
    if (count > 0)
        info.Avg = RoundedAverage(sum.ToDouble() / count);
    return info;
}

std::optional<std::pair<PriceGraphData, PriceGraphData>> ExtremesOf(const std::vector<PriceGraphData>& line) {
    if (line.size() < 2)
        return std::nullopt;
    const auto byPriceThenDate = [](const PriceGraphData& day) { return std::pair(day.Price, day.Date); };
    const auto lowest = std::ranges::min(line, {}, byPriceThenDate);
    const auto highestPrice = std::ranges::max(line, {}, &PriceGraphData::Price).Price;
    // The line runs from the oldest day to the newest, so the first match is the earliest day with
    // the highest price.
    return std::pair(lowest, *std::ranges::find(line, highestPrice, &PriceGraphData::Price));
}

} // namespace PriceGraphs

using namespace PriceGraphs;

/// Draws one line on its graph, and finds the day under a finger.
class PriceGraph final : public Core::UI::ComponentEx {
public:
    // Clears the old drawing before anything else, so that a later return leaves no line from the
    // previous card. The plotted days replace the stored ones on every call, also with an empty
    // list.
    void Setup(const PriceHistory& history, const PriceHistory& other) {
        _graph->Clear();
        _graph->ClearPoints();
        _graph->SetSizeInUnits({TimeRange - 1, GraphHeightInUnits});
        _pricesData = PlotPrices(history, other, GetStore<SyncTimeState::Store>().SynchronizedDate());
        if (_noDataLabel)
            _noDataLabel->SetActive(_pricesData.empty());
        if (!HasPriceData(history))
            return;
        _graphContainer->SetActive(!_pricesData.empty());
        if (_pricesData.empty())
            return;
        // The first point goes in through the graph's Setup, so the loop starts with the second.
        // PlotPrices returns either nothing or at least two points.
        _graph->Setup(_pricesData.front().Point);
        for (std::size_t index = 1; index < _pricesData.size(); ++index)
            _graph->DrawPoint(_pricesData[index].Point);
    }

    const std::vector<PriceGraphData>& GetPricesData() const { return _pricesData; }

private:
    Bound<Graph> _graph{this, "graph"};
    Bound<Node> _graphContainer{this, "graphContainer"};
    /// Says that there is nothing to draw.
    Bound<Node> _noDataLabel{this, "noDataLabel", IfPresent};
    // The days as drawn. The containers pass them to the labels and the guide, so these use the
    // same points as the line.
    std::vector<PriceGraphData> _pricesData;
};
VEXO_COMPONENT(PriceGraph)

/// The dates under the graph, each so many days before today.
class PriceGraphAxis final : public Core::UI::ComponentEx {
public:
    void Setup(const PriceHistory& history) {
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        for (std::size_t index = 0; index < _horizontalAxisLabels->size(); ++index) {
            // The offset is added as it stands, so a past day needs a negative one: -30 is the
            // graph's left edge and -1 its right. There must be an offset for each label, or the
            // lookup with at throws.
            _horizontalAxisLabels->at(index).SetText(
                HasPriceData(history) ? now.AddDays(_horizontalAxisDayOffsets->at(index)).ToString("M/d") : "");
        }
    }

private:
    Bound<std::vector<Text>> _horizontalAxisLabels{this, "horizontalAxisLabels"};
    Bound<std::vector<int>> _horizontalAxisDayOffsets{this, "dayOffsets"};
};
VEXO_COMPONENT(PriceGraphAxis)

/// A price that stands at a point of the graph.
class PriceGraphLabel final : public Core::UI::ComponentEx {
public:
    void Show(GraphPoint point, const BigInteger& value) {
        SetValue(value);
        MoveMarker(GetNode(), ShareOf(point));
        SetActive(true);
    }
    void SetValue(const BigInteger& value) {
        _value = value;
        _label->SetValue(value);
    }
    void Hide() const { SetActive(false); }
    bool IsDisplayed() const { return IsActiveSelf(); }
    const BigInteger& Value() const { return _value; }

private:
    void Start() override { _label->SetPostfix(" " + LocalizeKey("M_COMMON_BP"), *_suffixColor); }

    Bound<CurrencyDisplay> _label{this, "label"};
    Bound<Color> _suffixColor{this, "suffixColor"};
    // Kept beside the display so that the comparison can decide which of two overlapping labels
    // stays.
    BigInteger _value;
};
VEXO_COMPONENT(PriceGraphLabel)

/// Marks the lowest and the highest day of a line.
class PriceGraphMinMaxLabels final : public Core::UI::ComponentEx {
public:
    void Setup(const std::vector<PriceGraphData>& pricesData) {
        // Hiding first covers the cases that show nothing: labels not allowed, or a line too short
        // for extremes. Otherwise labels from an earlier line would stay.
        Hide();
        if (!*_areMinMaxLabelsAllowed)
            return;
        if (const auto extremes = ExtremesOf(pricesData)) {
            _minLabel->Show(extremes->first.Point, extremes->first.Price);
            _maxLabel->Show(extremes->second.Point, extremes->second.Price);
        }
    }
    void Hide() const {
        _minLabel->Hide();
        _maxLabel->Hide();
    }
    PriceGraphLabel& MinLabel() const { return **_minLabel; }
    PriceGraphLabel& MaxLabel() const { return **_maxLabel; }

private:
    Bound<PriceGraphLabel> _minLabel{this, "minLabel"};
    Bound<PriceGraphLabel> _maxLabel{this, "maxLabel"};
    Bound<bool> _areMinMaxLabelsAllowed{this, "areMinMaxLabelsAllowed", true};
};
VEXO_COMPONENT(PriceGraphMinMaxLabels)

/// The line, dots, date and prices of the day under the finger.
class PriceGraphGuide final : public Component {
public:
    // Moves the guide only sideways; the height of the day's price is left to the dots.
    void SetPosition(GraphPoint point) const { GetNode().Set("across", ShareOf(point).X); }
    void SetFirstDotPosition(GraphPoint point) const { ShowDot(*_firstDotTransform, point); }
    void SetSecondDotPosition(GraphPoint point) const { ShowDot(*_secondDotTransform, point); }
    void HideFirstDot() const { _firstDotTransform->SetActive(false); }
    void HideSecondDot() const { _secondDotTransform->SetActive(false); }
    void SetDate(DateTime date) const { _dateLabel->SetText(date.ToString("M/d")); }
    void SetFirstPrice(const BigInteger& price) const { ShowPrice(*_firstPriceContainer, **_firstPrice, price); }
    void SetSecondPrice(const BigInteger& price) const { ShowPrice(*_secondPriceContainer, **_secondPrice, price); }
    void HideFirstPrice() const { _firstPriceContainer->SetActive(false); }
    void HideSecondPrice() const { _secondPriceContainer->SetActive(false); }
    /// The boxes stand one above the other, the higher price on top.
    void TogglePricesPosition(bool shouldFirstPriceBeOnTop) const {
        _firstPriceContainer->SetSiblingIndex(shouldFirstPriceBeOnTop ? 0 : 1);
    }

private:
    static void ShowDot(const Node& dot, GraphPoint point) {
        MoveMarker(dot, ShareOf(point));
        dot.SetActive(true);
    }
    static void ShowPrice(const Node& box, const CurrencyDisplay& display, const BigInteger& price) {
        display.SetValue(price);
        box.SetActive(true);
    }

    Bound<Node> _firstPriceContainer{this, "firstPriceContainer"};
    Bound<CurrencyDisplay> _firstPrice{this, "firstPrice"};
    Bound<Node> _secondPriceContainer{this, "secondPriceContainer"};
    Bound<CurrencyDisplay> _secondPrice{this, "secondPrice"};
    Bound<Text> _dateLabel{this, "dateLabel"};
    Bound<Node> _firstDotTransform{this, "firstDot"};
    Bound<Node> _secondDotTransform{this, "secondDot"};
};
VEXO_COMPONENT(PriceGraphGuide)

class PriceGraphGuideContainer final : public Component {
public:
    /// The second day and the current prices belong to a comparison.
    void Show(const std::optional<PriceGraphData>& first, const std::optional<PriceGraphData>& second,
              std::optional<BigInteger> firstCurrentPrice = {}, std::optional<BigInteger> secondCurrentPrice = {}) {
        // The first day sets the guide's position and date, and the second does so only when there
        // is no first. With both present the guide therefore stands at the first line's day, while
        // each dot keeps its own point.
        if (first) {
            _guide->SetPosition(first->Point);
            _guide->SetFirstDotPosition(first->Point);
            _guide->SetDate(first->Date);
            _guide->SetFirstPrice(first->Price);
            SetActive(true);
        } else {
            _guide->HideFirstPrice();
            _guide->HideFirstDot();
            if (second) {
                _guide->SetPosition(second->Point);
                _guide->SetDate(second->Date);
            }
        }
        if (!second) {
            _guide->HideSecondPrice();
            _guide->HideSecondDot();
            return;
        }
        _guide->SetSecondDotPosition(second->Point);
        _guide->SetSecondPrice(second->Price);
        SetActive(true);
        // The order follows the current prices, not those of the selected day, so the boxes do not
        // swap while the finger moves. On a tie the first box is on top.
        _guide->TogglePricesPosition(firstCurrentPrice && secondCurrentPrice &&
                                     *firstCurrentPrice >= *secondCurrentPrice);
    }
    void Hide() const { SetActive(false); }

private:
    Bound<PriceGraphGuide> _guide{this, "guideView"};
};
VEXO_COMPONENT(PriceGraphGuideContainer)

/// Lowest or highest price, in turns, the average and the current price of one card.
class PriceGraphInfo final : public Core::UI::ComponentEx {
public:
    void Setup(const PriceHistory& history) {
        // Flips once at the start, so that exactly one of the two boxes is showing before the
        // first interval has passed.
        ToggleHighestAndLowestPriceInfo();
        StartInterval(
            SummaryToggleInterval, TimeBase::Game, [this] { ToggleHighestAndLowestPriceInfo(); }, _toggle.Renew());
        // A card without prices shows default values here, so the previous card's numbers do not
        // remain.
        const auto info = GetPlayerPriceHistoryInfo(history).value_or(PlayerPriceHistoryInfo());
        _lowestPriceCurrency->SetValue(info.Min);
        _highestPriceCurrency->SetValue(info.Max);
        _averagePriceCurrency->SetValue(info.Avg);
        _currentPriceCurrency->SetValue(info.Current);
    }

private:
    // The interval's callback holds this object's pointer, so it must not run after the object is
    // gone.
    void OnDestroy() override { _toggle.Cancel(); }

    void ToggleHighestAndLowestPriceInfo() const {
        // Both boxes are set from the state of the lowest one. Even if both start out visible, the
        // first call leaves only the highest.
        const bool showsLowest = _lowestPriceContainer->IsActiveSelf();
        _lowestPriceContainer->SetActive(!showsLowest);
        _highestPriceContainer->SetActive(showsLowest);
    }

    Bound<Node> _lowestPriceContainer{this, "lowestPriceContainer"};
    Bound<CurrencyDisplay> _lowestPriceCurrency{this, "lowestPrice"};
    Bound<Node> _highestPriceContainer{this, "highestPriceContainer"};
    Bound<CurrencyDisplay> _highestPriceCurrency{this, "highestPrice"};
    Bound<CurrencyDisplay> _averagePriceCurrency{this, "averagePrice"};
    Bound<CurrencyDisplay> _currentPriceCurrency{this, "currentPrice"};
    CancellationSource _toggle;
};
VEXO_COMPONENT(PriceGraphInfo)

/// Both cards' averages and current prices, with an arrow at the higher of each pair.
class ComparisonPriceGraphInfo final : public Core::UI::ComponentEx {
public:
    void Setup(const PriceHistory& history1, const PriceHistory& history2) const {
        const auto first = GetPlayerPriceHistoryInfo(history1).value_or(PlayerPriceHistoryInfo());
        const auto second = GetPlayerPriceHistoryInfo(history2).value_or(PlayerPriceHistoryInfo());
        _averagePriceCurrency->SetValue(first.Avg);
        _averagePriceCurrency2->SetValue(second.Avg);
        _currentPriceCurrency->SetValue(first.Current);
        _currentPriceCurrency2->SetValue(second.Current);
        // Both comparisons are strict, so equal values show no arrow at all.
        _averagePriceArrow->SetActive(first.Avg > second.Avg);
        _averagePriceArrow2->SetActive(second.Avg > first.Avg);
        _currentPriceArrow->SetActive(first.Current > second.Current);
        _currentPriceArrow2->SetActive(second.Current > first.Current);
    }

private:
    Bound<CurrencyDisplay> _averagePriceCurrency{this, "averagePrice"};
    Bound<Node> _averagePriceArrow{this, "averagePriceArrow"};
    Bound<CurrencyDisplay> _averagePriceCurrency2{this, "averagePrice2"};
    Bound<Node> _averagePriceArrow2{this, "averagePriceArrow2"};
    Bound<CurrencyDisplay> _currentPriceCurrency{this, "currentPrice"};
    Bound<Node> _currentPriceArrow{this, "currentPriceArrow"};
    Bound<CurrencyDisplay> _currentPriceCurrency2{this, "currentPrice2"};
    Bound<Node> _currentPriceArrow2{this, "currentPriceArrow2"};
};
VEXO_COMPONENT(ComparisonPriceGraphInfo)

void PriceGraphContainer::Setup(PriceHistory history) {
    // The optional tells a Setup that has not come yet from one with a null history, which still
    // has to be drawn as a graph without data.
    _pendingSetup = std::move(history);
    if (HasStarted())
        Draw();
}

void PriceGraphContainer::Start() {
    Observe(_graphSelectionDetector->GraphSelected, &PriceGraphContainer::OnGraphSelected);
    Observe(_graphSelectionDetector->GraphDeselected, &PriceGraphContainer::OnGraphDeselected);
    if (_pendingSetup)
        Draw();
}

// Runs only after a Setup, as both callers make sure; value() would throw otherwise.
void PriceGraphContainer::Draw() {
    const PriceHistory history = _pendingSetup.value();
    _graphSelectionDetector->ClearSelectableArea();
    _priceGraphGuideContainer->Hide();
    _priceGraphMinMaxLabels->Hide();
    _priceGraph->Setup(history, nullptr);
    _priceGraphInfo->Setup(history);
    _priceGraphAxis->Setup(history);
    // Must follow the line's Setup, because it reads the days plotted there. For the same reason
    // the selectable area comes last, once the points that bound it are drawn.
    _priceGraphMinMaxLabels->Setup(_priceGraph->GetPricesData());
    _graphSelectionDetector->Setup(_graph->TargetRect(), _graph->PointsBounds());
}

void PriceGraphContainer::OnGraphSelected(Vector2 share) {
    _graph->Select();
    _priceGraphMinMaxLabels->Hide();
    _priceGraphGuideContainer->Show(GetPriceDataByNormalizedPosition(_priceGraph->GetPricesData(), share.X),
                                    std::nullopt);
}

void PriceGraphContainer::OnGraphDeselected() {
    _graph->Deselect();
    // Sets the labels up again from the stored days, since selecting a day only hid them and the
    // line itself has not changed.
    _priceGraphMinMaxLabels->Setup(_priceGraph->GetPricesData());
    _priceGraphGuideContainer->Hide();
}
VEXO_COMPONENT(PriceGraphContainer)

void ComparisonPriceGraphContainer::Setup(PriceHistory graph1History, PriceHistory graph2History) {
    _history1 = std::move(graph1History);
    _history2 = std::move(graph2History);
    // Either history may be null, so neither can show whether Setup has been called. The flag
    // does.
    _hasSetup = true;
    if (HasStarted())
        Draw();
}

void ComparisonPriceGraphContainer::Start() {
    Observe(_graphSelectionDetector->GraphSelected, &ComparisonPriceGraphContainer::OnGraphSelected);
    Observe(_graphSelectionDetector->GraphDeselected, &ComparisonPriceGraphContainer::OnGraphDeselected);
    if (_hasSetup)
        Draw();
}

void ComparisonPriceGraphContainer::LateUpdate() {
    // SetUpLabels records the size, so this places the labels once for each change and not in
    // every frame. While the guide is up the labels stay hidden, and OnGraphDeselected places them
    // afterwards.
    if (_labelsPlacedAt && *_labelsPlacedAt != _graph1->Rect().Size() && !_priceGraphGuideContainer->IsActiveSelf())
        SetUpLabels();
}

void ComparisonPriceGraphContainer::Draw() {
    _graphSelectionDetector->ClearSelectableArea();
    _priceGraphGuideContainer->Hide();
    _graph1MinMaxLabels->Hide();
    _graph2MinMaxLabels->Hide();
    // Each line is scaled together with the other, so that both share one scale.
    _priceGraph1->Setup(_history1, _history2);
    _priceGraph2->Setup(_history2, _history1);
    _comparisonPriceGraphInfo->Setup(_history1, _history2);
    // The dates are the same for both cards, so the second history serves when the first is null.
    _priceGraphAxis->Setup(_history1 ? _history1 : _history2);
    SetUpLabels();

    const auto bounds1 = _graph1->PointsBounds();
    const auto bounds2 = _graph2->PointsBounds();
    // With one line drawn its bounds are the area, and with none the area stays empty. With two it
    // is the box around both: if one line spans 20 to 29 across and the other 5 to 29, the area
    // spans 5 to 29.
    std::optional<Bounds> area = bounds1 ? bounds1 : bounds2;
    if (bounds1 && bounds2) {
        area = Bounds{{std::min(bounds1->Min.X, bounds2->Min.X), std::min(bounds1->Min.Y, bounds2->Min.Y)},
                      {std::max(bounds1->Max.X, bounds2->Max.X), std::max(bounds1->Max.Y, bounds2->Max.Y)}};
    }
    _graphSelectionDetector->Setup(_graph1->TargetRect(), area);
}

/// Where labels of the two lines would cover each other, only the overall lowest and highest stay; on a tie the first
/// line's label gives way.
void ComparisonPriceGraphContainer::SetUpLabels() {
    _labelsPlacedAt = _graph1->Rect().Size();
    // Shows all labels again before testing them, so that one hidden by an earlier overlap gets a
    // new chance at the new size.
    _graph1MinMaxLabels->Setup(_priceGraph1->GetPricesData());
    _graph2MinMaxLabels->Setup(_priceGraph2->GetPricesData());
    const std::array first = {&_graph1MinMaxLabels->MinLabel(), &_graph1MinMaxLabels->MaxLabel()};
    const std::array second = {&_graph2MinMaxLabels->MinLabel(), &_graph2MinMaxLabels->MaxLabel()};
    bool overlaps = false;
    for (const PriceGraphLabel* one : first) {
        for (const PriceGraphLabel* other : second) {
            // Only labels of different lines are compared, which makes four pairs. A line shows
            // both its labels or neither, so an overlap means that all four are displayed and hold
            // current values.
            overlaps = overlaps || (one->IsDisplayed() && other->IsDisplayed() &&
                                    one->Rect().WorldBounds().Overlaps(other->Rect().WorldBounds()));
        }
    }
    if (!overlaps)
        return;
    // One overlap anywhere thins out both pairs. With extremes of 100 and 500 on the first line
    // and 120 and 400 on the second, the labels for 120 and 400 go.
    const bool firstIsLower = first[0]->Value() < second[0]->Value();
    (firstIsLower ? second[0] : first[0])->Hide();
    const bool firstIsHigher = first[1]->Value() > second[1]->Value();
    (firstIsHigher ? second[1] : first[1])->Hide();
}

void ComparisonPriceGraphContainer::OnGraphSelected(Vector2 share) {
    _graph1->Select();
    _graph2->Select();
    _graph1MinMaxLabels->Hide();
    _graph2MinMaxLabels->Hide();
    // A null history gives a default price, so the guide receives two current prices and can order
    // its boxes.
    const auto current = [](const PriceHistory& history) { return history ? history->Price : BigInteger(); };
    _priceGraphGuideContainer->Show(GetPriceDataByNormalizedPosition(_priceGraph1->GetPricesData(), share.X),
                                    GetPriceDataByNormalizedPosition(_priceGraph2->GetPricesData(), share.X),
                                    current(_history1), current(_history2));
}

void ComparisonPriceGraphContainer::OnGraphDeselected() {
    _graph1->Deselect();
    _graph2->Deselect();
    // Runs the overlap test again; merely showing the labels would bring back those that had given
    // way.
    SetUpLabels();
    _priceGraphGuideContainer->Hide();
}
VEXO_COMPONENT(ComparisonPriceGraphContainer)

} // namespace VEXO::Game::UI
