#include "Game/Navigation/CouponPopups.h"
#include "Core/UI/Popup.h"
#include "Engine/Base/Strings.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Coupon/CouponState.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Game::UI {
namespace {

/// A field for the code, and the reason the last code was refused.
class CouponPopup final : public Core::UI::PopupOf<CouponPopupConfig> {
    void Start() override {
        _couponInput->OnFocus([this] { OnCouponInputSelected(); });
        // An empty field has nothing to redeem, and its button says so until a code is typed.
        _couponInput->OnValueChanged([this](const std::string& pin) { _confirmButton->SetInteractable(!pin.empty()); });
        _confirmButton->SetInteractable(!_couponInput->GetText().empty());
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

/// What a coupon gave: a product, or an item where only the goods in the inbox tell of it.
struct CouponGrant {
    CdnSpriteTask Icon;
    std::string Name;
    std::int64_t Count = 0;
};

/// One granted product: its icon, name and count.
class CouponResultScrollItem final : public Component, public IScrollItem {
public:
    void SetData(int index, const CouponGrant& grant) {
        Index = index;
        _image->SetSpriteAsync(grant.Icon).Forget();
        _itemName->SetText(grant.Name);
        _itemCount->SetKey("$ITEM_COUNT", {grant.Count});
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
        if (GetState<CouponState>().FoundGifts) {
            OnDataUpdate();
            return;
        }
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
        const auto& state = GetState<CouponState>();
        std::vector<CouponGrant> items;
        if (state.FoundGifts) {
            for (const auto& [code, count] : *state.FoundGifts)
                if (const auto row = GetState<StaticDataState>().FindItemRow(code))
                    items.push_back({CdnManager::GetItemSmallIcon(code, row->Icon), row->Name, count});
        } else if (const auto& result = state.UseCouponResult) {
            for (const auto& [id, product] : GetState<ShopState>().CachedShopProductInfos)
                if (const auto granted = result->Products.find(std::to_string(id)); granted != result->Products.end())
                    items.push_back(
                        {CdnManager::GetItemProductSmallIcon(product->Icon), product->Productname, granted->second});
        } else {
            return;
        }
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
        entry->SetData(index, _items[index]);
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
    std::vector<CouponGrant> _items;
};
VEXO_SCREEN(CouponResultPopup)

} // namespace

} // namespace VEXO::Game::UI
