#include "Core/Logger/Loggers.h"
#include "Core/UI/Slice.h"
#include "Engine/Tasks/Waits.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Shop/WebMallHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/ShopUpdatesNotificationsDerivativeState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Shop/ShopState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/VipSystem/VipSystemState.h"
#include "Game/Store/WebMall/WebMallState.h"
#include "Game/UI/CommonComponents/LinkButton.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Shop/ShopItems.h"

#include <algorithm>
#include <array>

namespace VEXO::Game::UI {
namespace {

/// Each tab's own screen; they share the strip of this one.
constexpr std::array<const char*, 10> TabScreens = {"ShopHotNewTabScreen",   "ShopVipTabScreen",
                                                    "ShopCurrencyTabScreen", "ShopPackagesTabScreen",
                                                    "ShopItemsTabScreen",    "ShopChainedPackagesTabScreen",
                                                    "ShopTargetedTabScreen", "ShopEvent0TabScreen",
                                                    "ShopEvent1TabScreen",   "ShopEvent2TabScreen"};

/// This strip's own slice, which every tab's screen shows too.
constexpr const char* StripSlice = "ShopScreen";

using ShopConstants::EventTabButtons;

} // namespace

/// The shop's strip of tabs. Which tab shows is the shop store's; each tab is a screen of its own under this strip.
class ShopScreen final : public Core::UI::Slice {
    void Start() override {
        for (std::size_t tab = 0; tab < _tabButtons->size(); ++tab) {
            (*_tabButtons)[tab]->AddOnClickAction(
                [tab] { Dispatch(ShopScreenTabRequestedAction{static_cast<ShopScreenTab>(tab)}); });
        }
        Subscribe<WebMallState, ShopUpdatesNotificationsDerivativeState>(&ShopScreen::OnWebMallDataUpdated);
        Subscribe<ShopState>(&ShopScreen::OnShopUpdated);
        Subscribe<ShopState>(&ShopScreen::OnCurrentTabChanged, ShopState::ShopCurrentTabDataGroup);

        const std::string oddsLink = ShopOddsLink();
        _probabilityButton->SetActive(!oddsLink.empty());
        _probabilityButton->SetLink(oddsLink);

        const auto account = GetState<AccountState>().Account.Get();
        ButtonOf(ShopScreenTab::VipTab)
            .GetNode()
            .SetActive(account && ShopHandler::CanBuyTopVip(*account, Core::ServiceLocator::Get<GameConfig>().SDK));
        ButtonOf(ShopScreenTab::ItemTab)
            .GetNode()
            .Set("text", LocalizeKey("CASHSHOP_MENU_PLAYERPACK") + "/" + LocalizeKey("CASHSHOP_MENU_USE"));

        if (GetState<ShopState>().CurrentShopTab == ShopScreenTab::None) {
            Dispatch(ShopScreenTabRequestedAction{GetFirstTab()});
            ScrollStripToCurrentTab().Forget();
        }
    }

    /// Once the strip has been laid out for the first tab, it stands where that tab's button starts the visible part,
    /// as far as the strip goes.
    Task<> ScrollStripToCurrentTab() {
        co_await NextFrame();
        co_await NextFrame();
        const ShopScreenTab tab = GetState<ShopState>().CurrentShopTab;
        if (tab == ShopScreenTab::None)
            co_return;
        const ScrollRect& strip = *_tabsScroll;
        const float content = strip.ContentSize().X;
        const float viewport = strip.Viewport().Width();
        const float margin = *_stripLeftMargin;
        const float scrollable = content - viewport - margin;
        if (scrollable <= 0)
            co_return;
        const float left = ButtonOf(tab).Rect().WorldBounds().Min.X - strip.Content().WorldBounds().Min.X;
        strip.SetNormalizedPosition(std::clamp((left - margin) / scrollable, 0.0f, 1.0f));
    }

    void OnOpenAnimationFinished() override { Dispatch(ShopOpenAnimationFinished{}); }

    void OnClose() override {
        Dispatch(ShopScreenClosedAction{});
        Slice::OnClose();
    }

    TabButton& ButtonOf(ShopScreenTab tab) const {
        const int index = static_cast<int>(tab);
        if (index < 0 || index >= static_cast<int>(_tabButtons->size()))
            throw std::out_of_range("shopScreenTab");
        return *(*_tabButtons)[index];
    }

    /// The first unvisited event tab that has a button, else the targeted offers, else the front tab; a tab that
    /// another screen asked for wins.
    ShopScreenTab GetFirstTab() const {
        const auto& shop = GetState<ShopState>();
        if (shop.CustomVipBuySource && shop.ForcedOpenedTab)
            return *shop.ForcedOpenedTab;
        const auto& unvisited = GetState<ShopUpdatesNotificationsDerivativeState>().UnvisitedEventTabs;
        if (_validTabs && !unvisited.empty()) {
            const std::size_t shown = std::min(_validTabs->size(), EventTabButtons);
            for (std::size_t index = 0; index < shown; ++index) {
                if (std::ranges::find(unvisited, (*_validTabs)[index]) != unvisited.end())
                    return static_cast<ShopScreenTab>(static_cast<int>(ShopScreenTab::Event0Tab) + index);
            }
        }
        return shop.TargetedProducts->empty() ? ShopScreenTab::HotAndNewTab : ShopScreenTab::TargetShopTab;
    }

