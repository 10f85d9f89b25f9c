#include "Core/UI/Popup.h"
#include "Engine/Base/Strings.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/TransferMarketSalePopups.h"

#include <algorithm>

namespace VEXO::Game::UI {

namespace {

constexpr char Separator = ',';

const CurrencyFormatConfig& Format() {
    return Core::ServiceLocator::Get<Localization>().GetCurrencyFormatConfig();
}

int CountSeparators(const std::string& text) {
    return static_cast<int>(std::ranges::count(text, Separator));
}

} // namespace

/// Types a price between two limits. Only the three leading digits are typed; the lower ones stand fixed beside the
/// field.
class TransferMarketPriceInputDisplay final : public Core::UI::PopupOf<TransferMarketPriceInputPopupConfig> {
    void Start() override {
        const Ref<Config> config = GetConfig();
        if (!config) {
            Loggers::DefaultLogger.LogError("The price input opened without its limits.");
            return;
        }
        const auto split = TransferMarketHandler::MoneyIntoBpInputData(config->CurrentPrice, Format());
        _unitDisplay->SetText(split.Unit);
        _priceInput->SetTextWithoutNotify(split.Editable);
        _previousNumberOfSeparators = CountSeparators(split.Editable);
        OnValueChanged();
        _priceInput->OnValueChanged([this](const std::string&) { OnValueChanged(); });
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

    Node Editor() const { return _priceInput->Get("editor").ToNode(); }
    int Caret() const { return Editor().Get("cursorPosition").As<int>(); }
    void SetCaret(int position) const { Editor().Set("cursorPosition", position); }
    void MoveCaretToEnd() const { SetCaret(static_cast<int>(_priceInput->GetText().size())); }

    /// The typed digits and the fixed ones, as one amount.
    std::optional<BigInteger> Total() const {
        std::string digits = _priceInput->GetText() + _unitDisplay->GetText();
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
        _priceInput->SetTextWithoutNotify(editable);
        const int separators = CountSeparators(editable);
        int caret = std::min(Caret(), static_cast<int>(editable.size()));
        if (separators > _previousNumberOfSeparators)
            caret += separators - _previousNumberOfSeparators;
        _previousNumberOfSeparators = separators;
        if (!editable.empty() && caret > 0 && caret <= static_cast<int>(editable.size()) &&
            editable[static_cast<std::size_t>(caret - 1)] == Separator)
            --caret;
        SetCaret(std::min(caret, static_cast<int>(editable.size())));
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
    int _previousNumberOfSeparators = 0;
    bool _isFlashing = false;
};
VEXO_COMPONENT(TransferMarketPriceInputDisplay)
VEXO_SCREEN_OF(TransferMarketPriceInputPopup, true, "TransferMarketPriceInputPopup")

} // namespace VEXO::Game::UI
