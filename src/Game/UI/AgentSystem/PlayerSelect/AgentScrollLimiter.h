#pragma once

#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {

/// Pull-to-refresh for a buy list: a pull past the loader, once let go, holds the list at the loader, asks for a new
/// search once, and lets go when the player-select state reports the new cards.
class AgentScrollLimiter final : public Core::UI::ComponentEx {
public:
    std::function<void()> OnScrollStopped;

private:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override { OnScrollStopped = {}; }
    void OnStateChanged();

    /// The list that the host names.
    Bound<AdaptiveScroll> _scrollView{this, "scrollView", IfPresent};
    Bound<Node> _loaderRect{this, "loaderRect"};
    /// How far the top of the list has to be pulled down.
    Bound<float> _loaderHeight{this, "loaderHeight", 120.0F};
    float _loaderBottomY = 0;
    bool _wasDragging = false;
    bool _shouldStop = false;
    bool _shouldStart = false;
};

} // namespace VEXO::Game::UI
