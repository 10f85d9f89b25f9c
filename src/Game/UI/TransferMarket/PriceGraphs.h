#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/UI/Graph/Graph.h"

#include <optional>

namespace VEXO::Game::UI {

/// A card's daily prices over the last month: the line, the dates under it, its lowest and highest points, a summary,
/// and a guide to the day under the finger. The comparison draws two cards on one scale.
namespace PriceGraphs {

inline constexpr int TimeRange = 30;
inline constexpr int GraphHeightInUnits = 1000;
/// The line keeps to the middle of the graph, off its top and bottom.
inline constexpr double DrawableAreaFactor = 0.7;
inline constexpr double TopPaddingFactor = 1.1;
inline constexpr double BottomPaddingFactor = 0.9;

/// A history without a grade says that the card has no prices.
bool HasPriceData(const PriceHistory& history);

/// One day of a line.
struct PriceGraphData {
    DateTime Date;
    BigInteger Price;
    GraphPoint Point;
};

/// A line on the graph's grid, `TimeRange - 1` days wide and `GraphHeightInUnits` high. Days before the card's first
/// price are left out, so the line starts later; a line needs two days. `other` is the line that shares the scale.
std::vector<PriceGraphData> PlotPrices(const PriceHistory& own, const PriceHistory& other, DateTime now);
/// The day nearest to a share of the graph's width; none without days.
std::optional<PriceGraphData> GetPriceDataByNormalizedPosition(const std::vector<PriceGraphData>& line, float share);

struct PlayerPriceHistoryInfo {
    BigInteger Current;
    BigInteger Min;
    BigInteger Max;
    /// Of the days that had a price, and to three significant digits.
    BigInteger Avg;
};
/// Over the last month; none for a history without prices.
std::optional<PlayerPriceHistoryInfo> GetPlayerPriceHistoryInfo(const PriceHistory& history);

/// The lowest day, and the earliest of the highest; none for fewer than two days.
std::optional<std::pair<PriceGraphData, PriceGraphData>> ExtremesOf(const std::vector<PriceGraphData>& line);

} // namespace PriceGraphs

class PriceGraph;
class PriceGraphAxis;
class PriceGraphGuideContainer;
class PriceGraphInfo;
class ComparisonPriceGraphInfo;
class PriceGraphMinMaxLabels;

/// One card's graph. `Setup` may come before the container is shown; it is drawn once it is.
class PriceGraphContainer final : public Core::UI::ComponentEx {
public:
    void Setup(PriceHistory history);

private:
    void Start() override;
    void Draw();
    void OnGraphSelected(Vector2 share);
    void OnGraphDeselected();

    Bound<Graph> _graph{this, "graph"};
    Bound<PriceGraph> _priceGraph{this, "priceGraph"};
    Bound<PriceGraphGuideContainer> _priceGraphGuideContainer{this, "guide"};
    Bound<PriceGraphAxis> _priceGraphAxis{this, "axis"};
    Bound<PriceGraphMinMaxLabels> _priceGraphMinMaxLabels{this, "minMaxLabels"};
    Bound<PriceGraphInfo> _priceGraphInfo{this, "info"};
    /// Follows the finger over the graph.
    Bound<GraphSelectionDetector> _graphSelectionDetector{this, "graph"};
    std::optional<PriceHistory> _pendingSetup;
};

/// Two cards' graphs on one scale.
class ComparisonPriceGraphContainer final : public Core::UI::ComponentEx {
public:
    void Setup(PriceHistory graph1History, PriceHistory graph2History);

private:
    void Start() override;
    /// Places the labels again once the graph has its size, since whether they overlap depends on it.
    void LateUpdate() override;
    void Draw();
    void SetUpLabels();
    void OnGraphSelected(Vector2 share);
    void OnGraphDeselected();

    Bound<Graph> _graph1{this, "graph1"};
    Bound<Graph> _graph2{this, "graph2"};
    Bound<PriceGraph> _priceGraph1{this, "priceGraph1"};
    Bound<PriceGraph> _priceGraph2{this, "priceGraph2"};
    Bound<PriceGraphGuideContainer> _priceGraphGuideContainer{this, "guide"};
    Bound<PriceGraphAxis> _priceGraphAxis{this, "axis"};
    Bound<PriceGraphMinMaxLabels> _graph1MinMaxLabels{this, "minMaxLabels1"};
    Bound<PriceGraphMinMaxLabels> _graph2MinMaxLabels{this, "minMaxLabels2"};
    Bound<ComparisonPriceGraphInfo> _comparisonPriceGraphInfo{this, "info"};
    Bound<GraphSelectionDetector> _graphSelectionDetector{this, "graph1"};
    PriceHistory _history1;
    PriceHistory _history2;
    bool _hasSetup = false;
    /// The graph's size when the labels were placed.
    std::optional<Vector2> _labelsPlacedAt;
};

} // namespace VEXO::Game::UI
