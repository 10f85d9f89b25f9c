/*
 * Draws the divisions of the latest cycles as a graph, with a guide on the cycle under way.
 * `RankGraphWindow::Of` does the arithmetic: it picks the cycles that fit, chooses the bottom row
 * and gives each cycle a column and a row. The graph component takes the size from its axis
 * labels, fills those labels from the window and then draws the points. Markers read their
 * division names back from the vertical labels, so these must be filled before `Draw` runs.
 */
#include "Game/UI/RankedFantasyManagerMode/Progress/RankGraph.h"

#include "Core/UI/ComponentEx.h"
#include "Game/Localization/LocalizedText.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

// A division without an index counts as index 0.
int IndexOf(std::int64_t division) {
    return RankHandler::GetDivisionIndex(division).value_or(0);
}

std::vector<Server::GroupRankedDivisionChange> RecentChangesOf(const ManagerModeDivisionHistory& history, int depth) {
    std::vector<Server::GroupRankedDivisionChange> changes;
    for (const auto& change : history.PreviousResults)
        changes.push_back(*change);
    // The cycle under way alone makes no graph: with no finished cycle the list stays empty, and
    // the no-data label takes over.
    if (changes.empty())
        return changes;
    const auto tally = RankHandler::GetMatchesStatistic(history.CurrentResults);
    // Goes last, because `Draw` takes the last entry for the cycle under way. It repeats the
    // `Cycle` of the last finished one.
    changes.push_back({.Cycle = changes.back().Cycle,
                       .Division = history.CurrentDivision,
                       .Wons = tally.Wins,
                       .Losts = tally.Loses,
                       .Draws = tally.Draws});
    // Drops the oldest: of 8 entries at a depth of 5, the first 3 go.
    if (std::ssize(changes) > depth)
        changes.erase(changes.begin(), changes.end() - depth);
    return changes;
}

/// `share` is a fraction of the graph, from its bottom-left corner.
void MoveMarker(const Node& marker, Vector2 share) {
    marker.Set("across", share.X);
    marker.Set("up", share.Y);
}

} // namespace

RankGraphWindow RankGraphWindow::Of(const ManagerModeDivisionHistory& history, GraphPoint size) {
    const int champions = IndexOf(ValueOf(RankDivisions::DivisionChampions));
    RankGraphWindow window{.RecentChanges = RecentChangesOf(history, size.X + 1)};

    int bottom = IndexOf(history.CurrentDivision);
    if (window.RecentChanges.size() >= 2) {
        // Both start at the opposite end of the range, so that the first change replaces them.
        int low = champions;
        int high = 0;
        for (const auto& change : window.RecentChanges) {
            low = std::min(low, IndexOf(change.Division));
            high = std::max(high, IndexOf(change.Division));
        }
        // Centres the divisions by putting half of the spare rows below them. With `champions` 20,
        // `size.Y` 4, `low` 7 and `high` 8, this gives min(20, 10) - 8 = 2 spare rows and a bottom
        // of 6, so the rows run from 6 to 10.
        const int spareRows = std::min(champions, low + size.Y - 1) - high;
        bottom = std::max(0, low - spareRows / 2);
        window.LowestGraphRoundIndex = window.RecentChanges.front().Cycle;
    }
    // Keeps the top row from passing the champions: with `champions` 20 and `size.Y` 4, a bottom
    // of 19 becomes 16.
    window.LowestGraphDivisionIndex = std::min(bottom, champions - size.Y);

    for (const auto& change : window.RecentChanges) {
        const int row = IndexOf(change.Division) - window.LowestGraphDivisionIndex;
        // The cycles can span more divisions than there are rows. A `low` of 3 and a `high` of 9
        // with `size.Y` 4 give a bottom of 4, so 3 lands on row 0 and 9 on row 4.
        window.Points.push_back({static_cast<int>(window.Points.size()), std::clamp(row, 0, size.Y)});
    }
    return window;
}

