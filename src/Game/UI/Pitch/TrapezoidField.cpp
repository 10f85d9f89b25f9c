/*
 * Converts between a flat pitch, measured in shares of its width and length, and the trapezoid
 * seen on screen, and draws grass, markings and slot highlights through that conversion.
 * `GetTrapezoidXPosition` is the core, and `GetNormalizedXOffset` is its inverse: change one
 * without the other and a pointer no longer maps to the spot beneath it. Pointers are first made
 * local, then solved for y before x, because the width of a row depends on its y. A change of size
 * or verge redraws the grass and then raises `Resized`, on which the highlight is drawn again. The
 * line and the pixel limiter do not use the conversion.
 */
#include "Game/UI/Pitch/TrapezoidField.h"

#include "Engine/Scene/Stage.h"
#include "Game/ConstantData/PlayerConstants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace VEXO::Game::UI {
namespace {

using Outline = std::vector<Vector2>;

constexpr int StripeCount = 12;
constexpr float MarkingWidth = 3;
/// The grass beyond the lines, as a share of the pitch.
constexpr Vector2 Verge{0.03f, 0.022f};

// Four corners are enough because lines along or across the pitch stay straight in the projection;
// a slanted side would bend and need points between. The first corner is repeated to close the
// outline. `nearY` may be the larger one, as in the boxes at the far end.
Outline Box(float left, float nearY, float right, float farY) {
    return {{left, nearY}, {left, farY}, {right, farY}, {right, nearY}, {left, nearY}};
}

/// From and to are shares of a full turn.
Outline Curve(Vector2 center, Vector2 radius, float from, float to) {
    // A curve has to be sampled, since the projection is applied point by point. 40 steps give 41
    // points, and on a full turn the last one falls on the first.
    constexpr int Steps = 40;
    Outline points;
    for (int step = 0; step <= Steps; ++step) {
        const float angle = std::lerp(from, to, static_cast<float>(step) / Steps) * 2 * std::numbers::pi_v<float>;
        points.push_back(center + radius * Vector2{std::cos(angle), std::sin(angle)});
    }
    return points;
}

/// In offsets, on a pitch that is `aspect` times as wide as it is long.
std::vector<Outline> Markings(float aspect) {
    const float top = 1 - Verge.Y;
    // Scaling the second radius by the aspect keeps the circle round before perspective: at 600
    // wide and 300 long the aspect is 2, and 0.12 * 600 and 0.24 * 300 are both 72.
    const Vector2 circle = Vector2{1, aspect} * 0.12f;
    return {Box(Verge.X, Verge.Y, 1 - Verge.X, top), {{Verge.X, 0.5f}, {1 - Verge.X, 0.5f}},
            Curve({0.5f, 0.5f}, circle, 0, 1),       Box(0.22f, Verge.Y, 0.78f, 0.17f),
            Box(0.38f, Verge.Y, 0.62f, 0.075f),      Box(0.22f, top, 0.78f, 0.83f),
            Box(0.38f, top, 0.62f, 0.925f)};
}

/// Keeps an item from shrinking below a size in screen pixels, and can hold it on whole pixels.
class UiMinimumPixelSizeLimiter final : public Component {
    void Start() override {
        // The size from the layout stays the baseline, so an item that was widened at a small
        // scale can return to it when the scale grows.
        _preferredRectSize = Rect().Size();
        _preferredAnchoredPosition = Rect().AnchoredPosition();
        Update();
    }

    void Update() override {
        const float scale = Stage::CanvasScale();
        // `_lastScale` starts at 0, so the first call gets through for any real scale. The
        // exchange also stores the value that `LateUpdate` divides by.
        if (std::exchange(_lastScale, scale) == scale)
            return;
        // A minimum of 3 pixels at scale 0.5 takes 6 units, so a preferred width of 4 becomes 6;
        // at scale 2 it takes 1.5 and the width stays 4. A minimum of 0 leaves that side alone.
        if (*_minPixelWidth > 0)
            Rect().SetWidth(std::max(_preferredRectSize.X, *_minPixelWidth / scale));
        if (*_minPixelHeight > 0)
            Rect().SetHeight(std::max(_preferredRectSize.Y, *_minPixelHeight / scale));
    }

    void LateUpdate() override {
        if (!*_snapPositionToPixels)
            return;
        // Rounding starts from the unrounded place each frame, so the item follows its parent and
        // rounding errors do not add up. While snapping is on, an anchored position set elsewhere
        // is overwritten here.
        Rect().SetAnchoredPosition(_preferredAnchoredPosition);
        const Vector2 pixels = Rect().WorldPosition() * _lastScale;
        Rect().SetWorldPosition(Vector2{std::nearbyint(pixels.X), std::ceil(pixels.Y)} / _lastScale);
    }

