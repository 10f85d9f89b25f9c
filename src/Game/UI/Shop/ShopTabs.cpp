/*
 * Draws the shop's grid tabs from the shop store and turns a tap on a cell into a product
 * selection. The shared base shows a spinner until its tab's data have loaded, then keeps the
 * product list and fills the cells from it, so that cells and taps use the same indexes. The
 * concrete tabs supply the list, while the template between them fixes the tab and the purchase
 * source at compile time. The items tab adds a dropdown whose choice goes out as an action; the
 * filtered list and the selected entry are read back from the store.
 */
#include "Core/UI/Slice.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Shop/ShopItems.h"

#include <algorithm>

namespace VEXO::Game::UI {
/// A tab of products in a grid. It shows nothing until the shop has loaded what its products need, and takes no taps
/// while a selection is being handled.
class ShopGridBasedTab : public Core::UI::Slice {
protected:
    virtual ShopProductList GetShopProducts() const = 0;
    virtual void DispatchOpeningAction(std::vector<std::int64_t> productIds) const = 0;
    virtual ShopScreenTab Tab() const = 0;
    virtual CashShopSource Source() const = 0;

    void Start() override {
        Subscribe<StaticDataState>(&ShopGridBasedTab::OnStaticStoreUpdated, StaticDataState::DataGroupContentsProbLink);
        Subscribe<ShopState>(&ShopGridBasedTab::OnShopUpdate, ShopState::ShopProductTabsDataGroup);
    }

    // The ids are read afresh from the store rather than from `_shopProducts`, which is still
    // empty if the tab's data have not loaded by the end of the animation.
    void OnOpenAnimationFinished() override {
        Slice::OnOpenAnimationFinished();
        DispatchOpeningAction(ShopHandler::ProductIds(GetShopProducts()));
    }

    void Clear() override {
        // The tab can be cleared before its grid was ever set up, and then there are no cells to
        // clean up.
        if (_gridScroll->IsInitialized())
            _gridScroll->CleanUp();
        Slice::Clear();
    }

    void OnStaticStoreUpdated() const { GetNode().Set("hasProbabilityLink", !ShopOddsLink().empty()); }

    /// While the tab's data load, a spinner stands in the grid rather than an empty page. A later list, such as a
    /// catalogue update or the store's prices, replaces the cells where the grid stands scrolled, and only the first
    /// showing reveals them one by one: an update does not throw the player back to the top and replay the cascade.
    void OnShopUpdate() {
        if (!GetState<ShopState>().IsTabDataLoaded(Tab())) {
            // Re-arms the entrance, so the list that follows this spinner is revealed one by one
            // again.
            _reveal.Wait();
            _gridScroll->ShowLoading();
            return;
        }
        // Must be stored before `Show`, whose callback looks products up here with `at`, which
        // throws on an index outside the list.
        _shopProducts = GetShopProducts();
        ShopDefaultScrollItem::ReserveRoomForLimits(**_gridScroll, _shopProducts);
        _gridScroll->Show<ShopDefaultScrollItem>(
            static_cast<int>(_shopProducts.size()), [this](ShopDefaultScrollItem& cell, int index) {
                cell.SetData(index, _shopProducts.at(index), [this](int at) { OnItemClicked(at); }, false);
            });
        // The bound delay is in seconds: 0.03 is the same 30 ms that `ShopTabReveal` uses by
        // default. An empty first list uses up the entrance too, so products that come after it
        // appear without the cascade.
        _reveal.Shown(**_gridScroll, !_shopProducts.empty(), TimeSpan::FromSeconds(*_delayBetweenItems));
    }

    void OnItemClicked(int index) const {
        if (GetState<ShopState>().ShopScreenState == ScreenState::Locked)
            return;
        // The index was fixed when the cell was filled, so it is checked against the list as it is
        // now; a tap outside it is dropped.
        if (index < 0 || index >= static_cast<int>(_shopProducts.size()))
            return;
        Dispatch(ShopProductSelectedAction{{_shopProducts[index]}, Source(), false});
    }

    Bound<GridAdaptiveScroll> _gridScroll{this, "grid"};
    Bound<float> _delayBetweenItems{this, "delayBetweenItems", 0.03f};
    ShopProductList _shopProducts;
    ShopTabReveal _reveal;
};

// Each tab gets its own opening action type, `ShopProductsTabOpened<ShownTab>`, so handlers can
// tell the tabs apart by type. A concrete tab then has only `GetShopProducts` left to implement.
template <ShopScreenTab ShownTab, CashShopSource TabSource>
class ShopGridTabOf : public ShopGridBasedTab {
protected:
    ShopScreenTab Tab() const override { return ShownTab; }
    CashShopSource Source() const override { return TabSource; }
    void DispatchOpeningAction(std::vector<std::int64_t> productIds) const override {
        Dispatch(ShopProductsTabOpened<ShownTab>{std::move(productIds)});
    }
};

class HotNewTab final : public ShopGridTabOf<ShopScreenTab::HotAndNewTab, CashShopSource::HotAndNew> {
    ShopProductList GetShopProducts() const override { return GetState<ShopState>().HotAndNewProducts; }
};

class CurrencyTab final : public ShopGridTabOf<ShopScreenTab::CurrencyTab, CashShopSource::MobileCash> {
    /// The refund terms are shown where the law asks for them.
    void Start() override {
        ShopGridTabOf::Start();
        const bool isKorea = Core::ServiceLocator::Get<Localization>().GetRegion() == "kr";
        _salesReturnButton->SetActive(isKorea);
        if (isKorea)
            _salesReturnButton->SetLinkByLocalizationKey("M_CASHSHOP_CHARGE_INTRO_SALES_RETURN_LINK");
    }

