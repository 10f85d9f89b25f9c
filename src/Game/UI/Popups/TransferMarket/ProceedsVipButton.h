#pragma once

#include "Engine/Scene/Widgets.h"

namespace VEXO::Game::UI {

/// The VIP button of the popups that hand over a sale's proceeds: shown where the account may buy the top VIP, leading
/// to the shop's VIP tab, and offering a renewal where a sale's fee already carries a VIP discount.
void ShowProceedsVipButton(const Button& button, bool hasVipDiscount);

} // namespace VEXO::Game::UI