    Bound<float> _minPixelWidth{this, "minPixelWidth", 0};
    Bound<float> _minPixelHeight{this, "minPixelHeight", 0};
    Bound<bool> _snapPositionToPixels{this, "snapPositionToPixels", false};
    float _lastScale = 0;
    Vector2 _preferredRectSize;
    Vector2 _preferredAnchoredPosition;
};

} // namespace

VEXO_COMPONENT(TrapezoidField)
VEXO_COMPONENT(HighlightableTrapezoidField)
VEXO_COMPONENT(UILine)
VEXO_COMPONENT(UiMinimumPixelSizeLimiter)

TrapezoidField::TrapezoidField() {
    WhenCreated([this] {
        DrawPitch();
        for (const char* signal :
             {"widthChanged", "heightChanged", "topFieldWidthChanged", "farVergeChanged", "sideVergeChanged"}) {
            Keep(GetNode().Watch(signal, [this] {
                DrawPitch();
                Resized.Invoke();
            }));
        }
    });
}

void TrapezoidField::DrawPitch() const {
    _grass->Clear();
    // An item without a size ends up with an empty drawing, and the aspect below is not divided by
    // a zero height.
    if (BottomFieldWidth() <= 0 || FieldHeight() <= 0)
        return;
    // Points on the drawing are from its own bottom-left corner, a side verge left of the offsets' one.
    const Vector2 corner{SideVerge(), 0};
    const auto project = [this, corner](Outline points) {
        for (Vector2& point : points)
            point = corner + GetGrassPosition(point.X, point.Y);
        return points;
    };
    const Color chalk = ThemeColor("text");
    _grass->Polygon(project(Box(0, 0, 1, 1)), ThemeColor("pitch"));
    // Tints every second of the twelve bands, beginning at the near edge, over grass that is
    // already filled.
    for (int stripe = 0; stripe < StripeCount; stripe += 2) {
        const float nearY = static_cast<float>(stripe) / StripeCount;
        _grass->Polygon(project(Box(0, nearY, 1, nearY + 1.0f / StripeCount)), chalk.WithAlpha(0.035f));
    }
    // From the near left corner to the far right one, X is the mean of the near and far widths:
    // with 400 near, 300 far and no verges it is 350.
    const Vector2 size = GetGrassPosition(1, 1) - GetGrassPosition(0, 0);
    for (const Outline& marking : Markings(size.X / size.Y))
        _grass->Line(project(marking), chalk.WithAlpha(0.4f), MarkingWidth);
}

float TrapezoidField::SideVerge() const {
    return static_cast<float>(GetNode().Get("sideVerge").ToNumber());
}

Vector2 TrapezoidField::GetGrassPosition(float acrossGrass, float alongGrass) const {
    // The far verge turns into an offset above 1, so the sides go on narrowing beyond the far
    // edge. A height of 200 with a verge of 20 puts the end of the grass at offset 1.1, which is y
    // 220.
    const float offsetY =
        alongGrass * (1 + static_cast<float>(GetNode().Get("farVerge").ToNumber()) / std::max(FieldHeight(), 1.0f));
    const float left = GetTrapezoidXPosition(0, offsetY) - SideVerge();
    const float right = GetTrapezoidXPosition(1, offsetY) + SideVerge();
    return {std::lerp(left, right, acrossGrass), GetTrapezoidYPosition(offsetY)};
}

float TrapezoidField::WidthDifference() const {
    return BottomFieldWidth() - static_cast<float>(GetNode().Get("topFieldWidth").ToNumber());
}

float TrapezoidField::GetTrapezoidXPosition(float offsetX, float offsetY) const {
    // Each side gives up half of the narrowing. With 400 near and 300 far, the row at offset 0.5
    // narrows by 50 and runs from 25 to 375, so `offsetX` 0.5 lands on 200.
    const float narrowing = WidthDifference() * offsetY;
    return narrowing / 2 + (BottomFieldWidth() - narrowing) * offsetX;
}

Vector2 TrapezoidField::GetTrapezoidPosition(float offsetX, float offsetY) const {
    return {GetTrapezoidXPosition(offsetX, offsetY), GetTrapezoidYPosition(offsetY)};
}

float TrapezoidField::GetNormalizedYOffset(Vector2 point) const {
    return FieldHeight() > 0 ? point.Y / FieldHeight() : 0;
}

float TrapezoidField::GetNormalizedXOffset(float x, float offsetY) const {
    const float narrowing = WidthDifference() * offsetY;
    const float width = BottomFieldWidth() - narrowing;
    // Undoes the example above: (200 - 25) / 350 is 0.5. A far edge of width 0 has no share to
    // give, hence the guard.
    return width > 0 ? (x - narrowing / 2) / width : 0;
}

