/*
 * Builds the hub's tiles and buttons as components that wire themselves up in `Start`. Tiles with
 * live content subscribe to the stores and redraw from the current state on each change, so they
 * hold almost nothing of their own. A press flows the other way: it dispatches an action,
 * navigates or opens a popup, and the result comes back through the stores. The entries that lead
 * off to another screen or tab mostly listen through `HubView::OnGuardedClick`, which drops
 * presses during navigation or under a popup.
 */
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/GameConfig.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/MainMenuPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/InGameClub/InGameClubState.h"
#include "Game/Store/Items/ItemsActions.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Survey/SurveyInfoState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/Store/UserInfo/UserInfoState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/MainMenu/HubView.h"
#include "Server/ClubRecords.h"
#include "Server/TransferOrderRecords.h"
#include "Server/UserProfileRecords.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

using Core::UI::ComponentEx;

/// A button that leads to the `screen` that its layout names, keeping the history.
class ScreenButton final : public ComponentEx {
    void Start() override {
        // The name is read at the press, not here, so the lambda needs only `this`.
        HubView::OnGuardedClick(Button(GetNode()), [this] { Navigate(*_screen); });
    }

    Bound<std::string> _screen{this, "screen"};
};
VEXO_COMPONENT(ScreenButton)

/// Shows only while the server keeps the trade open.
class TradeButton final : public ComponentEx {
    void Start() override {
        using namespace FeatureSetConstants;
        // The third switch works the other way round from the first two: turned on, it marks the
        // trade as blocked.
        const TradeFeatureOptions options{.IsClubFeatureSetEnabled = IsFeatureOn(FeatureSetIdRecycleClub),
                                          .IsGroupFeatureSetEnabled = IsFeatureOn(FeatureSetIdRecycleGroup),
                                          .IsFeatureSetBlocked = IsFeatureOn(FeatureSetIdBlockTrade)};
        // Status and switches are read once, as the button starts; no subscription follows them
        // afterwards.
        SetActive(TradeHandler::IsTradeFeatureAvailable(GetState<TradeState>().RecycleStatus, options));
        HubView::OnGuardedClick(Button(GetNode()), [] { Dispatch(TradeOpenRequestedAction{}); });
    }
};
VEXO_COMPONENT(TradeButton)

/// Profile, the publisher's promotions and settings.
class TopMainMenuButtonsBar final : public ComponentEx {
    void Start() override {
        _userInfoButton->OnClick([] { Dispatch(UserInfoOpenRequestedAction{.IsMyInfo = true}); });
        _settingsButton->OnClick([] { OpenPopup(SettingsPopupConfig{}).Forget(); });
        _eventsButton->OnClick([] { Dispatch(PubNoticeBanner{PubNoticeBanner::NormalBanner}); });
        // The events button belongs to one SDK alone. Its listener is attached in any case and
        // stays out of reach while the button is hidden.
        _eventsButton->SetActive(Core::ServiceLocator::Get<GameConfig>().SDK == SDK::Kalvor);
    }

    Bound<Button> _userInfoButton{this, "userInfoButton"};
    Bound<Button> _settingsButton{this, "settingsButton"};
    Bound<Button> _eventsButton{this, "eventsButton"};
};
VEXO_COMPONENT(TopMainMenuButtonsBar)

/// Shows only while a survey is open to the account.
class SurveyButton final : public ComponentEx {
    void Start() override {
        // With the feature off nothing is subscribed, so no later change of state can bring the
        // button back.
        if (!IsFeatureOn(FeatureSetConstants::FeatureSetIdSurvey))
            return _button->SetActive(false);
        Subscribe<SurveyInfoState, AccountState>(&SurveyButton::Refresh);
        // Captures `this` rather than the list, so the popup gets the surveys as the last refresh
        // left them.
        _button->OnClick([this] { OpenPopup(SurveyPopupConfig{_sortedActiveSurveys}).Forget(); });
    }

    void Refresh() {
        const auto& surveys = GetState<SurveyInfoState>();
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        // Emptied first, so that a missing survey list, missing target conditions or a missing
        // account hides the button instead of leaving the surveys of an earlier refresh on offer.
        _sortedActiveSurveys.clear();
        if (surveys.SurveyInfo && surveys.SurveyTargetConditions && account)
            _sortedActiveSurveys = SurveyHandler::SortSurveys(SurveyHandler::GetActiveSurveysForAccount(
                surveys.SurveyInfo->Surveys, *account, GetStore<SyncTimeState::Store>().SynchronizedDate(),
                *surveys.SurveyTargetConditions));
        _button->SetActive(!_sortedActiveSurveys.empty());
    }

    Bound<Button> _button{this, "surveyButton"};
    // The result of the last refresh, in the order the popup receives it. The button shows exactly
    // while this holds something.
    std::vector<Ref<Server::Survey>> _sortedActiveSurveys;
};
VEXO_COMPONENT(SurveyButton)

class InboxButton final : public ComponentEx {
    /// How long a count that could not be had waits before it is asked for again.
    static constexpr TimeSpan RecountDelay = TimeSpan::FromSeconds(10);

    void Start() override {
        // Subscribed before the count is requested, so that the answer finds the tile listening.
        Subscribe<ItemsState>(&InboxButton::Refresh);
        Dispatch(InboxItemsCountRequestedAction{});
        HubView::OnGuardedClick(Button(GetNode()), [] {
            Navigate(ScreenNames::ItemScreen, true);
            Dispatch(MainScreenNavigatedToItemsScreenAction{});
        });
        // Runs detached beside the tile; the cancellation token passed to its delay ties it to the
        // tile's life.
        RecountWhileUnknown().Forget();
    }

