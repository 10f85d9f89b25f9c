/*
 * Draws the frame around the hub's tabs: the top bar with crest, VIP grades, level and balances,
 * and the bottom strip with the tab buttons and shop counts. Both strips derive from `HubStrip`,
 * which watches the game mode in `MenuState` and plays them out and in again when it changes; the
 * top bar swaps its crest while it is out of sight. The components inside them redraw from the
 * stores. Tab buttons do not switch tabs themselves: they dispatch a request and take their
 * selected look from `MenuState`.
 */
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Navigation/VipPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Derivative/ShopUpdatesNotificationsDerivativeState.h"
#include "Game/Store/Events/EventsActions.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Shop/ShopActions.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Hint/HintData.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Game/UI/Vip/VipEmblemHolder.h"

namespace VEXO::Game::UI {
namespace {

using Core::UI::ComponentEx;

/// One of the two strips that frame the tabs. It leaves and returns when the mode changes, and makes way for the
/// market's search.
class HubStrip : public Core::UI::Slice {
protected:
    // A derived strip that overrides this has to call it, as `UserInfoBar` does, or it follows
    // neither the mode nor the market's search.
    void Start() override {
        Subscribe<MenuState>(&HubStrip::FollowGameMode);
        Subscribe<TransferMarketState>(
            [this] { _strip->SetActive(!GetState<TransferMarketState>().IsSearchScreenOpen.Get()); });
    }

    /// The strip is out of sight between two modes.
    virtual void OnBetweenModes() {}
    /// Whether the strip has anything to show for the new mode.
    virtual bool LeavesOnModeChange() const { return true; }
    // True from the moment the strip starts to leave until its exit animation is over. A derived
    // strip uses it to hold back content that belongs to the new mode.
    bool IsLeavingMode() const { return _isLeavingMode; }

private:
    /// The mode that the strip starts in is taken as it is, by the top bar as well as the bottom menu: the strip's
    /// own entrance shows it, and leaving and coming back at once would only make it flash.
    void FollowGameMode() {
        // The new mode is stored before any of the early returns, so a change that is not animated
        // still counts as seen. If the first mode is `ClubTeam`, `previous` is `None` and nothing
        // plays; a later menu change within `ClubTeam` finds both equal and returns too.
        const GameMode previous = std::exchange(_currentGameMode, GetState<MenuState>().GameMode);
        if (previous == GameMode::None || previous == _currentGameMode || !LeavesOnModeChange())
            return;
        // Set before the animation starts, so that store updates arriving while the strip leaves
        // already find it.
        _isLeavingMode = true;
        AnimationController->PlayTransitionOutAnimation(true, false, [this] {
            // The order matters here: the flag is cleared, the content is changed while nothing
            // can be seen, and only then does the strip come back.
            _isLeavingMode = false;
            OnBetweenModes();
            AnimationController->PlayTransitionInAnimation([] {});
        });
    }

    Bound<Node> _strip{this, "strip"};
    // `None` stands for no mode seen yet, which is how the first notification is told from a real
    // change.
    GameMode _currentGameMode = GameMode::None;
    bool _isLeavingMode = false;
};

/// The server's announcements show only while it is on display.
class BottomMenuScreen final : public HubStrip {
    void OnOpen() override {
        HubStrip::OnOpen();
        _notifications->EnableSystemNotifications(true);
    }

    void OnBeforeClose() override { _notifications->EnableSystemNotifications(false); }

    // Returns true only if it used the press: on any tab but the main one, back leads to the main
    // tab. On the main tab, or with a popup open, the press is left unhandled.
    bool ProcessAndroidBackButton() override {
        if (GetState<MenuState>().MenuTab == MenuTab::Main || Screens().IsAnyPopupOpened())
            return false;
        Dispatch(MenuShowTabAction{MenuTab::Main});
        return true;
    }

    Core::Inject<INotificationManager> _notifications;
};
VEXO_COMPONENT(BottomMenuScreen)

class BottomMenu final : public ComponentEx {
    void Start() override {
        // `HideIfBlocked` only ever hides, so a tab whose feature is not blocked keeps the state
        // its layout gave it.
        HubView::HideIfBlocked(_transferMarketButton, FeatureSetConstants::FeatureSetIdBlockTransferMarket);
        HubView::HideIfBlocked(_itemButton, FeatureSetConstants::FeatureSetIdBlockItem);
    }

