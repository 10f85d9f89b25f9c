/*
 * Fills a card from one currency and one amount: the amount helps choose the picture and is also
 * written out as the value, beside the currency's large icon.
 */
#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Items/ItemsHandler.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"

namespace VEXO::Game::UI {

/// An amount of a currency, with the picture that fits its size.
class CurrencyItemResultCard final : public Core::UI::ComponentEx {
public:
    void SetData(CurrencyItemID currency, const BigInteger& total) {
        const auto icon = ItemsHandler::GetCurrencyIcon(currency, total, GetState<StaticDataState>(), true);
        // The load is not awaited, so the icon and the value below are set without waiting for the
        // picture.
        _currencyImage->SetSpriteAsync(CdnManager::GetItemInstantsIcon(icon)).Forget();
        _currencyIcon->SetCurrency(currency, CurrencyIconsRegistry::Size::Large);
        _currencyDisplay->SetValue(total);
    }

private:
    Bound<CdnImage> _currencyImage{this, "currencyImage"};
    Bound<CurrencyValueDisplay> _currencyDisplay{this, "currencyDisplay"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
};

} // namespace VEXO::Game::UI