    /// A count lost to a time-out would leave the tile saying the inbox is empty for as long as the home is open.
    Task<> RecountWhileUnknown() {
        // The loop has no exit of its own and ends through the token when the tile is destroyed.
        // It waits before it looks, which gives the request made in `Start` ten seconds to be
        // answered. It keeps looking once the count is known, so a count that becomes unknown
        // again is also asked for.
        while (true) {
            co_await Delay(RecountDelay, DestroyCancellationToken());
            // Tests whether there is a count, not whether it is zero: a known count of 0 is not
            // requested again.
            if (!GetState<ItemsState>().InboxItemsCount.Get())
                Dispatch(InboxItemsCountRequestedAction{});
        }
    }

    void Refresh() const {
        // An unknown count and an empty inbox look the same: both give 0, the text "-" and
        // `hasItems` false. A count of 3 gives the localized text with 3 and `hasItems` true.
        const int count = GetState<ItemsState>().InboxItemsCount.Get().value_or(0);
        _numberOfItemsText->SetMarkup(count > 0 ? LocalizeKey("M_INBOX_ITEMCOUNT", {count}) : "-");
        GetNode().Set("hasItems", count > 0);
    }

    Bound<Text> _numberOfItemsText{this, "detail"};
};
VEXO_COMPONENT(InboxButton)

/// How many of the user's orders have been filled; it leads to them.
class TransferMarketButton final : public ComponentEx {
    void Start() override {
        Subscribe<TransferMarketState>([this] {
            const auto& market = GetState<TransferMarketState>();
            // The spaces around the dot stay ordinary ones, which leaves the line a place to break
            // between the two counts.
            _orders->SetMarkup(Progress("M_MAIN_BANNER_TRANSFER_BUY_COUNT", market.ExpandedBuyOrders) + " · " +
                               Progress("M_MAIN_BANNER_TRANSFER_SELL_COUNT", market.ExpandedSellOrders));
        });
        HubView::OnGuardedClick(Button(GetNode()), [] {
            // The orders tab is chosen before the menu moves to the market, so that the market
            // finds the choice already made when it is shown.
            Dispatch(TransferMarketActiveTabIndexAction{TransferMarketActiveTabIndexAction::OrdersTab});
            Dispatch(MenuShowTabAction{MenuTab::Transfer});
        });
    }

    template <class Order>
    static std::string Progress(const char* key, const std::vector<Ref<Order>>& orders) {
        // Counts the completed orders against all of them: five orders with two completed give the
        // arguments 2 and 5. Each order is dereferenced, so the list must hold no null.
        const auto completed =
            std::ranges::count(orders, OrderTransferState::Completed, [](const auto& order) { return order->State(); });
        // Each count holds together, so that a line too short for both breaks between them.
        std::string text = LocalizeKey(key, {completed, orders.size()});
        // Searching on from `at` is enough, because the two bytes that replace the space contain
        // no space themselves. In "2 / 5" the spaces are found at 1 and then at 4, as the first
        // replacement moved the rest along by one byte.
        for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at))
            text.replace(at, 1, "\u00a0");
        return text;
    }

    Bound<Text> _orders{this, "detail"};
};
VEXO_COMPONENT(TransferMarketButton)

/// The club of users that the shown profile belongs to, or with `shouldOnlyUseOwnersData` always the user's own.
class WebClubButton final : public ComponentEx {
    void Start() override {
        Button(GetNode()).OnClick([] {
            OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_CLUB_INFO_008",
                                             .PopupDescription = "$M_CLUB_INFO_009",
                                             .ConfirmButtonText = "$M_CLUB_INFO_010",
                                             .EnabledButtons = InfoButtons::Confirm})
                .Forget();
        });
        Subscribe<InGameClubState, UserInfoState>(&WebClubButton::Refresh);
    }

    // The user's own club comes from the club store and another user's from the profile. The two
    // are different types, which is why `Show` is a template.
    void Refresh() const {
        const auto profile = GetState<UserInfoState>().UserProfile;
        if (*_shouldOnlyUseOwnersData || IsOwners(profile))
            Show(GetState<InGameClubState>().ClubDashboardInfo);
        else
            Show(profile ? profile->ClubSystem : nullptr);
    }

    // Ownership is decided by the account name. If the account, the profile or its summary is
    // missing the answer is false, and `Refresh` turns to the profile's club, which is null
    // without a profile.
    static bool IsOwners(const Ref<Server::UserProfile>& profile) {
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        return account && profile && profile->AccountSummary && profile->AccountSummary->Name == account->Name;
    }

    template <class Club>
    void Show(const Ref<Club>& club) const {
        // A club without a name or a logo is treated like no club at all. The active flag set here
        // also guards the lines below: a null club never gets past the check that follows.
        SetActive(club && !club->Name.empty() && !club->Logo.empty());
        if (!IsActiveSelf())
            return;
        _name->SetText(club->Name);
        _count->SetText(std::to_string(club->MemberCnt));
        // The club comes again as each main screen opens, most often with the same logo, whose loading under way
        // would otherwise be dropped and begun again.
        auto logo = HubView::GetWebClubLogo(club->Logo);
        if (logo.RelativePath != _icon->RelativePath())
            _icon->SetSpriteAsync(std::move(logo)).Forget();
    }

    Bound<bool> _shouldOnlyUseOwnersData{this, "shouldOnlyUseOwnersData"};
    Bound<CdnImage> _icon{this, "webClubLogo"};
    Bound<Text> _name{this, "webClubName"};
    Bound<Text> _count{this, "memberCount"};
};
VEXO_COMPONENT(WebClubButton)

} // namespace

} // namespace VEXO::Game::UI
