/*
 * Draws lines through points given in whole units, scaled to the graph's rectangle, and reports
 * when the pointer is over the part that has points. Changes to the graph only reset the drawn
 * size, and LateUpdate then redraws everything once. The selection detector works in shares of its
 * own rectangle and takes the points' world bounds through Setup.
 */
#include "Game/UI/Graph/Graph.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

auto ExtremesOf(const std::vector<GraphPoint>& points) {
    // The standard minmax has no defined result for an empty range. On equal heights it gives the
    // first lowest point and the last highest one.
    if (points.empty())
        throw InvalidOperationError("The graph has no points.");
    return std::ranges::minmax(points, {}, &GraphPoint::Y);
}

} // namespace

VEXO_COMPONENT(Graph)
VEXO_COMPONENT(GraphSelectionDetector)

void Graph::SetSizeInUnits(GraphPoint sizeInUnits) {
    _sizeInUnits = sizeInUnits;
    _drawnSize.reset();
}

Vector2 Graph::UnitPositionToLocal(GraphPoint unit) const {
    const auto share = [](int part, int whole) {
        return static_cast<float>(part) / static_cast<float>(std::max(whole, 1));
    };
    // With 10 by 100 units on a 200 by 50 rectangle, the point (5, 20) lands at (100, 10). Sizes
    // below 1 count as 1, which avoids a division by zero.
    return Rect().Size() * Vector2{share(unit.X, _sizeInUnits.X), share(unit.Y, _sizeInUnits.Y)};
}

void Graph::Setup(GraphPoint graphLineStartPoint) {
    AddPoint(graphLineStartPoint);
    _lastPoint = graphLineStartPoint;
}

void Graph::DrawPoint(GraphPoint point) {
    const GraphPoint from = LastPoint();
    // The last line is extended while it ends at LastPoint(); otherwise a new one begins there,
    // leaving a gap between the two.
    if (_lines.empty() || _lines.back().back() != from)
        _lines.push_back({from});
    _lines.back().push_back(point);
    AddPoint(from);
    AddPoint(point);
    _lastPoint = point;
    _drawnSize.reset();
}

void Graph::AddPoint(GraphPoint point) {
    if (std::ranges::find(_points, point) == _points.end())
        _points.push_back(point);
    // The first point serves as both corners. After (1, 7) and (3, 2) the bounds run from (1, 2)
    // to (3, 7), so a corner need not be a point of the graph.
    const auto [low, high] = _unitBounds.value_or(std::pair(point, point));
    _unitBounds.emplace(GraphPoint{std::min(low.X, point.X), std::min(low.Y, point.Y)},
                        GraphPoint{std::max(high.X, point.X), std::max(high.Y, point.Y)});
}

void Graph::Clear() {
    _lines.clear();
    ClearPointsBounds();
    _drawnSize.reset();
}

GraphPoint Graph::LowestPoint() const {
    return ExtremesOf(_points).min;
}

GraphPoint Graph::HighestPoint() const {
    return ExtremesOf(_points).max;
}

std::optional<Bounds> Graph::PointsBounds() const {
    if (!_unitBounds)
        return std::nullopt;
    return Bounds{UnitPositionToWorld(_unitBounds->first), UnitPositionToWorld(_unitBounds->second)};
}

void Graph::SetColor(std::optional<Color> color) {
    if (std::exchange(_colorOverride, color) != color)
        _drawnSize.reset();
}

void Graph::LateUpdate() {
    // A reset size equals no real one, so several changes in a frame cost one redraw, and a resize
    // also causes one.
    if (std::exchange(_drawnSize, Rect().Size()) == Rect().Size())
        return;
    _drawing->Clear();
    for (const auto& line : _lines)
        DrawLine(line);
}

void Graph::DrawLine(const std::vector<GraphPoint>& line) const {
    // The drawing overhangs the graph, so that a line along an edge is not cut.
    const Vector2 origin = (_drawing->Rect().Size() - Rect().Size()) / 2;
    const Color color = _colorOverride.value_or(_color);
    std::vector<Vector2> points;
    for (const GraphPoint point : line)
        points.push_back(origin + UnitPositionToLocal(point));
    if (*_isFilled) {
        std::vector<Vector2> area = points;
        // The corners on the bottom edge go in last point first, so that the outline does not
        // cross itself.
        area.push_back({points.back().X, origin.Y});
        area.push_back({points.front().X, origin.Y});
        _drawing->Polygon(area, color.WithAlpha(0.3f), color.WithAlpha(0));
    }
    _drawing->Line(points, color, _lineWidth);
}

void GraphSelectionDetector::Setup(const RectTransform& selectableAreaRect, std::optional<Bounds> pointsBounds) {
    _selectableAreaRect = selectableAreaRect;
    // The old area goes first, so a graph without bounds cannot be selected. The rectangle is set
    // before that because Normalize reads it.
    ClearSelectableArea();
    if (!pointsBounds)
        return;
    const Vector2 low = Normalize(pointsBounds->Min);
    const Vector2 high = Normalize(pointsBounds->Max);
    // Points between 0.2 and 0.6 of the height still make the full height selectable, while the
    // width stays that of the points.
    _selectableArea = Bounds{{low.X, std::min(low.Y, 0.0f)}, {high.X, std::max(high.Y, 1.0f)}};
}

void GraphSelectionDetector::TrySetDeselectedState() {
    if (std::exchange(_isSelected, false))
        GraphDeselected.Invoke();
}

void GraphSelectionDetector::Update() {
    const Vector2 pointer = _inputProvider->PointerPosition();
    const bool hasMoved = std::exchange(_lastFramePointerPosition, pointer) != pointer;
    // Entering the area raises GraphSelected even if the pointer is still; after that only
    // movement does.
    if (!_selectableArea || !_selectableArea->Contains(Normalize(pointer)))
        TrySetDeselectedState();
    else if (!std::exchange(_isSelected, true) || hasMoved)
        GraphSelected.Invoke(Normalize(pointer));
}

Vector2 GraphSelectionDetector::Normalize(Vector2 position) const {
    const Bounds rect = _selectableAreaRect.WorldBounds();
    const Vector2 offset = position - rect.Min;
    // Not clamped: in a rectangle from 100 to 300, a pointer at 150 gives 0.25 and one at 350
    // gives 1.25.
    return {offset.X / std::max(rect.Size().X, 1.0f), offset.Y / std::max(rect.Size().Y, 1.0f)};
}

} // namespace VEXO::Game::UI
