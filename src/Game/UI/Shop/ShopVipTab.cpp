/*
 * Lists the VIP grades on sale and shows the benefit rates of the highest grade. The list follows
 * the shop store and the rates follow the VIP derivative state, so either can refresh without the
 * other. A tapped row is looked up by index in the stored product list and dispatched as a
 * selection.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Slice.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/UI/Shop/ShopItems.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {

/// The VIP tab: the benefits of the highest grade above a row for each grade on sale.
class VipTab final : public Core::UI::Slice {
    void Start() override {
        Subscribe<StaticDataState>([this] { GetNode().Set("hasProbabilityLink", !ShopOddsLink().empty()); },
                                   StaticDataState::DataGroupContentsProbLink);
        Subscribe<ShopState>(&VipTab::OnShopUpdate, ShopState::ShopProductTabsDataGroup);
        Subscribe<VipSystemDerivativeState>(&VipTab::OnVipStoreUpdated);
    }

    void OnOpenAnimationFinished() override {
        Slice::OnOpenAnimationFinished();
        // Taken from the store, since `_shopProducts` stays empty until the tab's data have
        // loaded.
        Dispatch(ShopVipProductsTabOpenedAction{ShopHandler::ProductIds(GetState<ShopState>().VipProducts)});
    }

    void Clear() override {
        if (_list->IsInitialized())
            _list->CleanUp();
        Slice::Clear();
    }

    // Read at the moment of the tap: a source set by whoever opened the shop for a VIP purchase
    // replaces the plain `Vip` one.
    CashShopSource Source() const { return GetState<ShopState>().CustomVipBuySource.value_or(CashShopSource::Vip); }

    void OnShopUpdate() {
        const auto& shop = GetState<ShopState>();
        if (!shop.IsTabDataLoaded(ShopScreenTab::VipTab)) {
            // A return to loading lets the entrance play again once the data are back.
            _reveal.Wait();
            _list->ShowLoading();
            return;
        }
        // Stored before the rows are filled, because the callback below and later taps both index
        // this member.
        _shopProducts = shop.VipProducts;
        _list->Show<ShopVipItem>(static_cast<int>(_shopProducts.size()), [this](ShopVipItem& row, int index) {
            row.SetData({index, _shopProducts.at(index), [this](int at) { OnItemClicked(at); }});
        });
        _reveal.Shown(**_list, !_shopProducts.empty());
    }

    void OnItemClicked(int index) const {
        if (index < 0 || index >= static_cast<int>(_shopProducts.size()))
            return;
        Dispatch(ShopProductSelectedAction{{_shopProducts[index]}, Source(), false});
    }

    /// The rates of the highest grade, in whole percent where they are whole.
    void OnVipStoreUpdated() const {
        const auto& benefits = GetState<StaticDataState>().VipBenefits.Get();
        // The benefits table is keyed by the level as text, so level 5 is looked up as "5".
        const std::string top = std::to_string(GetState<VipSystemDerivativeState>().MaxVipLevel);
        // Null both when the table is absent and when it has no row for this level.
        const auto* row = benefits ? benefits->TryGet(top) : nullptr;
        if (!row) {
            Core::Loggers::DefaultLogger.LogError("Vip System Derivative Store is out of sync with static data, this "
                                                  "can only be explained by logic error aborting.");
            return;
        }
        // Titles and texts are paired by position, and the shorter list sets the end: four ids
        // with three texts fill three.
        for (std::size_t index = 0; index < _benefitTitleToId->size() && index < _benefitAmountTexts->size(); ++index) {
            // Rates are stored as fractions. Fifteen significant digits hide binary rounding: 0.07
            // * 100 is slightly above 7 but prints as "7", while 0.125 prints as "12.5". A benefit
            // that the row lacks leaves its text untouched.
            if (const double* value = (*row)->Benefits.TryGet((*_benefitTitleToId)[index]))
                (*_benefitAmountTexts)[index]->SetKey("$M_VIP_CASHSHOP_BANNER_TEXT04",
                                                      {fmt::format("{:.15g}", *value * 100)});
        }
    }

    Bound<GridAdaptiveScroll> _list{this, "grid"};
    Bound<std::vector<std::string>> _benefitTitleToId{this, "benefitTitleToId"};
    Bound<std::vector<Handle<LocalizedText>>> _benefitAmountTexts{this, "benefitAmountTexts"};
    ShopProductList _shopProducts;
    ShopTabReveal _reveal;
};

VEXO_COMPONENT(VipTab)
VEXO_SCREEN_OF(ShopVipTabScreen, false, "ShopVipTab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")

} // namespace VEXO::Game::UI
