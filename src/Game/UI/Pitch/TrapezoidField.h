#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/ConstantData/FormationMap.h"

namespace VEXO::Game::UI {

/// A pitch in perspective: as wide as its item at the near edge, and `topFieldWidth` wide at the far one.
///
/// Offsets run from 0 to 1, from the left and from the near edge. Points are local, from the item's bottom-left corner,
/// as `SetLocalPosition` of a child takes them; pointers are on the canvas.
class TrapezoidField : public Core::UI::ComponentEx {
public:
    TrapezoidField();

    float BottomFieldWidth() const { return Rect().Width(); }
    float FieldHeight() const { return Rect().Height(); }
    float WidthDifference() const;

    float GetTrapezoidXPosition(float offsetX, float offsetY) const;
    float GetTrapezoidYPosition(float offsetY) const { return FieldHeight() * offsetY; }
    Vector2 GetTrapezoidPosition(float offsetX, float offsetY) const;
    Vector2 GetCenter() const { return GetTrapezoidPosition(_centerXOffset, _centerYOffset); }
    /// The grass reaches past the offsets by a verge at the far edge and at each side, so that what stands over a
    /// spot on an edge stands on it. Shares of the grass's width and length give a local point, as offsets do.
    Vector2 GetGrassPosition(float acrossGrass, float alongGrass) const;
    float GetNormalizedYOffset(Vector2 point) const;
    float GetNormalizedXOffset(float x, float offsetY) const;
    FormationMap::FieldArea CreateTrapezoidFieldArea(const FormationMap::FieldArea& area) const;

    /// The offsets of the nearest point on the pitch.
    Vector2 GetPlayerOffset(Vector2 pointer) const;
    /// Keeps a dragged token between the sides and short of the far edge. It may leave by the near edge.
    Vector2 ClampPosition(Vector2 pointer) const;
    /// The nearest outfield slot; `None` below the near edge.
    PlayerPosition GetClosestPlayerPosition(Vector2 pointer) const;

    /// Points taken before this are out of date.
    Event<> Resized;

private:
    void DrawPitch() const;
    float SideVerge() const;

    Bound<Drawing> _grass{this, "grass"};
    Bound<float> _centerXOffset{this, "centerXOffset", 0.5f};
    Bound<float> _centerYOffset{this, "centerYOffset", 0.5f};
};

/// A pitch that can mark the area of one slot.
class HighlightableTrapezoidField final : public TrapezoidField {
public:
    /// A position off the pitch leaves the drawing as it is.
    void DrawArea(PlayerPosition playerPosition);
    void RemoveFieldDraw();

private:
    void OnCreate() override;

    Bound<Drawing> _highlight{this, "highlight"};
    Bound<Color> _fillColor{this, "fillColor"};
    Bound<Color> _outlineColor{this, "outlineColor"};
    Bound<float> _borderWidth{this, "borderWidth", 5};
    std::optional<PlayerPosition> _drawnPosition;
};

/// A straight line between two points on the canvas.
class UILine final : public Component {
public:
    void ShowLine(Vector2 start, Vector2 end) const;
    void UpdateLine(Vector2 start, Vector2 end) const;
    void HideLine() const { _lineObject->SetActive(false); }
    void SetLineColor(Color color) const { _lineObject->SetColor(color); }

private:
    Bound<RectTransform> _lineObject{this, "lineObject"};
};

} // namespace VEXO::Game::UI
