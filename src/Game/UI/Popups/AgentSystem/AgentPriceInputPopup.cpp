/*
 * Lets the user type a price and closes with the resulting total. Start fills the field from the
 * config, and once the opening animation is over the field takes the focus and reports the end of
 * an edit. The buttons, the back key and the end of an edit all run through Finish, so there is no
 * answer that means "cancelled".
 */
#include "Core/UI/Popup.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/UI/Popups/AgentSystem/AgentPriceInputDisplay.h"

namespace VEXO::Game::UI {

/// The highest price per player of a bulk purchase. Every way out answers with the price that the field spells.
class AgentPriceInputPopup final : public Core::UI::PopupOf<AgentPriceInputPopupConfig> {
    void Start() override {
        if (!GetConfig())
            return Loggers::DefaultLogger.LogError("AgentPriceInputPopup opened without config! Use PopupManager "
                                                   "service instead of navigating to this popup directly");
        _priceInputDisplay->SetPreInputPrice(GetConfig()->Price, *_basePrice);
        _closeButton->SetOnClick([this] { Finish(); });
        _confirmButton->SetOnClick([this] { Finish(); });
    }

    void OnOpenAnimationFinished() override {
        _priceInputDisplay->SetOnEndEdit([this](const std::string&) { Finish(); });
        _priceInputDisplay->SelectAndActivateInputField();
    }

    void OnAndroidBackButton() override { Finish(); }

    void Finish() {
        // One tap on a button can also end the edit, which calls Finish twice; the flag is there
        // to let a single Close through.
        if (!BeginClosing(_isClosing))
            return;
        Close({.Price = _priceInputDisplay->CurrentTotalPrice()});
    }

    Bound<AgentPriceInputDisplay> _priceInputDisplay{this, "priceInputDisplay"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<std::string> _basePrice{this, "basePrice", std::string("00,000,000")};
    bool _isClosing = false;
};
VEXO_SCREEN(AgentPriceInputPopup)

} // namespace VEXO::Game::UI
