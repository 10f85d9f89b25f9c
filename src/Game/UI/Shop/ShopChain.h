#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Shop/ShopHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Shop/ShopItems.h"

namespace VEXO::Game::UI {

/// One step of a chain's strip: bought, current with its price, or locked, perhaps still hidden.
class ShopChainPackagesScrollItem final : public Core::UI::ComponentEx {
public:
    struct Data {
        std::int64_t ProductId = 0;
        bool IsHidden = false;
        std::int64_t Step = 0;
        std::int64_t ChainStep = 0;
        int MaxStep = 0;
        /// The chain has been completed as often as it may be: its last step stands as current with nothing to buy.
        bool IsChainOver = false;
    };

    void SetProduct(const Data& data);

private:
    void OnCreate() override;
    void Start() override;
    void UpdateIcon();
    void ShowHint() const;

    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _progressLabel{this, "progressLabel"};
    Bound<Node> _purchasedOverlay{this, "purchasedOverlay"};
    Bound<Node> _progressIconComplete{this, "progressIconComplete"};
    Bound<Node> _progressIconLock{this, "progressIconLock"};
    Bound<Node> _completeBg{this, "completeBg"};
    Bound<Node> _unlockBg{this, "unlockBg"};
    Bound<Node> _lockBg{this, "lockBg"};
    Bound<Node> _unknownBg{this, "unknownBg"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<CurrencyValueDisplay> _price{this, "price"};

    std::int64_t _productId = 0;
    Ref<Server::ShopProduct> _product;
    bool _isHidden = false;
    ShopProductIcon _productIcon;
};

/// The strip of a chain's steps, the current one at its left edge.
class ShopChainPackagesScroll final : public Core::UI::ComponentEx {
public:
    void SetChain(const Server::ShopProduct& chain);

private:
    void OnDestroy() override { _contentAwaitingTokenSource.Cancel(); }
    /// Waits for the strip's layout, then puts the current step at its left edge.
    Task<> ScrollToCurrentStep(std::int64_t chainStep, int length, CancellationToken token);

    Bound<ScrollRect> _scroll{this, "scroll"};
    Bound<Node> _packagesContainer{this, "packagesContainer"};
    CancellationSource _contentAwaitingTokenSource;
    ComponentPool<ShopChainPackagesScrollItem> _itemsPool{this, "stepTemplate", "packagesContainer"};
    std::vector<Handle<ShopChainPackagesScrollItem>> _itemObjects;
};

/// A chain's row on the chained-packages tab: its current step, progress and limit lines, and its strip.
class ShopChainItem final : public ShopItemWithExtraInfo {
public:
    void SetData(const BuyableItemData& data);

private:
    void OnCreate() override;
    void OnRelease() override;
    void Clear();

    Bound<LocalizedText> _chainName{this, "chainName"};
    Bound<LocalizedText> _name{this, "productName"};
    Bound<CurrencyValueDisplay> _price{this, "price"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
    Bound<LocalizedText> _progressLabel{this, "progressLabel"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<ShopChainPackagesScroll> _packages{this, "packages"};
    std::function<void(int)> _onClicked;
};

/// The current step's name, description, and the chain's time, count and server limits.
class ShopChainPopupDescription final : public Core::UI::ComponentEx {
public:
    void Setup(const Ref<Server::ShopProduct>& chain, const Server::ShopProduct& product);

private:
    Bound<LocalizedText> _name{this, "productName"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<LocalizedText> _countLimitText{this, "countLimitText"};
    Bound<LocalizedText> _timeLimitText{this, "timeLimitText"};
    Bound<LocalizedText> _serverLimitText{this, "serverLimitText"};
    Bound<Node> _timeCountLimitContainer{this, "timeCountLimitContainer"};
    Bound<Node> _serverLimitContainer{this, "serverLimitContainer"};
};

/// One content of the current step: its art, count and name.
class ShopChainPopupProductItem final : public Core::UI::ComponentEx {
public:
    void SetData(std::int64_t itemId, const Server::StaticITEM& row, std::int64_t count);

private:
    Bound<CdnImage> _icon{this, "icon"};
    Bound<LocalizedText> _amount{this, "amount"};
    Bound<LocalizedText> _name{this, "itemName"};
};

/// The contents of the current step, for those items whose rows have arrived.
class ShopChainPopupItemsContainer final : public Core::UI::ComponentEx {
public:
    void SetProduct(Ref<Server::ShopProduct> product);

private:
    void Start() override;
    void UpdateItems();

    ComponentPool<ShopChainPopupProductItem> _itemsPool{this, "rowTemplate", "itemsContainer"};
    std::vector<Handle<ShopChainPopupProductItem>> _itemObjects;
    Ref<Server::ShopProduct> _product;
};

} // namespace VEXO::Game::UI
