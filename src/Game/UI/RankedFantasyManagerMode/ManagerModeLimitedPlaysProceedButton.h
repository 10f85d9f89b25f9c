#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/DateTime.h"
#include "Game/Localization/LocalizedText.h"

namespace VEXO::Game::UI {

/// The dashboard's play button. It shows the plays that are left, and without any counts down to the next refill
/// until an update of the account brings plays. It stays disabled until the limit is known.
class ManagerModeLimitedPlaysProceedButton final : public Core::UI::ComponentEx {
public:
    Event<> OnClick;

private:
    void Start() override;
    void Refresh();
    void EnableButton(std::int64_t playsLeft, std::int64_t limit);
    Task<> UpdateResetTimeLabel(std::vector<std::int64_t> hours, std::int64_t limit, CancellationToken token);

    Bound<Button> _button{this, "button"};
    Bound<LocalizedText> _label{this, "label"};
    /// Present while the countdown runs.
    std::optional<CancellationSource> _countdown;
};

} // namespace VEXO::Game::UI
