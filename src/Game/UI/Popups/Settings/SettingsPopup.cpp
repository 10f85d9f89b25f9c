/*
 * Builds the settings popup from labelled switches, support-service buttons and a block of user
 * details. The edition read from GameConfig, together with feature flags and the region, decides
 * which rows and buttons show when each part starts. A flip travels from the toggle through the
 * row's ValueWasChanged to a handler that dispatches a store action; nothing here writes a setting
 * directly. Values travel the other way through SetValueInstant, which is silent, so a refresh
 * from the account is not sent back as a save.
 */
#include "Core/UI/Popup.h"
#include "Game/Audio/LocalSettings.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/GameConfig.h"
#include "Game/GameInfo.h"
#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/CouponPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/MainMenuPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Audio/AudioState.h"
#include "Game/Store/Pia/PiaActions.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Game/Store/Settings/SettingsState.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/LinkButton.h"

namespace VEXO::Game::UI {
namespace {

using Core::ServiceLocator;

/// A labelled switch that reports the user's flips, and only those.
class SettingsToggleRow final : public Component {
public:
    /// Sets the switch without telling anyone.
    void SetValueInstant(bool isOn) const {
        // The view and the toggle are two handles on one node. The label needs its own update
        // here, because this path does not rely on the OnValueChanged handler that otherwise
        // refreshes it.
        _toggleView->SetValueInstant(isOn);
        ShowState(isOn);
    }

    Event<bool> ValueWasChanged;

private:
    static constexpr auto _onKey = "$M_OPTION_BGM_SWITCH_ON";
    static constexpr auto _offKey = "$M_OPTION_BGM_SWITCH_OFF";

    void OnCreate() override {
        _toggle->OnValueChanged([this](bool isOn) {
            ValueWasChanged.Invoke(isOn);
            ShowState(isOn);
        });
    }

    void ShowState(bool isOn) const { _toggleTextValue->SetKey(isOn ? _onKey : _offKey); }

    Bound<Toggle> _toggle{this, "toggle"};
    Bound<CustomHorizontalToggleView> _toggleView{this, "toggle"};
    Bound<LocalizedText> _toggleTextValue{this, "toggleTextValue"};
};
VEXO_COMPONENT(SettingsToggleRow)

/// The publisher's support services. Which of them show depends on the edition; this one reports `SDK_Kalvor`.
class ServiceSection final : public Core::UI::ComponentEx {
public:
    // Picks the layout without recording the edition, so the callers assign _sdk in the argument;
    // OnServiceRobotClick reads that field later. Every value but Kalvor takes the partner layout,
    // where SDK::None matches neither partner and leaves all the buttons and links hidden.
    void SetActiveBySDK(SDK sdk) {
        if (sdk == SDK::Kalvor)
            SetKalvorLayout();
        else
            SetPartnerLayout(sdk);
    }
    void SetKalvorSDK() { SetActiveBySDK(_sdk = SDK::Kalvor); }
    void SetDorvaneSDK() { SetActiveBySDK(_sdk = SDK::Dorvane); }
    void SetSelmirSDK() { SetActiveBySDK(_sdk = SDK::Selmir); }

private:
    static constexpr auto TermsOfServiceLinkKey = "M_OPTION_TERM_SERVICE_LINK";
    static constexpr auto PrivacyTermsLinkKey = "M_OPTION_TERM_PRIVACY_LINK";
    static constexpr auto OperationTermsLinkKey = "M_OPTION_TERM_OPS_LINK";
    static constexpr auto ThirdPartyLinkKey = "M_OPTION_TERM_3RD_PARTY_LINK";
    static constexpr auto ProductNumberLinkKey = "M_OPTION_TERM_BACKUP_NUMBER_LINK";
    static constexpr auto DorvaneInquiryLinkKey = "M_OPTION_DORVANE_INQUIRY_LINK";

    void Start() override { SetActiveBySDK(_sdk = ServiceLocator::Get<GameConfig>().SDK); }

    // Like the partner layout, sets the visibility of every button and link, those it hides
    // included, because the public setters can swap one layout for the other on a live section.
    void SetKalvorLayout() {
        _customerSupportButton->SetActive(true);
        _couponButton->SetActive(IsFeatureOn(FeatureSetConstants::FeatureSetIdMobileOptionCoupon));
        _couponButton->SetOnClickAction([this] { OpenCouponPopup(); });
        _restorePurchaseButton->SetActive(IsFeatureOn(FeatureSetConstants::FeatureSetIdMobileOptionSupportRestore));
        // A guest gets no one-to-one inquiry. The section has no subscription, so the button
        // follows the guest mode as it was when the layout was applied.
        _oneOneInquiryButton->SetActive(!GetState<PublisherState>().IsGuestMode);
        _serviceRobotButton->SetActive(false);
        for (const auto* link : TermsLinks())
            (*link)->SetActive(false);
        _customerSupportButton->SetOnClickAction([] { Dispatch(PubCustomerSupport{}); });
        _restorePurchaseButton->SetOnClickAction(
            [] { Dispatch(PubRestorePurchaseAction{PurchaseRestoreType::Button}); });
        _oneOneInquiryButton->SetOnClickAction([] { Dispatch(PubCustomerOneOne{}); });
    }

