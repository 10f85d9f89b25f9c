#include "Core/UI/Popup.h"

#include "Engine/Scene/Pointer.h"

#include <algorithm>

namespace VEXO::Core::UI {

namespace {

constexpr float ClosingShare = 0.25f;

/// How far below where it was pressed the finger is, in the sheet's units.
float DownwardTravel(const PointerEvent& event) {
    return std::max(0.f, event.PressPosition.Y - event.Position.Y);
}

} // namespace

HalfPopupBase::HalfPopupBase() {
    WhenCreated([this] {
        _closeButton->OnClick([this] { ClosePopup(); });
        _closeArea->OnClick([this] { ClosePopup(); });
        if (!_sheet)
            return;
        _sheet->OnPointer(PointerEventType::DragBegin, [this](const PointerEvent&) { _settle.Kill(); });
        _sheet->OnPointer(PointerEventType::Drag, [this](const PointerEvent& event) { FollowDrag(event); });
        _sheet->OnPointer(PointerEventType::DragEnd, [this](const PointerEvent& event) { EndDrag(event); });
    });
}

void HalfPopupBase::FollowDrag(const PointerEvent& event) const {
    _sheet->Set("dragOffset", DownwardTravel(event));
}

void HalfPopupBase::EndDrag(const PointerEvent& event) {
    if (DownwardTravel(event) > _sheet->Rect().Height() * ClosingShare && _closeArea->IsInteractable()) {
        ClosePopup();
        // A sheet on its way out leaves from where the finger let it go; one that stays settles back.
        if (_entrance && _entrance->IsPlaying())
            return;
    }
    _settle = Tween::Property(*_sheet, "dragOffset", 0, 180_ms).SetEase(Ease::OutCubic);
}

} // namespace VEXO::Core::UI
