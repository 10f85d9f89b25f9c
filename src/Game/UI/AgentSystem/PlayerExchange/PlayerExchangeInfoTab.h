#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

/// The exchange category's page of the request list: its picture and texts, and the ways into the exchange.
class PlayerExchangeInfoTab final : public Core::UI::ComponentEx {
public:
    void Setup(const AgentCategoryExpanded& category) const;

private:
    /// Asks for the offers once.
    void Start() override;

    Bound<Button> _exchangeListButton{this, "exchangeListButton"};
    Bound<Button> _proceedButton{this, "proceedButton"};
    Bound<CdnImage> _backgroundImage{this, "backgroundImage"};
    Bound<LocalizedText> _titleText{this, "titleText"};
    Bound<LocalizedText> _descriptionText{this, "descriptionText"};
};

} // namespace VEXO::Game::UI
