#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

#include <utility>

namespace VEXO::Game::UI {

/// The shop's odds page, from the static table of odds links; empty when there is none.
std::string ShopOddsLink();

/// The currency packs to list, in their order: all but those marked `isgooglepoint`.
ShopProductList CurrencyPacksToList(ShopProductList products);

/// A product's description; without one, the key that names it.
std::string DescriptionOf(const Server::ShopProduct& product);
/// A product's currency and price, hidden for a product that has no currency.
void ShowPrice(CurrencyIcon& icon, CurrencyValueDisplay& price, const Server::ShopProduct& product);

/// A product's time, per-user and server-wide limit lines, with a live countdown.
class ShopProductLimitsDisplay final : public Core::UI::ComponentEx {
public:
    void SetProduct(Ref<Server::ShopProduct> product, bool isVip);
    /// Sold out, or past its window.
    bool AreLimitsExceeded() const;

private:
    void Start() override;
    void OnSyncTimeUpdate();
    void OnShopUpdated();

    Bound<Node> _timeLimit{this, "timeLimit"};
    Bound<LocalizedText> _timeLimitText{this, "timeLimitText"};
    Bound<Node> _accountCountLimit{this, "accountCountLimit"};
    Bound<LocalizedText> _accountCountLimitText{this, "accountCountLimitText"};
    Bound<Node> _serverCountLimit{this, "serverCountLimit"};
    Bound<LocalizedText> _serverCountLimitText{this, "serverCountLimitText"};

    Ref<Server::ShopProduct> _shopProduct;
    Ref<Server::ShopPurchaseInfo> _purchaseInfo;
    bool _hasTimeLimit = false;
    bool _isSoldOut = false;
    bool _isVip = false;
    TimeSpan _remainingTime;
};

/// Loads a product's own picture, or else its first item's once that item's row is there. Each product replaces the
/// watch of the one before, so that a reused view never shows an earlier product's art.
class ShopProductIcon {
public:
    void Show(const StaticDataState::Store& staticData, CdnImage& icon, const Server::ShopProduct& product);

private:
    Subscription _watch;
};

/// A product's cell in the grid tabs and in the charge popup: art, name, price and limits.
class ShopDefaultScrollItem final : public Core::UI::ComponentEx, public IScrollItem {
public:
    void SetData(int index, const Ref<Server::ShopProduct>& product, std::function<void(int)> onClicked,
                 bool isDarkTheme);
    /// A grid's cells keep room for the lines of limits only where one of its products has limits.
    static void ReserveRoomForLimits(const GridAdaptiveScroll& grid, const ShopProductList& products);

private:
    void OnCreate() override;
    void OnRelease() override;
    void ShowPrice(const Server::ShopProduct& product);

    Bound<LocalizedText> _name{this, "productName"};
    Bound<CurrencyValueDisplay> _price{this, "price"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<CdnImage> _icon{this, "icon"};
    Bound<ShopProductLimitsDisplay> _limitsDisplay{this, "limitsDisplay"};
    std::function<void(int)> _onClicked;
    ShopProductIcon _productIcon;
};

/// A product with its extra lines: the server-wide limit, the time left and the purchases left, or that it cannot be
/// bought; a sold-out product is covered.
class ShopItemWithExtraInfo : public Core::UI::ComponentEx, public IScrollItem {
protected:
    void UpdateProductIcon(const Server::ShopProduct& product);
    /// Call after showing or hiding the sold-out cover.
    void SetupGetExtraInfo(const Server::ShopProduct& product, const ShopHandler::ItemRemainInfo& serverInfo,
                           bool isAvailable, int limitLeft) const;

    Bound<Node> _soldOutOverlay{this, "soldOutOverlay"};
    Bound<CdnImage> _icon{this, "icon"};
    Bound<std::vector<Handle<LocalizedText>>> _extraInfoDisplays{this, "extraInfoDisplays"};
    ShopProductIcon _productIcon;
};

/// The one-by-one entrance of a shop tab's products. It plays when the tab's data have loaded, on each opening of the
/// tab; a later list while the tab stays shown, such as a catalogue update or new counters, replaces the products
/// where the list stands scrolled without playing it again.
class ShopTabReveal {
public:
    static constexpr TimeSpan DelayBetweenItems = TimeSpan::FromMilliseconds(30);

    void Wait() { _isDisplaying = false; }
    void Shown(BaseAdaptiveScroll& scroll, bool hasProducts, TimeSpan delayBetweenItems = DelayBetweenItems) {
        if (!std::exchange(_isDisplaying, true) && hasProducts)
            scroll.HideItemsAndShowSequentially(delayBetweenItems);
    }

private:
    bool _isDisplaying = false;
};

/// What a row of a list tab shows and whom it tells of a tap.
struct BuyableItemData {
    int Index = 0;
    Ref<Server::ShopProduct> ProductData;
    std::function<void(int)> ItemClickedAction;
};

/// A VIP grade for sale on the VIP tab.
class ShopVipItem final : public ShopItemWithExtraInfo {
public:
    void SetData(const BuyableItemData& data);

private:
    void OnCreate() override;
    void OnRelease() override { _onClicked = {}; }

    Bound<LocalizedText> _name{this, "productName"};
    Bound<CurrencyValueDisplay> _price{this, "price"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<LocalizedText> _description{this, "description"};
    std::function<void(int)> _onClicked;
};

/// One of a product's contents: its name and count, or a text given whole.
class ShopProductItemInfo final : public Core::UI::ComponentEx {
public:
    void SetData(Ref<Server::ShopProductItem> item, const std::string& readyText = {});

private:
    Bound<LocalizedText> _text{this, "text"};
    Subscription _watch;
};

/// A quantity to choose.
class QuantityButton final : public Core::UI::ComponentEx {
public:
    void SetOnClick(std::function<void()> action) const { Button(GetNode()).SetOnClick(std::move(action)); }
    void SetText(const std::string& text) const { GetNode().Set("label", text); }
    void SetHighlights(bool isOn) const { GetNode().Set("highlighted", isOn); }
};

} // namespace VEXO::Game::UI
