#include "Core/UI/Slice.h"
#include "Engine/Base/Strings.h"
#include "Game/Navigation/PopularPlayersPopups.h"
#include "Game/Navigation/TransferMarketSearchPopups.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/TransferMarket/Search/TransferMarketSearchBar.h"

#include <array>
#include <cmath>
#include <limits>

namespace VEXO::Game::UI {

/// The market's tab of the hub. It decides only which of its four tabs shows: the one last chosen on its tab bar,
/// which the market's state remembers, or the orders tab when a popup asks for it. The tabs fill themselves when first
/// shown.
class TransferMarketScreen final : public Core::UI::Slice {
    enum Tab { PopularPlayers, OwnedPlayers, Favorites, Orders, TabCount };

    void Start() override {
        _circularProgressBar->GetNode().SetActive(false);
        _searchBar->Initialize(_searchScreen->GetComponentInChildren<TransferMarketSearchScreen>());
        _tabNavigation->Initialize(0);
        for (int tab = 0; tab < TabCount; ++tab) {
            Button(tab)->SetButtonAction([this, tab] {
                // The search lies over every tab: choosing one leaves the search.
                if (GetState<TransferMarketState>().IsSearchScreenOpen)
                    _searchBar->Close();
                Dispatch(TransferMarketActiveTabIndexAction{tab, true});
                SwitchTab(tab);
            });
        }
        Subscribe<TransferMarketState>(&TransferMarketScreen::OnStoreChanged);
        const int stored = GetState<TransferMarketState>().TransferMarketActiveTabIndex;
        if (stored != PopularPlayers)
            SwitchTab(stored);
        else {
            Dispatch(TransferMarketActiveTabIndexAction{PopularPlayers, true});
            SwitchTab(PopularPlayers);
        }
    }

    /// The search is open over the market: the back key closes it before the bottom menu may take the key home.
    bool CloseOpenPart() override {
        if (!GetState<TransferMarketState>().IsSearchScreenOpen)
            return false;
        _searchBar->Close();
        return true;
    }

    void OnClose() override {
        _searchBar->Close();
        Slice::OnClose();
    }

    void OnOpenAnimationFinished() override { Dispatch(TransferMarketOpenAnimationFinished{}); }

    const Handle<TabButton>& Button(int tab) const {
        const std::array buttons{&_popularPlayersTabButton, &_ownedPlayersTabButton, &_favoritesTabButton,
                                 &_ordersTabButton};
        return **buttons.at(static_cast<std::size_t>(tab));
    }

    void SwitchTab(int tab) {
        const std::array contents{&_popularPlayersTab, &_ownedPlayersTab, &_favoritesTab, &_ordersTab};
        _shownTab = tab;
        ShowSelectedTab();
        for (int each = 0; each < TabCount; ++each)
            (*contents.at(static_cast<std::size_t>(each)))->SetActive(each == tab);
    }

    /// While the search is open no tab is the one in view, so none is highlighted.
    void ShowSelectedTab() const {
        const bool searching = GetState<TransferMarketState>().IsSearchScreenOpen;
        // The top bar and the bottom menu make way for the search, which takes their room.
        GetNode().Set("searching", searching);
        _tabNavigation->SetSelectedButton(!searching && _shownTab >= 0 && _shownTab < TabCount ? Button(_shownTab)
                                                                                               : Handle<TabButton>{});
    }

    void OnStoreChanged() {
        const auto& state = GetState<TransferMarketState>();
        ShowSelectedTab();
        // The request is served here, once: left set, it would hold the orders tab against every other choice.
        if (state.OrdersTabRequested) {
            // The search lies over every tab, as choosing one on the tab bar leaves it.
            if (state.IsSearchScreenOpen)
                _searchBar->Close();
            CloseListsOverTabs().Forget();
            SwitchTab(Orders);
            Dispatch(OrdersTabOpenedAction{});
        }
        ShowCollectableCount(state);

        const float progress = state.BulkSellProgress;
        if (progress < 1)
            _circularProgressBar->GetNode().SetActive(
                std::abs(progress - TransferMarketState::NoBulkSale) >=
                std::max(1e-6f * std::max(std::abs(progress), 1.0f), 8 * std::numeric_limits<float>::denorm_min()));
        if (_circularProgressBar->GetNode().IsActiveSelf()) {
            _circularProgressBar->SetDescription("$M_TRANSFERMARKET_TRADEPOPUP_BUNDLING_BUTTON_PROGRESS");
            _circularProgressBar->SetProgress(progress);
        }
    }

    template <class... Configs>
    static void ClosePopupsOf() {
        (..., [] {
            if (Screens().OpenConfigOf(typeid(Configs)))
                Screens().ClosePopup<Configs>({});
        }());
    }
    /// A popular list or the search's results that a buy began from would stay over the orders tab that was asked for.
    /// The popup that asked is still closing then, and a popup cannot be closed while the screen changes.
    Task<> CloseListsOverTabs() {
        co_await WaitWhile([] { return Screens().IsNavigating(); });
        ClosePopupsOf<SearchPopularPlayersPopupConfig, TopOrderPopularPlayersPopupConfig, WeekPopularPlayersPopupConfig,
                      TransferMarketPlayerSearchResultPopupConfig>();
    }

    /// The orders tab's badge counts what waits to be collected.
    void ShowCollectableCount(const TransferMarketState& state) const {
        int waiting = 0;
        for (const auto& order : state.GroupedOrders())
            if (order->State() == OrderTransferState::Completed)
                waiting += order->Count();
        GetNode().Set("collectableCount", waiting);
    }

    int _shownTab = PopularPlayers;
    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    Bound<TabButton> _popularPlayersTabButton{this, "popularPlayersTabButton"};
    Bound<TabButton> _ownedPlayersTabButton{this, "ownedPlayersTabButton"};
    Bound<TabButton> _favoritesTabButton{this, "favoritesTabButton"};
    Bound<TabButton> _ordersTabButton{this, "ordersTabButton"};
    Bound<Node> _popularPlayersTab{this, "popularPlayersTab"};
    Bound<Node> _ownedPlayersTab{this, "ownedPlayersTab"};
    Bound<Node> _favoritesTab{this, "favoritesTab"};
    Bound<Node> _ordersTab{this, "ordersTab"};
    Bound<CircularProgressBar> _circularProgressBar{this, "bulkSaleProgress"};
    Bound<TransferMarketSearchBar> _searchBar{this, "searchBar"};
    /// Holds the search, which is built after the rest of the screen.
    Bound<Node> _searchScreen{this, "searchScreen"};
};

VEXO_HUB_SCREEN(TransferMarketScreen)

} // namespace VEXO::Game::UI