    void OnCurrentTabChanged() {
        const ShopScreenTab tab = GetState<ShopState>().CurrentShopTab;
        if (tab == ShopScreenTab::None)
            return;
        _tabNavigation->SetSelectedButton(Handle<TabButton>(&ButtonOf(tab)));
        ShowCurrentTabWhenFree().Forget();
    }

    /// Shows the chosen tab's screen once no change of screen and no notice is in the way, while the shop is on
    /// display. A notice that came first keeps its place on top, and the tab follows once it is gone; a tab whose
    /// screen a notice called off is asked for again.
    Task<> ShowCurrentTabWhenFree() {
        const Handle<ShopScreen> self = this;
        for (;;) {
            co_await WaitWhile(
                [self] { return self && (Screens().IsNavigating() || Screens().IsNavigationBlocked()); });
            const ShopScreenTab tab = GetState<ShopState>().CurrentShopTab;
            const std::vector<std::string> slices = Screens().CurrentSlices();
            if (!self || tab == ShopScreenTab::None || std::ranges::find(slices, StripSlice) == slices.end())
                co_return;
            const std::string screen = TabScreens.at(static_cast<std::size_t>(tab));
            const std::string top = Screens().GetTopScreenName();
            if (top == screen)
                co_return;
            // The strip alone is never gone back to.
            if (top == ScreenNames::ShopScreen)
                Screens().RemoveCurrentFromHistory();
            Task<bool> shown = Screens().NavigateAwait(screen);
            // Refused outright: there is nothing to wait for.
            if (!Screens().IsNavigating() || co_await std::move(shown))
                co_return;
            co_await NextFrame();
        }
    }

    void OnWebMallDataUpdated() {
        const auto& webMall = GetState<WebMallState>();
        if (!webMall.EventTabs) {
            Core::Loggers::DefaultLogger.LogError("Events not updated yet!");
            return;
        }
        _validTabs =
            webMall.EventTabs->Tabs.empty()
                ? std::vector<Ref<Server::WebmallEventTab>>{}
                : WebMallHandler::GetValidTabs(*webMall.EventTabs, GetStore<SyncTimeState::Store>().SynchronizedDate(),
                                               GetState<VipSystemState>().Current.MobileVipLevel);
        const auto& unvisited = GetState<ShopUpdatesNotificationsDerivativeState>().UnvisitedEventTabs;
        for (std::size_t k = 0; k < EventTabButtons; ++k) {
            TabButton& button = ButtonOf(static_cast<ShopScreenTab>(static_cast<int>(ShopScreenTab::Event0Tab) + k));
            const bool shown = k < _validTabs->size();
            button.GetNode().SetActive(shown);
            if (!shown)
                continue;
            const auto& tab = (*_validTabs)[k];
            button.GetNode().Set("text", LocalizeKey(tab->TabName));
            button.GetNode().Set("marked", std::ranges::find(unvisited, tab) != unvisited.end());
        }
    }

    /// The targeted tab shows while one of its offers can still be bought.
    void OnShopUpdated() const {
        const auto& shop = GetState<ShopState>();
        const bool anyLeft = std::ranges::any_of(shop.TargetedProducts.Get(), [&](const auto& product) {
            const auto info = shop.CachedShopPurchaseInfos.ValueOr(product->Productid);
            if (!info)
                return true;
            const auto remain = ShopHandler::GetItemRemainInfo(product, info);
            return remain.MaxCount <= 0 || remain.MaxCount - remain.CurrentCount > 0;
        });
        ButtonOf(ShopScreenTab::TargetShopTab).GetNode().SetActive(anyLeft);
    }

    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    Bound<std::vector<Handle<TabButton>>> _tabButtons{this, "tabButtons"};
    Bound<LinkButton> _probabilityButton{this, "probabilityButton"};
    Bound<ScrollRect> _tabsScroll{this, "tabsScroll"};
    /// Before the first tab, inside the strip's content.
    Bound<float> _stripLeftMargin{this, "stripLeftMargin"};
    std::optional<std::vector<Ref<Server::WebmallEventTab>>> _validTabs;
};

VEXO_COMPONENT(ShopScreen)
VEXO_SCREEN_OF(ShopScreen, false, "ShopScreen", "UserInfoBar", "BottomMenuScreen")
VEXO_SCREEN_OF(ShopHotNewTabScreen, false, "ShopHotNewTab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")
VEXO_SCREEN_OF(ShopCurrencyTabScreen, false, "ShopCurrencyTab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")
VEXO_SCREEN_OF(ShopPackagesTabScreen, false, "ShopPackagesTab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")
VEXO_SCREEN_OF(ShopItemsTabScreen, false, "ShopItemsTab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")
VEXO_SCREEN_OF(ShopTargetedTabScreen, false, "ShopTargetedTab", "ShopScreen", "UserInfoBar", "BottomMenuScreen")
VEXO_SCREEN_OF(ShopChainedPackagesTabScreen, false, "ShopChainedPackagesTab", "ShopScreen", "UserInfoBar",
               "BottomMenuScreen")

} // namespace VEXO::Game::UI