/// Points out the cycle under way.
class ManagerModeRankGraphGuide final : public Component {
public:
    void SetPosition(Vector2 share) const { MoveMarker(GetNode(), share); }
    void SetDivision(const std::string& division) { _divisionLabel->SetText(division); }
    void SetWinDrawsLosesLabel(std::int64_t wins, std::int64_t draws, std::int64_t loses) {
        _winsDrawsLosesLabel->SetKey("$M_MANAGER_DASHBOARD_RANK_RECORD", {wins, draws, loses});
    }

private:
    Bound<LocalizedText> _divisionLabel{this, "divisionLabel"};
    Bound<LocalizedText> _winsDrawsLosesLabel{this, "winsDrawsLosesLabel"};
};
VEXO_COMPONENT(ManagerModeRankGraphGuide)

/// The division over the season's latest cycles. Its axis labels decide how many cycles and divisions fit.
class ManagerModeRankGraph final : public Core::UI::ComponentEx {
    void Start() override {
        if (const Ref<RankData> rank = GetState<RankState>().RankManagerInformation)
            Setup({rank->Division, rank->CycleResults(), rank->GroupRankedDivisionChange});
    }

    void Setup(const ManagerModeDivisionHistory& history) {
        // The last column and row, not their counts: 7 labels make 6. The loops below therefore
        // include the end.
        const GraphPoint size{static_cast<int>(_horizontalAxisLabels->size()) - 1,
                              static_cast<int>(_verticalAxisLabels->size()) - 1};
        const auto window = RankGraphWindow::Of(history, size);
        _graph->SetSizeInUnits(size);
        _graph->Clear();
        for (int row = 0; row <= size.Y; ++row) {
            const auto division = RankHandler::GetDivisionByIndex(window.LowestGraphDivisionIndex + row);
            _verticalAxisLabels->at(row).SetText(ManagerDivisionName(ValueOf(division)));
        }
        for (int column = 0; column <= size.X; ++column)
            _horizontalAxisLabels->at(column).SetText(std::to_string(window.LowestGraphRoundIndex + column + 1));

        _noDataLabel->SetActive(window.Points.empty());
        _graphContainer->SetActive(!window.Points.empty());
        if (!window.Points.empty())
            Draw(window);
    }

    void Draw(const RankGraphWindow& window) {
        // Needs at least one point, which `Setup` checks before calling.
        _graph->Setup(window.Points.front());
        for (std::size_t index = 1; index < window.Points.size(); ++index)
            _graph->DrawPoint(window.Points[index]);

        const auto& current = window.RecentChanges.back();
        _guide->SetPosition(ShareOf(_graph->LastPoint()));
        _guide->SetDivision(DivisionAt(_graph->LastPoint()));
        _guide->SetWinDrawsLosesLabel(current.Wons, current.Draws, current.Losts);

        for (const auto& [label, point] :
             {std::pair(*_highestLabel, _graph->HighestPoint()), std::pair(*_lowestLabel, _graph->LowestPoint())}) {
            MoveMarker(label, ShareOf(point));
            Text(label).SetText(DivisionAt(point));
        }
        // On a level graph both labels would name the same division at the same height, so one is
        // enough.
        _lowestLabel->SetActive(_graph->LowestPoint().Y != _graph->HighestPoint().Y);
    }

    Vector2 ShareOf(GraphPoint point) const {
        const GraphPoint size = _graph->SizeInUnits();
        // Divides as floats, since whole numbers would round nearly every share down to 0: column
        // 3 of 6 is 0.5. Each axis needs two labels or more, or the size here is 0.
        return {static_cast<float>(point.X) / static_cast<float>(size.X),
                static_cast<float>(point.Y) / static_cast<float>(size.Y)};
    }

    std::string DivisionAt(GraphPoint point) const { return _verticalAxisLabels->at(point.Y).GetText(); }

    Bound<std::vector<Text>> _horizontalAxisLabels{this, "horizontalAxisLabels"};
    /// From the bottom up.
    Bound<std::vector<Text>> _verticalAxisLabels{this, "verticalAxisLabels"};
    Bound<Graph> _graph{this, "graph"};
    Bound<Node> _graphContainer{this, "graphContainer"};
    Bound<Node> _noDataLabel{this, "noDataLabel"};
    Bound<ManagerModeRankGraphGuide> _guide{this, "guide"};
    Bound<Node> _highestLabel{this, "highestLabel"};
    Bound<Node> _lowestLabel{this, "lowestLabel"};
};
VEXO_COMPONENT(ManagerModeRankGraph)

} // namespace VEXO::Game::UI