    // The base uses this list both for the cells and for the ids sent on opening, so a pack
    // dropped here is neither drawn nor reported.
    ShopProductList GetShopProducts() const override {
        return CurrencyPacksToList(GetState<ShopState>().CurrencyProducts);
    }

    Bound<LinkButton> _salesReturnButton{this, "salesReturnButton"};
};

// Selections from here carry `CashShopSource::Item`, as those from the items tab do, so the source
// alone does not tell the two tabs apart.
class PackagesTab final : public ShopGridTabOf<ShopScreenTab::PackageTab, CashShopSource::Item> {
    /// Dearest first; a package without a price last.
    ShopProductList GetShopProducts() const override {
        ShopProductList products = GetState<ShopState>().ShopProducts;
        std::erase_if(products, [](const auto& product) { return product->Category != "package"; });
        // Prices 10, none, 30, 10 come out as 30, 10, 10, none; the sort is stable, so the two at
        // 10 keep the store's order.
        std::ranges::stable_sort(products, [](const auto& left, const auto& right) {
            // Both prices must be present before they are read below. Two products without a price
            // compare as equal, which keeps the ordering consistent, as the sort requires.
            if (!left->Price || !right->Price)
                return left->Price.has_value() && !right->Price.has_value();
            return *left->Price > *right->Price;
        });
        return products;
    }
};

/// The items tab's filters, in the order of their entries.
class StoreItemsTabFilterDropdownController final : public DropdownController<> {
    struct FilterButtonData {
        const char* LocalizationKey;
        StoreItemsTabFilters Filter;
    };
    // The position in this table is the row's index throughout: it gives the number of rows, their
    // captions, the filter each dispatches and which one is marked as selected.
    static constexpr FilterButtonData AllFilters[] = {
        {"M_CASHSHOP_SHOP_SORT_ALL", StoreItemsTabFilters::All},
        {"M_CASHSHOP_SHOP_SORT_PLAYERPACK", StoreItemsTabFilters::PlayerPack},
        {"M_CASHSHOP_SHOP_SORT_SPECIALOFFER", StoreItemsTabFilters::SpecialOffer},
        {"M_CASHSHOP_SHOP_SORT_USE", StoreItemsTabFilters::Use},
    };

    int NumberOfItems() const override { return static_cast<int>(std::size(AllFilters)); }

    void OnAfterInitialize() override { Subscribe<ShopState>(&StoreItemsTabFilterDropdownController::OnShopUpdated); }

    void OnItemCreated(int index, const Handle<DropdownOption>& row) override {
        row->SetText(LocalizeKey(AllFilters[index].LocalizationKey));
        row->GetNode().SetName("filter" + std::to_string(index));
        // Choosing a row only dispatches the filter and closes the list; the selected mark and the
        // button's caption change in `OnShopUpdated`, from the store.
        row->SetButtonAction([this, index] {
            Dispatch(StoreItemsTabProductsNewFilterSelectedAction{AllFilters[index].Filter});
            Close();
        });
    }

    void OnShopUpdated() {
        const StoreItemsTabFilters filter = GetState<ShopState>().CurrentItemsFilter;
        // Goes over the rows created so far, which may be none, and clears the old mark as it sets
        // the new one: with `Use` chosen, row 3 is selected and rows 0 to 2 are not.
        for (std::size_t index = 0; index < _dropdown->CreatedItems.size(); ++index)
            _dropdown->CreatedItems[index]->SetSelected(AllFilters[index].Filter == filter);
        const auto chosen = std::ranges::find(AllFilters, filter, &FilterButtonData::Filter);
        _dropdownButton->SetText(LocalizeKey(chosen->LocalizationKey));
    }
};

class ItemsTab final : public ShopGridTabOf<ShopScreenTab::ItemTab, CashShopSource::Item> {
    // The store has already applied the chosen filter, so this tab does no filtering of its own.
    ShopProductList GetShopProducts() const override { return GetState<ShopState>().FilteredItemsTab; }
    void Start() override {
        ShopGridTabOf::Start();
        _dropdownController->Initialize();
        _dropdownController->Close();
    }
    /// Asked before the bottom menu may take the back key home.
    bool CloseOpenPart() override {
        // False means nothing was open here; true means this call has closed the dropdown.
        if (!_dropdownController->IsOpen())
            return false;
        _dropdownController->Close();
        return true;
    }

    Bound<StoreItemsTabFilterDropdownController> _dropdownController{this, "filterDropdown"};
};

class TargetedProductsTab final : public ShopGridTabOf<ShopScreenTab::TargetShopTab, CashShopSource::TargetShop> {
    ShopProductList GetShopProducts() const override { return GetState<ShopState>().TargetedProducts; }
};

VEXO_COMPONENT(HotNewTab)
VEXO_COMPONENT(CurrencyTab)
VEXO_COMPONENT(PackagesTab)
VEXO_COMPONENT(ItemsTab)
VEXO_COMPONENT(TargetedProductsTab)
VEXO_COMPONENT(StoreItemsTabFilterDropdownController)

} // namespace VEXO::Game::UI
