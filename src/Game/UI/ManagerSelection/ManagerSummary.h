#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// A manager at a glance: portrait, name, club, favourite formations and abilities.
class ManagerSummary final : public Core::UI::ComponentEx {
public:
    /// An id that the catalogue lacks shows a vacant post.
    void SetManager(std::int64_t managerId);
    /// The club's crest in its light picture (on a selected row) or its dark one.
    void SetLightCrest(bool light);

private:
    void ShowCrest() const;

    Bound<Text> _managerName{this, "managerName"};
    Bound<LocalizedText> _clubName{this, "clubName"};
    Bound<CdnImage> _managerImage{this, "managerImage"};
    Bound<CdnImage> _clubImage{this, "clubImage"};
    Bound<std::vector<Text>> _formationTexts{this, "formations"};
    Bound<std::vector<LocalizedText>> _abilityTexts{this, "abilities"};
    Bound<bool> _lightCrest{this, "lightCrest"};
    std::optional<std::int64_t> _managerId;
};

} // namespace VEXO::Game::UI
