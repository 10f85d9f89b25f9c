#pragma once

#include "Core/UI/IInputProvider.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace VEXO::Game::UI {

/// A point of a graph's grid, from its bottom-left corner.
struct GraphPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const GraphPoint&) const = default;
};

/// A line on a grid of whole units that spans the item. After `SetSizeInUnits`, each drawing is `Clear`, `Setup` with
/// the first point, and `DrawPoint` with each further one.
class Graph final : public Component {
public:
    void SetSizeInUnits(GraphPoint sizeInUnits);
    GraphPoint SizeInUnits() const { return _sizeInUnits; }
    RectTransform TargetRect() const { return Rect(); }
    /// From the graph's bottom-left corner, and on the canvas.
    Vector2 UnitPositionToLocal(GraphPoint unit) const;
    Vector2 UnitPositionToWorld(GraphPoint unit) const { return Rect().ToWorld(UnitPositionToLocal(unit)); }

    /// Starts a line.
    void Setup(GraphPoint graphLineStartPoint);
    void DrawPoint(GraphPoint point);
    /// Counts a point without drawing to it.
    void AddPoint(GraphPoint point);
    /// Drops the lines and the bounds. The points stay, for the three readings below.
    void Clear();
    void ClearPoints() { _points.clear(); }

    /// These throw when there is no point. Of equals, the lowest is the first and the highest the last.
    GraphPoint LastPoint() const { return _lastPoint.value(); }
    GraphPoint LowestPoint() const;
    GraphPoint HighestPoint() const;
    /// Around the points, on the canvas.
    std::optional<Bounds> PointsBounds() const;
    void ClearPointsBounds() { _unitBounds.reset(); }

    void Select() { SetColor(_selectedColor); }
    void Deselect() { ResetColor(); }
    void SetColor(std::optional<Color> color);
    void ResetColor() { SetColor(std::nullopt); }

private:
    void LateUpdate() override;
    void DrawLine(const std::vector<GraphPoint>& line) const;

    Bound<Drawing> _drawing{this, "drawing"};
    Bound<Color> _color{this, "color"};
    Bound<Color> _selectedColor{this, "selectedColor"};
    Bound<float> _lineWidth{this, "lineWidth"};
    Bound<bool> _isFilled{this, "filled"};
    GraphPoint _sizeInUnits{1, 1};
    std::vector<GraphPoint> _points;
    std::vector<std::vector<GraphPoint>> _lines;
    std::optional<GraphPoint> _lastPoint;
    std::optional<std::pair<GraphPoint, GraphPoint>> _unitBounds;
    std::optional<Color> _colorOverride;
    /// The size at which the drawing is up to date.
    std::optional<Vector2> _drawnSize;
};

/// Tells where the pointer is over a graph, whether or not it is pressed. It attaches itself to any item.
class GraphSelectionDetector final : public Component {
public:
    static constexpr bool AttachesOnDemand = true;

    /// The area is as wide as the bounds and at least as high as the rectangle, and moves with that.
    void Setup(const RectTransform& selectableAreaRect, std::optional<Bounds> pointsBounds);
    void ClearSelectableArea() { _selectableArea.reset(); }
    void TrySetDeselectedState();

    /// On entering the area and on each move inside, with shares of the rectangle from its bottom-left corner.
    Event<Vector2> GraphSelected;
    Event<> GraphDeselected;

private:
    void Update() override;
    Vector2 Normalize(Vector2 position) const;

    RectTransform _selectableAreaRect;
    /// In shares of the rectangle.
    std::optional<Bounds> _selectableArea;
    Vector2 _lastFramePointerPosition;
    bool _isSelected = false;
    Core::Inject<Core::UI::IInputProvider> _inputProvider;
};

} // namespace VEXO::Game::UI