    /// The partners' editions open pages of their own rather than the platform's services.
    void SetPartnerLayout(SDK sdk) {
        const bool isDorvane = sdk == SDK::Dorvane;
        const bool isSelmir = sdk == SDK::Selmir;
        // Selmir reuses the customer support button as its link to the terms of service; the terms
        // links below are for Dorvane.
        _customerSupportButton->SetActive(isSelmir);
        if (isSelmir)
            _customerSupportButton->SetLinkByLocalizationKey(TermsOfServiceLinkKey);
        _couponButton->SetActive(false);
        _restorePurchaseButton->SetActive(false);
        // The inquiry button opens Dorvane's own page here and does not depend on guest mode as it
        // does in the Kalvor layout.
        _oneOneInquiryButton->SetActive(isDorvane);
        if (isDorvane)
            _oneOneInquiryButton->SetLinkByLocalizationKey(DorvaneInquiryLinkKey);
        const auto& accountInfo = GetState<PublisherState>().AccountInfo;
        // The robot needs three things at once: the Dorvane edition, an account that IsZyLogin
        // accepts, and at least one of the two feature flags. With both flags off it stays hidden
        // whatever the account.
        _serviceRobotButton->SetActive(isDorvane && PiaHandler::IsZyLogin(accountInfo) &&
                                       (IsFeatureOn(FeatureSetConstants::FeatureSetIdPartnerService) ||
                                        IsFeatureOn(FeatureSetConstants::FeatureSetIdMiit)));
        _serviceRobotButton->SetOnClickAction([this] { OnServiceRobotClick(); });
        // Each link sits beside its key so that one loop serves them all. The table holds pointers
        // to the members, as TermsLinks does, and a key is set only when the link is shown.
        const std::pair<const Bound<LinkButton>*, const char*> links[] = {
            {&_termsOfServiceClickableLink, TermsOfServiceLinkKey},
            {&_privacyTermsClickableLink, PrivacyTermsLinkKey},
            {&_operationTermsClickableLink, OperationTermsLinkKey},
            {&_thirdPartyClickableLink, ThirdPartyLinkKey},
            {&_productNumberLink, ProductNumberLinkKey}};
        for (const auto& [link, key] : links) {
            (*link)->SetActive(isDorvane);
            if (isDorvane)
                (*link)->SetLinkByLocalizationKey(key);
        }
    }

    // Opens the service page first, then dispatches the confirmation only if the red dot is due
    // for this account and edition. Tying it to the dot keeps a tap without one from dispatching
    // another confirmation.
    void OnServiceRobotClick() const {
        Dispatch(PubDorvaneServicePageAction{});
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        // The account, its SimpleCounter or the Pia in it may each be null; the red dot is then
        // judged with nullopt, that is, without a confirmation time.
        const auto pia = account && account->SimpleCounter ? account->SimpleCounter->Pia : nullptr;
        if (ServiceLocator::Get<PiaHandler>().ShowRedDot(GetState<PublisherState>().AccountInfo, _sdk,
                                                         pia ? pia->AgreementConfirmedAt : std::nullopt))
            Dispatch(PiaAgreementConfirmedAction{});
    }

    std::vector<const Bound<LinkButton>*> TermsLinks() const {
        return {&_termsOfServiceClickableLink, &_privacyTermsClickableLink, &_operationTermsClickableLink,
                &_thirdPartyClickableLink, &_productNumberLink};
    }

    void OpenCouponPopup() { OpenPopup(CouponPopupConfig{}, PopupStrategy::HideAndRemoveFromHistory).Forget(); }

