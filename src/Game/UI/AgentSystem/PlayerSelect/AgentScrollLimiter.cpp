#include "Game/UI/AgentSystem/PlayerSelect/AgentScrollLimiter.h"

#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"

namespace VEXO::Game::UI {

void AgentScrollLimiter::Start() {
    // Offsets grow downwards from the list's top; a pull shows as a negative one.
    _loaderBottomY = -*_loaderHeight;
    _loaderRect->SetActive(false);
    Subscribe<AgentPlayerSelectPopupState>(&AgentScrollLimiter::OnStateChanged);
}

void AgentScrollLimiter::LateUpdate() {
    if (!*_scrollView)
        return;
    const ScrollRect& view = _scrollView->Viewport();
    const bool dragging = view.IsDragging();
    if (dragging && !_wasDragging) {
        _shouldStop = _shouldStart = false;
        _loaderRect->SetActive(true);
    } else if (!dragging && _wasDragging) {
        if (view.Offset() < _loaderBottomY)
            _shouldStop = true;
        else
            _loaderRect->SetActive(false);
    }
    _wasDragging = dragging;

    if (_shouldStop && view.Offset() >= _loaderBottomY) {
        view.SetOffset(_loaderBottomY);
        view.SetScrollingEnabled(false);
        _shouldStop = false;
        _shouldStart = true;
        if (OnScrollStopped)
            OnScrollStopped();
    } else if (_shouldStart) {
        view.SetOffset(_loaderBottomY);
    }
}

void AgentScrollLimiter::OnStateChanged() {
    if (!_shouldStart || !*_scrollView || !GetState<AgentPlayerSelectPopupState>().RefreshedPlayers)
        return;
    const ScrollRect& view = _scrollView->Viewport();
    view.SetScrollingEnabled(true);
    // Held above its top, the list would stay there, a gap over the new rows, until the next touch.
    view.ScrollToStart();
    _loaderRect->SetActive(false);
    _shouldStart = false;
}

VEXO_COMPONENT(AgentScrollLimiter)

} // namespace VEXO::Game::UI
