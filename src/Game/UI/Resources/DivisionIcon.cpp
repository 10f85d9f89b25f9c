/*
 * Builds a division's icon from one shared template, gives it its emblem, and lets the loop follow
 * the intro.
 */
#include "Game/UI/Resources/DivisionIcon.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(DivisionIcon)

void DivisionIcon::TriggerIntro() {
    _intro->Play([this] { TriggerLoop(); });
}

Handle<DivisionIcon> DivisionIconTemplate::Instantiate(const Node& container) const {
    const auto icon = Template::Load("DivisionIcon").Instantiate<DivisionIcon>(container);
    icon->SetEmblem(Emblem);
    return icon;
}

} // namespace VEXO::Game::UI