    // The edition last set by Start or one of the three setters, None before that.
    SDK _sdk = SDK::None;
    Bound<LinkButton> _customerSupportButton{this, "customerSupportButton"};
    Bound<LinkButton> _couponButton{this, "couponButton"};
    Bound<LinkButton> _restorePurchaseButton{this, "restorePurchaseButton"};
    Bound<LinkButton> _oneOneInquiryButton{this, "oneOneInquiryButton"};
    Bound<LinkButton> _serviceRobotButton{this, "serviceRobotButton"};
    Bound<LinkButton> _termsOfServiceClickableLink{this, "termsOfServiceClickableLink"};
    Bound<LinkButton> _privacyTermsClickableLink{this, "privacyTermsClickableLink"};
    Bound<LinkButton> _operationTermsClickableLink{this, "operationTermsClickableLink"};
    Bound<LinkButton> _thirdPartyClickableLink{this, "thirdPartyClickableLink"};
    Bound<LinkButton> _productNumberLink{this, "productNumberLink"};
};
VEXO_COMPONENT(ServiceSection)

/// Who the user is: the publisher's account id or the guest notice, the club's name and the version.
class PrivacySection final : public Core::UI::ComponentEx {
    static constexpr auto _playerNameKey = "$M_OPTION_PLAYERINFO_PLAYERNAME";
    static constexpr auto _kalvorIdKey = "$M_OPTION_PLAYERINFO_KVID";
    static constexpr auto _versionKey = "$M_OPTION_VERSION";
    static constexpr auto _guestKey = "M_OPTION_PLAYERINFO_GUEST";
    // Horizontal distance between the guest notice and the bind button, in the units of the local
    // position.
    static constexpr float GuestBindButtonGap = 100;

    void Start() override {
        const auto& config = ServiceLocator::Get<GameConfig>();
        SetPublisherId(config.SDK);
        _versionText->SetKey(_versionKey, {config.AppVersion, ServiceLocator::Get<GameInfoUtil>().GetResRevision()});
        // The name follows the account through the subscription, while the id and the version are
        // set once in Start. With no account the name is filled in as an empty string.
        Subscribe<AccountState>([this] {
            const auto& account = GetState<AccountState>().Account.Get();
            _userIdText->SetKey(_playerNameKey, {account ? account->Name : std::string()});
        });
    }

    // Shows the id row for Kalvor and Selmir only. The bind button is hidden before the early
    // return, so the guest branch is the one place that shows it.
    void SetPublisherId(SDK sdk) const {
        const bool shows = sdk == SDK::Kalvor || sdk == SDK::Selmir;
        _publisherIdRow->SetActive(shows);
        _publisherIdText->GetNode().SetActive(shows);
        _guestBindButton->SetActive(false);
        if (!shows)
            return;
        const auto& publisher = GetStore<PublisherState::Store>();
        if (publisher.State().IsGuestMode) {
            _publisherIdText->SetText(LocalizeKey(_guestKey));
            _guestBindButton->SetActive(true);
            _guestBindButton->SetOnClick([] { Dispatch(PubGuestBindRequest{}); });
            const RectTransform button(*_guestBindButton);
            // The text must be set before this, since the button is placed by the text's preferred
            // width: a notice 240 wide puts it at X = 240 + 100 = 340. Y stays as it was.
            button.SetLocalPosition({RectTransform(_publisherIdText->GetNode()).PreferredSize().X + GuestBindButtonGap,
                                     button.LocalPosition().Y});
        } else {
            _publisherIdText->SetKey(_kalvorIdKey, {publisher.GetID()});
        }
    }

