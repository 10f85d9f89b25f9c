/*
 * Splits an amount into an editable part and a fixed part, lets the user edit the first, and
 * closes with the joined amount if it lies within the limits. Start fills both parts, and each
 * edit then runs through OnValueChanged, which regroups the digits, puts the caret back and
 * switches the warning. Leaving goes through TryClose, whose handlers for the close button and the
 * end of editing are attached once the opening animation has finished.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/TransferMarketSalePopups.h"
#include "Game/UI/CommonComponents/TextInputs.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

constexpr char Separator = ',';

const CurrencyFormatConfig& Format() {
    return Core::ServiceLocator::Get<Localization>().GetCurrencyFormatConfig();
}

} // namespace

/// Types a price between two limits. Only the three leading digits are typed; the lower ones stand fixed beside the
/// field.
class TransferMarketPriceInputDisplay final : public Core::UI::PopupOf<TransferMarketPriceInputPopupConfig> {
    void Start() override {
        const Ref<Config> config = GetConfig();
        // Without limits the change handler is not attached, since OnValueChanged reads them
        // unchecked; TryClose then finds no total and closes without a price.
        if (!config) {
            Loggers::DefaultLogger.LogError("The price input opened without its limits.");
            return;
        }
        const auto split = TransferMarketHandler::MoneyIntoBpInputData(config->CurrentPrice, Format());
        _unitDisplay->SetText(split.Unit);
        _priceInput->SetTextWithoutNotify(split.Editable);
        _caret.Reset(split.Editable);
        OnValueChanged();
        _priceInput->OnValueChanged([this](const std::string&) { OnValueChanged(); });
        // The fixed part uses up some of the limit: with a limit of 26 and 8 fixed characters, 18
        // can be typed, and at least 1 is left.
        _priceInput->SetCharacterLimit(std::max(1, *_characterLimit - static_cast<int>(split.Unit.size())));
        MoveCaretToEnd();
    }

    void OnOpenAnimationFinished() override {
        _closeButton->SetOnClick([this] { TryClose(true); });
        _priceInput->OnEndEdit([this](const std::string&) { TryClose(false); });
        _priceInput->Focus();
        FocusAtEnd().Forget();
    }

    void OnAndroidBackButton() override { TryClose(false); }

    Task<> FocusAtEnd() {
        co_await NextFrame();
        MoveCaretToEnd();
    }

    void MoveCaretToEnd() const { SetCaret(*_priceInput, static_cast<int>(_priceInput->GetText().size())); }

    /// The typed digits and the fixed ones, as one amount.
    std::optional<BigInteger> Total() const {
        std::string digits = _priceInput->GetText() + _unitDisplay->GetText();
        // Typing leaves separators in the wrong places, so they are dropped before parsing:
        // "1,2345" and ",000" give 12345000.
        std::erase(digits, Separator);
        return BigInteger::TryParse(digits);
    }

    void OnValueChanged() {
        const auto total = Total();
        if (!total)
            return;
        const std::string unit = _unitDisplay->GetText();
        // A total shorter than the fixed digits leaves nothing to edit, rather than a text cut at a negative length.
        const std::string editable = total->IsZero()
                                         ? std::string()
                                         : TransferMarketHandler::MoneyIntoBpEditableInputData(*total, unit, Format());
        // The caret is read before the text is replaced, then moved to match the regrouped text.
        // Setting the text without notifying keeps this handler from calling itself.
        const int typedCaret = CaretOf(*_priceInput);
        _priceInput->SetTextWithoutNotify(editable);
        SetCaret(*_priceInput, _caret.Place(typedCaret, editable));
        const Ref<Config> config = GetConfig();
        _warning->SetActive(*total < config->MinPrice || *total > config->MaxPrice);
    }

    void TryClose(bool force) {
        const Ref<Config> config = GetConfig();
        const auto total = config ? Total() : std::nullopt;
        if (!total) {
            Close({});
            return;
        }
        // Both limits are included, and this test comes before force, so the close button also
        // submits a valid price. With limits 1000 and 2000, a total of 2001 closes without a price
        // when forced, and otherwise keeps the popup open and flashes.
        if (*total >= config->MinPrice && *total <= config->MaxPrice) {
            Close({.Price = *total});
            return;
        }
        if (force) {
            Close({});
            return;
        }
        _priceInput->Focus();
        Flash();
    }

    void Flash() {
        // A flash still running is not restarted, and the animation is optional.
        if (_isFlashing || !*_warningFlashingAnimation)
            return;
        _isFlashing = true;
        _warningFlashingAnimation->Play([this] { _isFlashing = false; });
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<InputField> _priceInput{this, "priceInput"};
    Bound<Text> _unitDisplay{this, "unitDisplay"};
    Bound<Node> _warning{this, "warning"};
    Bound<Sequence> _warningFlashingAnimation{this, "warningFlashingAnimation", IfPresent};
    Bound<int> _characterLimit{this, "characterLimit", 26};
    GroupedNumberCaret _caret{Separator};
    bool _isFlashing = false;
};
VEXO_COMPONENT(TransferMarketPriceInputDisplay)
VEXO_SCREEN_OF(TransferMarketPriceInputPopup, true, "TransferMarketPriceInputPopup")

} // namespace VEXO::Game::UI