    // The market's tab index lives in a store and would outlast the menu. Resetting it here keeps
    // a choice such as the orders tab, set by the home's transfer tile, from carrying over to the
    // next time.
    void OnDestroy() override { Dispatch(ResetTransferMarketActiveTabIndexAction{}); }

    Bound<Node> _transferMarketButton{this, "transferTab"};
    Bound<Node> _itemButton{this, "itemTab"};
};
VEXO_COMPONENT(BottomMenu)

class MenuButton final : public ComponentEx {
    void Start() override {
        // The layout has to name a `MenuTab` value, as the result is unwrapped without a fallback.
        // It is parsed before the subscription, whose callback compares the menu's tab with it.
        _tab = ParseEnum<MenuTab>(*_tabName).value();
        Button(GetNode()).OnClick([this] { OpenTab(); });
        Subscribe<MenuState>([this] {
            const bool isSelected = GetState<MenuState>().MenuTab == _tab;
            // The selected tab cannot be pressed again. This line also gives a button back its
            // function after `OpenTab` has switched it off, once the menu is on another tab.
            Button(GetNode()).SetInteractable(!isSelected);
            GetNode().Set("selected", isSelected);
        });
    }

    void OpenTab() const {
        if (IsNavigating())
            return;
        // Switched off at once rather than when the menu state changes, so that a second quick
        // press does not send the request twice. The check above comes first, so a press ignored
        // during navigation leaves the button usable.
        Button(GetNode()).SetInteractable(false);
        // The item tab announces its press with an action of its own; the other tabs share one
        // request that carries the tab.
        if (_tab == MenuTab::Item)
            Dispatch(BottomMenuItemTabClickedAction{});
        else
            Dispatch(ChangeMenuTabRequestedAction{_tab});
    }

    Bound<std::string> _tabName{this, "tab"};
    MenuTab _tab{};
};
VEXO_COMPONENT(MenuButton)

/// The shop's two counts beside its tab. They are drawn as part of the bottom strip, so they sit under every popup and
/// over the screen without a layer of their own whose order would have to follow the popups.
class MenuShopNotifications final : public ComponentEx {
    void Start() override {
        Subscribe<ShopUpdatesNotificationsDerivativeState>([this] {
            const auto& updates = GetState<ShopUpdatesNotificationsDerivativeState>();
            ShowCount(*_targetedShop, "$M_TARGETSHOP_SHOP_NOTICE", updates.PurchaseNotificationsCount);
            // `std::ssize` gives a signed size, in keeping with the signed count that `ShowCount`
            // takes.
            ShowCount(*_webMallEventsBadge, "$M_CASHSHOP_GLOBAL_MENU_BADGE", std::ssize(updates.UnvisitedEventTabs));
        });
    }

    // The text is set whatever the count, and a count of zero or less then hides the badge, so no
    // badge is seen with a 0 on it.
    static void ShowCount(const Handle<LocalizedText>& badge, const char* key, std::int64_t count) {
        badge->SetKey(key, {count});
        badge->SetActive(count > 0);
    }

    Bound<LocalizedText> _targetedShop{this, "targetedShopBadge"};
    Bound<LocalizedText> _webMallEventsBadge{this, "webMallEventsBadge"};
};
VEXO_COMPONENT(MenuShopNotifications)

/// The top bar: crest, name, level, VIP grades and balances.
class UserInfoBar final : public HubStrip {
    void Start() override {
        // The base has to start too: it subscribes the strip to the mode and to the market's
        // search.
        HubStrip::Start();
        // The boost icon depends on the server's events. They are requested here and reach
        // `UpdateBoostIcon` through `EventsState`.
        Dispatch(RequestEventDataAction{});
        Subscribe<CurrentTeamDerivativeState, AccountState>([this] {
            // A change of mode can change the current team as well. Without this check the new
            // crest would appear on the bar while it is still leaving; `OnBetweenModes` draws it
            // once the bar is gone.
            if (!IsLeavingMode())
                UpdateCrest();
        });
        Subscribe<AccountState>(&UserInfoBar::UpdateVipEmblems);
        Subscribe<EventsState>(&UserInfoBar::UpdateBoostIcon);

        _logoButton->OnClick([] { Navigate(ScreenNames::GameModeSelectionScreen); });
        HubView::OnGuardedClick(_vipBoostPageButton, [] { OpenPopup(VipBoostPageConfig{}).Forget(); });
        HubView::OnGuardedClick(_addCurrencyButton,
                                [] { Dispatch(OpenCurrencyChargePopupAction{BillingSource::QuickCharge}); });
        _bpBalanceButton->SetOnClick([this] { ShowFullBp(); });
    }

