#include "Game/Navigation/CouponPopups.h"
#include "Core/UI/Popup.h"
#include "Engine/Base/Strings.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Coupon/CouponState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {
namespace {

/// A field for the code, and the reason the last code was refused.
class CouponPopup final : public Core::UI::PopupOf<CouponPopupConfig> {
    void Start() override {
        _couponInput->OnFocus([this] { OnCouponInputSelected(); });
        _confirmButton->OnClick([this] { OnConfirmButtonClicked(); });
        _closeButton->OnClick([this] { OnCloseButtonClicked(); });
        Subscribe<CouponState>(&CouponPopup::OnDataUpdate);
    }

    void OnAndroidBackButton() override { OnCloseButtonClicked(); }
    void OnCloseButtonClicked() { Close(); }
    void OnCouponInputSelected() { Dispatch(CouponInputSelectedAction{}); }

    /// The code goes as typed; the popup stays until a redeemed code's list replaces it.
    void OnConfirmButtonClicked() {
        const std::string pin = _couponInput->GetText();
        if (!pin.empty())
            Dispatch(CouponUseRequestAction{pin});
    }

    void OnDataUpdate() { UpdatePlaceHolder(GetState<CouponState>().ErrorMessage); }

    void UpdatePlaceHolder(const std::string& message) {
        _errorMessage->GetNode().SetActive(!message.empty());
        if (!message.empty())
            _errorMessage->SetText(message);
    }

    Bound<InputField> _couponInput{this, "couponInput"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<LocalizedText> _errorMessage{this, "errorMessage"};
};
VEXO_SCREEN(CouponPopup)

/// One granted product: its icon, name and count.
class CouponResultScrollItem final : public Component, public IScrollItem {
public:
    void SetData(int index, const Server::ShopProduct& product, std::int64_t count) {
        Index = index;
        _image->SetSpriteAsync(CdnManager::GetItemProductSmallIcon(product.Icon)).Forget();
        _itemName->SetText(product.Productname);
        _itemCount->SetKey("$ITEM_COUNT", {count});
    }

private:
    Bound<CdnImage> _image{this, "image"};
    Bound<LocalizedText> _itemName{this, "itemName"};
    Bound<LocalizedText> _itemCount{this, "itemCount"};
};
VEXO_COMPONENT(CouponResultScrollItem)

/// What the redeemed coupon gave, as soon as the shop has told the products' names.
class CouponResultPopup final : public Core::UI::PopupOf<CouponResultPopupConfig> {
    static constexpr TimeSpan scrollItemsAnimationDelay = 30_ms;

    void Start() override {
        _closeButton->OnClick([] { Close(); });
        _confirmButton->OnClick([] { Close(); });
        _inboxButton->OnClick([] { OnInboxButtonClick(); });
        Subscribe<ShopState>(&CouponResultPopup::OnDataUpdate);
        std::vector<std::int64_t> productIds;
        if (const auto& result = GetState<CouponState>().UseCouponResult)
            for (const auto& [id, count] : result->Products)
                if (const auto parsed = Strings::TryParseInt64(id))
                    productIds.push_back(*parsed);
        Dispatch(CouponResultItemInfoRequestAction{std::move(productIds)});
    }

    void OnAndroidBackButton() override { Close(); }

    static void OnInboxButtonClick() {
        Close();
        Dispatch(CouponResultPopupInboxButtonClickedAction{});
    }

    /// Rebuilds the list from the shop's cache, where it was scrolled to, with the entries that it had.
    void OnDataUpdate() {
        const auto& result = GetState<CouponState>().UseCouponResult;
        if (!result)
            return;
        std::vector<std::pair<Ref<Server::ShopProduct>, std::int64_t>> items;
        for (const auto& [id, product] : GetState<ShopState>().CachedShopProductInfos)
            if (const auto granted = result->Products.find(std::to_string(id)); granted != result->Products.end())
                items.emplace_back(product, granted->second);
        _emptyState->SetActive(items.empty() && _items.empty());
        if (items.empty())
            return;
        float position = 0;
        if (_scroll->IsInitialized()) {
            position = _scroll->GetPosition();
            _scroll->CleanUp();
        }
        _items = std::move(items);
        _scroll->Initialize([this](int index) { return CreateItem(index); },
                            [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); },
                            std::vector<float>(_items.size(), *_itemSize));
        _scroll->SetPosition(position);
        _scroll->HideItemsAndShowSequentially(scrollItemsAnimationDelay);
    }

    BaseAdaptiveScroll::Item CreateItem(int index) {
        if (index < 0 || index >= std::ssize(_items))
            return {};
        const Handle<CouponResultScrollItem> entry = _itemsPool.Get();
        const auto& [product, count] = _items[index];
        entry->SetData(index, *product, count);
        return entry;
    }

    /// An entry past the end of a list that has shrunk stays out of the pool.
    void ReleaseItem(const BaseAdaptiveScroll::Item& item) {
        if (const auto entry = item.As<CouponResultScrollItem>(); entry && entry->Index < std::ssize(_items))
            _itemsPool.Release(entry);
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Button> _inboxButton{this, "inboxButton"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<float> _itemSize{this, "itemSize"};
    Bound<Node> _emptyState{this, "emptyState"};
    ComponentPool<CouponResultScrollItem> _itemsPool{this};
    std::vector<std::pair<Ref<Server::ShopProduct>, std::int64_t>> _items;
};
VEXO_SCREEN(CouponResultPopup)

} // namespace

} // namespace VEXO::Game::UI
