/*
 * Lays an open dropdown out over its surroundings. Enabling it moves the close button out to the
 * enclosing slice, or to the canvas where there is none, rebuilds the body's layout and then
 * places it. Each late update places it again, so the list follows an anchor that moves. Disabling
 * brings the button home.
 */
#include "Game/UI/CommonComponents/Dropdowns.h"

#include "Core/UI/Slice.h"
#include "Engine/Scene/Stage.h"

namespace VEXO::Game::UI {
namespace {

constexpr int DropdownSortingOrder = 998;
constexpr float GapToAnchor = 12;
constexpr float GapToEdge = 24;

} // namespace

VEXO_COMPONENT(DropdownButton)
VEXO_COMPONENT(DropdownOption)
VEXO_COMPONENT(Dropdown)

void Dropdown::OnCreate() {
    _closeButton->OnClick([this] { OnClosed.Invoke(); });
    _closeButton->SetSortingOrder(DropdownSortingOrder);
}

void Dropdown::OnEnable() {
    // Out of its own place, no list around it clips it and no later sibling covers it.
    const auto slice = GetNode().GetComponentInParent<Core::UI::Slice>();
    _closeButton->SetParent(slice ? slice->GetNode() : Node::Canvas());
    _body->RebuildLayout();
    PlaceBody();
}

void Dropdown::OnDisable() {
    if (_closeButton && GetNode())
        _closeButton->SetParent(GetNode());
}

void Dropdown::PlaceBody() const {
    const Bounds anchor = _anchor->WorldBounds();
    const Bounds screen = Stage::SafeArea();
    const float roomBelow = anchor.Min.Y - screen.Min.Y - GapToAnchor - GapToEdge;
    const float roomAbove = screen.Max.Y - anchor.Max.Y - GapToAnchor - GapToEdge;
    // World Y grows upward. A body of 500 with 300 below and 600 above opens upward; with 300
    // below and 200 above it stays below, and `room` is 300.
    const bool opensUpward = _body->PreferredSize().Y > roomBelow && roomAbove > roomBelow;
    _body->Set("room", opensUpward ? roomAbove : roomBelow);

    const bool fitsToTheRight = anchor.Min.X + _body->Width() <= screen.Max.X - GapToEdge;
    const float left = fitsToTheRight ? anchor.Min.X : std::max(anchor.Max.X - _body->Width(), GapToEdge);
    const float top = opensUpward ? anchor.Max.Y + GapToAnchor + _body->Height() : anchor.Min.Y - GapToAnchor;
    _body->SetWorldPosition({left, top});
}

} // namespace VEXO::Game::UI