    // The balance is kept as text and parsed as a `BigInteger`, so it is not bound to the range of
    // a 64-bit number. Text that does not parse falls back to a default `BigInteger` instead of
    // failing.
    void ShowFullBp() const {
        const std::string bp = GetState<AccountState>().Currency().Money;
        ShowHint({*_bpBalanceButton, HintOnBoundsPosition::Down, HintDirection::DownLeft},
                 BaseHintData{.Title = Localize("$M_COMMON_BP"),
                              .Description = Localize("$M_HUB_BP_BALANCE_HINT",
                                                      {CurrencyFormatHandler::FormatCurrency(
                                                          BigInteger::TryParse(bp).value_or(BigInteger()), true)})});
    }

    void OnBetweenModes() override { UpdateCrest(); }
    /// Until the current team is known there is no crest to change.
    bool LeavesOnModeChange() const override { return GetState<CurrentTeamDerivativeState>().Team != nullptr; }

    void UpdateCrest() const {
        // While there is no team the crest on display stays as it is.
        const auto team = GetState<CurrentTeamDerivativeState>().Team;
        if (!team)
            return;
        // The colour comes first because `CrestBackground` may throw: then neither the background
        // nor the logo has changed, and the two cannot end up from different teams.
        _teamLogoBg->SetColor(CrestBackground(team->TeamType()));
        // Uses the `BarCrest` pair that `FetchCrestsAhead` also asks for; another size or
        // brightness here would not match the logo fetched ahead.
        HubView::ShowTeamLogo(**_teamLogo, team->ServerTeam, HubView::BarCrest.first, HubView::BarCrest.second);
    }

    /// Throws for a team that is neither a club nor a group, leaving the crest as it was.
    Color CrestBackground(TeamType type) const {
        if (type == TeamType::Club)
            return *_clubTeamBgColor;
        if (type == TeamType::Group)
            return *_fantasyTeamBgColor;
        throw ArgumentError("teamType is out of range: " + std::to_string(static_cast<int>(type)));
    }

    // The first two emblems depend on the account's `VipDisplay`, the mobile one on `MvipDisplay`
    // alone. With the former off and the latter on, only the mobile emblem shows. Without an
    // account all three are hidden.
    void UpdateVipEmblems() const {
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        const auto& grades = GetState<VipSystemState>().Current;
        const bool showsVip = account && account->VipDisplay;
        ShowEmblem(*_vipEmblem, showsVip, grades.VipLevel);
        // Holding this VIP is a yes or no without a grade, so the emblem is given a fixed level of
        // 1.
        ShowEmblem(*_zyVipEmblem, showsVip && grades.IsZyVipHolder, 1);
        ShowEmblem(*_mobileVipEmblem, account && account->MvipDisplay, grades.MobileVipLevel);
    }

    void UpdateBoostIcon() const {
        using Events = EventsState::Store;
        const auto& events = GetState<EventsState>().ServerEvents;
        // Before the events arrive the list is empty and the icon stays hidden. After that it
        // shows while at least one craft boost event matches the present time and the user's VIP
        // levels.
        _boostInProgressIcon->SetActive(
            !events.empty() &&
            !EventsHandler::GetCraftBoostEvents(events, Events::Now(), Events::CurrentVipLevels()).empty());
    }