FormationMap::FieldArea TrapezoidField::CreateTrapezoidFieldArea(const FormationMap::FieldArea& area) const {
    const Vector2 corner0 = GetTrapezoidPosition(area.X0, area.Y0);
    const Vector2 corner1 = GetTrapezoidPosition(area.X1, area.Y1);
    const Vector2 corner2 = GetTrapezoidPosition(area.X2, area.Y2);
    const Vector2 corner3 = GetTrapezoidPosition(area.X3, area.Y3);
    const Vector2 center = GetTrapezoidPosition(area.CenterX, area.CenterY);
    return {corner0.X, corner0.Y, corner1.X, corner1.Y, corner2.X, corner2.Y, corner3.X, corner3.Y, center.X, center.Y};
}

Vector2 TrapezoidField::GetPlayerOffset(Vector2 pointer) const {
    const Vector2 point = Rect().ToLocal(pointer);
    // Y is clamped before x is solved, so a pointer beyond the far edge is measured against the
    // far edge's own width and not a narrower row.
    const float offsetY = std::clamp(GetNormalizedYOffset(point), 0.0f, 1.0f);
    return {std::clamp(GetNormalizedXOffset(point.X, offsetY), 0.0f, 1.0f), offsetY};
}

Vector2 TrapezoidField::ClampPosition(Vector2 pointer) const {
    const Vector2 offset = GetPlayerOffset(pointer);
    // Y has no lower limit here, so a token pulled below the near edge follows the pointer down,
    // while its x is held to the near edge's width because the offset was clamped to 0.
    const float y = std::min(Rect().ToLocal(pointer).Y, FieldHeight());
    return Rect().ToWorld({GetTrapezoidXPosition(offset.X, offset.Y), y});
}

PlayerPosition TrapezoidField::GetClosestPlayerPosition(Vector2 pointer) const {
    const Vector2 point = Rect().ToLocal(pointer);
    PlayerPosition closest = PlayerPosition::None;
    if (point.Y < 0)
        return closest;
    float shortest = std::numeric_limits<float>::infinity();
    for (const auto& [position, area] : FormationMap::NormalizedFieldAreas()) {
        // Distances are taken between drawn points, so nearness is what the user sees and not
        // nearness in offsets. On a tie the area met first is kept.
        const float distance = (GetTrapezoidPosition(area.CenterX, area.CenterY) - point).Length();
        if (position != PlayerPosition::GK && distance < shortest) {
            closest = position;
            shortest = distance;
        }
    }
    return closest;
}

void HighlightableTrapezoidField::OnCreate() {
    // Without a highlight this passes `None`, which relies on `None` lying outside the range that
    // `DrawArea` accepts.
    Keep(Resized.Subscribe([this] { DrawArea(_drawnPosition.value_or(PlayerPosition::None)); }));
}

void HighlightableTrapezoidField::RemoveFieldDraw() {
    _highlight->Clear();
    _drawnPosition.reset();
}

void HighlightableTrapezoidField::DrawArea(PlayerPosition playerPosition) {
    if (playerPosition < PlayerPosition::GK || playerPosition > PlayerPosition::LW)
        return;
    const auto area = CreateTrapezoidFieldArea(FormationMap::NormalizedFieldAreas().at(playerPosition));
    const auto inset = [&area](float by) {
        return Outline{{area.X0 + by, area.Y0 + by},
                       {area.X1 + by, area.Y1 - by},
                       {area.X2 - by, area.Y2 - by},
                       {area.X3 - by, area.Y3 + by},
                       {area.X0 + by, area.Y0 + by}};
    };
    // This also resets `_drawnPosition`, so the new position has to be stored after it, or a
    // resize would not redraw the area.
    RemoveFieldDraw();
    _drawnPosition = playerPosition;
    _highlight->Polygon(inset(_borderWidth), _fillColor);
    // With a border of 5 the path lies 2.5 inside the area, so a stroke centred on it covers 0 to
    // 5 and ends where the fill begins.
    _highlight->Line(inset(*_borderWidth / 2), _outlineColor, _borderWidth);
}

void UILine::ShowLine(Vector2 start, Vector2 end) const {
    // The line is placed before it is switched on, so it does not appear at its previous spot.
    UpdateLine(start, end);
    _lineObject->SetActive(true);
}

void UILine::UpdateLine(Vector2 start, Vector2 end) const {
    const Vector2 from = Rect().ToLocal(end);
    const Vector2 span = Rect().ToLocal(start) - from;
    // One item is stretched to the distance, turned, and put at the midpoint, so it has to be
    // positioned by its centre. From an end at (0, 0) to a start at (30, 40) it is 50 long, turned
    // about 53 degrees, and centred on (15, 20).
    _lineObject->SetWidth(span.Length());
    _lineObject->SetRotation(std::atan2(span.Y, span.X) * 180 / std::numbers::pi_v<float>);
    _lineObject->SetLocalPosition(from + span / 2);
}

} // namespace VEXO::Game::UI
