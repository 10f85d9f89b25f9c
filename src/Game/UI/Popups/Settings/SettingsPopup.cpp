#include "Core/UI/Popup.h"
#include "Game/Audio/LocalSettings.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/GameConfig.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/CouponPopups.h"
#include "Game/Navigation/MainMenuPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Audio/AudioState.h"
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

/// The publisher's support services. This edition reports `SDK_Kalvor`; the partners' columns hide it all.
class ServiceSection final : public Core::UI::ComponentEx {
public:
    void SetActiveBySDK(SDK sdk) {
        const bool isKalvor = sdk == SDK::Kalvor;
        _customerSupportButton->SetActive(isKalvor);
        _couponButton->SetActive(isKalvor && IsFeatureOn(FeatureSetConstants::FeatureSetIdMobileOptionCoupon));
        _couponButton->SetOnClickAction([this] { OpenCouponPopup(); });
        _restorePurchaseButton->SetActive(isKalvor &&
                                          IsFeatureOn(FeatureSetConstants::FeatureSetIdMobileOptionSupportRestore));
        _oneOneInquiryButton->SetActive(isKalvor && !GetState<PublisherState>().IsGuestMode);
        for (const auto* link : {&_termsOfServiceClickableLink, &_privacyTermsClickableLink,
                                 &_operationTermsClickableLink, &_thirdPartyClickableLink, &_productNumberLink})
            (*link)->SetActive(false);
        _customerSupportButton->SetOnClickAction([] { Dispatch(PubCustomerSupport{}); });
        _restorePurchaseButton->SetOnClickAction(
            [] { Dispatch(PubRestorePurchaseAction{PurchaseRestoreType::Button}); });
        _oneOneInquiryButton->SetOnClickAction([] { Dispatch(PubCustomerOneOne{}); });
    }

private:
    void Start() override { SetActiveBySDK(ServiceLocator::Get<GameConfig>().SDK); }

    void OpenCouponPopup() { OpenPopup(CouponPopupConfig{}, PopupStrategy::HideAndRemoveFromHistory).Forget(); }

    Bound<LinkButton> _customerSupportButton{this, "customerSupportButton"};
    Bound<LinkButton> _couponButton{this, "couponButton"};
    Bound<LinkButton> _restorePurchaseButton{this, "restorePurchaseButton"};
    Bound<LinkButton> _oneOneInquiryButton{this, "oneOneInquiryButton"};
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
    static constexpr float GuestBindButtonGap = 100;

    void Start() override {
        const auto& config = ServiceLocator::Get<GameConfig>();
        SetPublisherId(config.SDK);
        _versionText->SetKey(_versionKey, {config.AppVersion, config.ResRevision});
        Subscribe<AccountState>([this] {
            const auto& account = GetState<AccountState>().Account.Get();
            _userIdText->SetKey(_playerNameKey, {account ? account->Name : std::string()});
        });
    }

    void SetPublisherId(SDK sdk) const {
        const bool shows = sdk == SDK::Kalvor || sdk == SDK::Selmir;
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
            button.SetLocalPosition({RectTransform(_publisherIdText->GetNode()).PreferredSize().X + GuestBindButtonGap,
                                     button.LocalPosition().Y});
        } else {
            _publisherIdText->SetKey(_kalvorIdKey, {publisher.GetID()});
        }
    }

    Bound<LocalizedText> _publisherIdText{this, "publisherIdText"};
    Bound<LocalizedText> _userIdText{this, "userIdText"};
    Bound<LocalizedText> _versionText{this, "versionText"};
    Bound<Button> _guestBindButton{this, "guestBindButton"};
};
VEXO_COMPONENT(PrivacySection)

/// The switches of sound, notifications and exposure, the support services and who the user is. It reads the
/// switches once, when it opens, and saves only what the user flips.
class SettingsPopup final : public Core::UI::PopupOf<SettingsPopupConfig> {
    void Start() override {
        _closeButton->OnClick([this] { OnCloseButtonClicked(); });
        Listen(_bgmToggle, [](bool on) { Dispatch(AudioBgmMuteChangeRequested{!on}); });
        Listen(_sfxToggle, [](bool on) { Dispatch(AudioSfxMuteChangeRequested{!on}); });
        Listen(_transferMarketNotificationToggle, [](bool on) { Dispatch(TransferMarketNotificationSaveAction{on}); });
        Listen(_matchEndNotificationToggle, [](bool on) { Dispatch(MatchEndNotificationSaveAction{on}); });
        _creditsButton->OnClick([] {});
        _removeAccountButton->OnClick([] { Dispatch(PubRemoveAccountRequestAction{}); });

        const SDK sdk = ServiceLocator::Get<GameConfig>().SDK;
        const bool showsPushRows = sdk != SDK::Dorvane;
        _transferMarketNotificationToggle->GetNode().SetActive(showsPushRows);
        _matchEndNotificationToggle->GetNode().SetActive(showsPushRows);
        const std::string& region = ServiceLocator::Get<Localization>().GetRegion();
        const bool removesAccount = sdk == SDK::Dorvane || (sdk == SDK::Selmir && (region == "th" || region == "vn"));
        _removeAccountButton->SetActive(removesAccount);
        _creditsButton->SetActive(!removesAccount);

        auto& localSettings = ServiceLocator::Get<LocalSettings>();
        const auto& options = GetState<SettingsDerivativeState>();
        _bgmToggle->SetValueInstant(localSettings.BgmActive());
        _sfxToggle->SetValueInstant(localSettings.SfxActive());
        _transferMarketNotificationToggle->SetValueInstant(options.PushForTrade);
        _matchEndNotificationToggle->SetValueInstant(options.PushForMatch);

        const bool showsExposure = IsFeatureOn(FeatureSetConstants::FeatureSetIdMiit);
        _miitLeaderboardExposureToggle->GetNode().SetActive(showsExposure);
        _miitInfoExposureToggle->GetNode().SetActive(showsExposure);
        _miitExposureDescription->SetActive(showsExposure);
        if (showsExposure) {
            _miitLeaderboardExposureToggle->SetValueInstant(options.MiitLeaderboardExposure);
            _miitInfoExposureToggle->SetValueInstant(options.MiitInfoExposure);
            Listen(_miitLeaderboardExposureToggle, [](bool on) { Dispatch(MiitLeaderboardExposureSaveAction{on}); });
            Listen(_miitInfoExposureToggle, [](bool on) { Dispatch(MiitInfoExposureSaveAction{on}); });
        }
    }

    void OnAndroidBackButton() override { OnCloseButtonClicked(); }
    void OnCloseButtonClicked() { Close(); }

    void Listen(const Bound<SettingsToggleRow>& row, std::function<void(bool)> handler) {
        Keep(row->ValueWasChanged.Subscribe(std::move(handler)));
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _creditsButton{this, "creditsButton"};
    Bound<Button> _removeAccountButton{this, "removeAccountButton"};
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