    Bound<Node> _publisherIdRow{this, "publisherIdRow"};
    Bound<LocalizedText> _publisherIdText{this, "publisherIdText"};
    Bound<LocalizedText> _userIdText{this, "userIdText"};
    Bound<LocalizedText> _versionText{this, "versionText"};
    Bound<Button> _guestBindButton{this, "guestBindButton"};
};
VEXO_COMPONENT(PrivacySection)

/// The switches of sound, notifications and exposure, the support services and who the user is. It saves only what the
/// user flips; the server-saved switches show the account's values whenever a new account record comes.
class SettingsPopup final : public Core::UI::PopupOf<SettingsPopupConfig> {
    void Start() override {
        _closeButton->OnClick([this] { OnCloseButtonClicked(); });
        // The switches say whether sound is on while the actions carry mute, hence the negation:
        // switching the music on sends false.
        Listen(_bgmToggle, [](bool on) { Dispatch(AudioBgmMuteChangeRequested{!on}); });
        Listen(_sfxToggle, [](bool on) { Dispatch(AudioSfxMuteChangeRequested{!on}); });
        Listen(_transferMarketNotificationToggle, [](bool on) { Dispatch(TransferMarketNotificationSaveAction{on}); });
        Listen(_matchEndNotificationToggle, [](bool on) { Dispatch(MatchEndNotificationSaveAction{on}); });
        _creditsButton->OnClick([this] { OnCreditsClick(); });
        _removeAccountButton->OnClick([] { Dispatch(PubRemoveAccountRequestAction{}); });

        const SDK sdk = ServiceLocator::Get<GameConfig>().SDK;
        const bool showsPushRows = sdk != SDK::Dorvane;
        // The push rows are hidden in the Dorvane edition; their listeners above are attached all
        // the same.
        _transferMarketNotificationToggle->GetNode().SetActive(showsPushRows);
        _matchEndNotificationToggle->GetNode().SetActive(showsPushRows);
        const std::string& region = ServiceLocator::Get<Localization>().GetRegion();
        // Account removal is offered by Dorvane in any region and by Selmir in th and vn only.
        // Credits take the opposite value, so exactly one of the two buttons shows: Selmir in th
        // gets removal, Selmir elsewhere and Kalvor get credits.
        const bool removesAccount = sdk == SDK::Dorvane || (sdk == SDK::Selmir && (region == "th" || region == "vn"));
        _removeAccountButton->SetActive(removesAccount);
        _creditsButton->SetActive(!removesAccount);
        _developerTools->SetActive(ServiceLocator::Get<GameConfig>().DeveloperTools);
        _noticeDebugButton->OnClick(
            [] { Screens().Navigate(ScreenNames::NoticeDebugScreen, false, PopupStrategy::HideAndRemoveFromHistory); });

        // Sound comes from LocalSettings rather than from the account, so these two switches are
        // filled once here and are left out of ShowSavedSwitches.
        auto& localSettings = ServiceLocator::Get<LocalSettings>();
        _bgmToggle->SetValueInstant(localSettings.BgmActive());
        _sfxToggle->SetValueInstant(localSettings.SfxActive());

        const bool showsExposure = IsFeatureOn(FeatureSetConstants::FeatureSetIdMiit);
        // A heading over no switch at all would read as a section that failed to load.
        _notificationsHeading->SetActive(showsPushRows || showsExposure);
        _miitLeaderboardExposureToggle->GetNode().SetActive(showsExposure);
        _miitInfoExposureToggle->GetNode().SetActive(showsExposure);
        _miitExposureDescription->SetActive(showsExposure);
        // With the feature off the two rows are hidden and get no listener, so no exposure save
        // can start from them.
        if (showsExposure) {
            Listen(_miitLeaderboardExposureToggle, [](bool on) { Dispatch(MiitLeaderboardExposureSaveAction{on}); });
            Listen(_miitInfoExposureToggle, [](bool on) { Dispatch(MiitInfoExposureSaveAction{on}); });
        }
        ShowSavedSwitches();
        Subscribe<AccountState>(&SettingsPopup::ShowSavedSwitches);
    }

    /// The server-saved switches as the account holds them. A refused save leaves the account as it was, and the
    /// switch where the user put it; a save whose answer was lost is settled by the account that the reloads bring.
    void ShowSavedSwitches() const {
        // Read from the derived settings, though the subscription is on AccountState. The silent
        // setter matters: raising ValueWasChanged here would dispatch saves in answer to account
        // updates. The exposure switches are set even while hidden.
        const auto& options = GetState<SettingsDerivativeState>();
        _transferMarketNotificationToggle->SetValueInstant(options.PushForTrade);
        _matchEndNotificationToggle->SetValueInstant(options.PushForMatch);
        _miitLeaderboardExposureToggle->SetValueInstant(options.MiitLeaderboardExposure);
        _miitInfoExposureToggle->SetValueInstant(options.MiitInfoExposure);
    }

    void OnAndroidBackButton() override { OnCloseButtonClicked(); }
    void OnCloseButtonClicked() { Close(); }

    /// The credits are shown in a notice of their own: a button that the user sees and that does nothing would read
    /// as a broken one.
    void OnCreditsClick() {
        OpenPopup(GenericInfoPopupConfig::Notice("$M_OPTION_CREDITS", "$M_OPTION_CREDITS_DESC")).Forget();
    }

    void Listen(const Bound<SettingsToggleRow>& row, std::function<void(bool)> handler) {
        Keep(row->ValueWasChanged.Subscribe(std::move(handler)));
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _creditsButton{this, "creditsButton"};
    Bound<Button> _removeAccountButton{this, "removeAccountButton"};
    Bound<Node> _developerTools{this, "developerTools"};
    Bound<Node> _notificationsHeading{this, "notificationsHeading"};
    Bound<Button> _noticeDebugButton{this, "noticeDebugButton"};
    Bound<SettingsToggleRow> _bgmToggle{this, "bgmToggle"};
    Bound<SettingsToggleRow> _sfxToggle{this, "sfxToggle"};
    Bound<SettingsToggleRow> _transferMarketNotificationToggle{this, "transferMarketNotificationToggle"};
    Bound<SettingsToggleRow> _matchEndNotificationToggle{this, "matchEndNotificationToggle"};
    Bound<SettingsToggleRow> _miitLeaderboardExposureToggle{this, "miitLeaderboardExposureToggle"};
    Bound<SettingsToggleRow> _miitInfoExposureToggle{this, "miitInfoExposureToggle"};
    Bound<Node> _miitExposureDescription{this, "miitExposureDescription"};
};
VEXO_SCREEN(SettingsPopup)

} // namespace

} // namespace VEXO::Game::UI