    // A hidden emblem is not given a level, so it keeps the last one until it is shown again.
    static void ShowEmblem(const Handle<VipEmblemHolder>& emblem, bool isShown, std::int64_t level) {
        emblem->SetActive(isShown);
        if (isShown)
            emblem->SetVipEmblem(level);
    }

    Bound<Button> _logoButton{this, "logoButton"};
    Bound<Button> _vipBoostPageButton{this, "vipBoostPageButton"};
    Bound<Button> _addCurrencyButton{this, "addCurrencyButton"};
    Bound<Button> _bpBalanceButton{this, "bpBalanceButton"};
    Bound<Node> _boostInProgressIcon{this, "boostInProgressIcon"};
    Bound<Node> _teamLogoBg{this, "teamLogoBg"};
    Bound<CdnImage> _teamLogo{this, "teamLogo"};
    Bound<Color> _clubTeamBgColor{this, "clubTeamBgColor"};
    Bound<Color> _fantasyTeamBgColor{this, "fantasyTeamBgColor"};
    Bound<VipEmblemHolder> _vipEmblem{this, "vipEmblem"};
    Bound<VipEmblemHolder> _zyVipEmblem{this, "zyVipEmblem"};
    Bound<VipEmblemHolder> _mobileVipEmblem{this, "mobileVipEmblem"};
};
VEXO_COMPONENT(UserInfoBar)

/// The account's name on a label, as {0} of the `format` if the script gives one.
class UsernameText final : public ComponentEx {
    void Start() override {
        Observe(GetStore<AccountState::Store>().SelectAccountName(),
                [this](const std::string& name) { _nameText->SetMarkup(Localize(*_format, {name})); });
    }

    Bound<Text> _nameText{this, "nameText"};
    // Without a format from the script, "{0}" makes the label the bare name.
    Bound<std::string> _format{this, "format", "{0}"};
};
VEXO_COMPONENT(UsernameText)

class BPCurrency final : public ComponentEx {
    void Start() override {
        // BP arrives as text and is handed on as text, without passing through a number type that
        // could limit its size.
        Observe(GetStore<AccountState::Store>().SelectCurrencyBp(),
                [this](const std::string& bp) { _display->SetValue(bp); });
    }

    Bound<CurrencyValueDisplay> _display{this, "label"};
};
VEXO_COMPONENT(BPCurrency)

class MCCurrency final : public ComponentEx {
    void Start() override {
        // MC, unlike BP, is a 64-bit integer in the store and is turned into text for the same
        // kind of display.
        Observe(GetStore<AccountState::Store>().SelectCurrencyMc(),
                [this](std::int64_t cash) { _display->SetValue(std::to_string(cash)); });
    }

    Bound<CurrencyValueDisplay> _display{this, "label"};
};
VEXO_COMPONENT(MCCurrency)

class LevelProgressBar final : public ComponentEx {
    void Start() override { Observe(GetStore<AccountState::Store>().SelectLevelInfo(), &LevelProgressBar::Show); }

    void Show(const Ref<Server::LevelInfo>& info) const {
        // Without level info the bar keeps what it last showed.
        if (!info)
            return;
        // The highest level requires nothing.
        const std::int64_t required = info->Requiredexp.value_or(0);
        // The test also prevents a division by zero: a requirement that is missing or 0 gives a
        // full bar and "100%". Otherwise 250 of 1000 gives a fill of 0.25 and "25%".
        const double fraction = required > 0 ? static_cast<double>(info->Exp) / static_cast<double>(required) : 1;
        _levelText->SetKey("$M_HUB_LEVEL", {info->Level});
        _barFill->SetFillAmount(static_cast<float>(fraction));
        // The cast cuts off the fraction instead of rounding, so 999 of 1000 reads "99%" and not
        // "100%" before the level is complete.
        _percentageText->SetText(std::to_string(static_cast<int>(fraction * 100)) + "%");
    }

    Bound<LocalizedText> _levelText{this, "levelText"};
    Bound<Image> _barFill{this, "levelBar"};
    Bound<Text> _percentageText{this, "levelPercentage"};
};
VEXO_COMPONENT(LevelProgressBar)

} // namespace

} // namespace VEXO::Game::UI
