/*
 * Runs the publisher's sign-in screen and the text shown while a login waits in a queue. Start
 * wires the widgets, subscribes Refresh to the login and publisher states, and then asks the
 * platform to initialize. From there on Refresh works out the buttons and the busy sign from both
 * states and, where terms apply, the policy toggle. Clicks on the buttons only dispatch actions;
 * their effects come back through the states.
 */
#include "Core/UI/Slice.h"
#include "Core/Utils/PlatformUtil.h"
#include "Engine/Device/Preferences.h"
#include "Engine/Scene/Pointer.h"
#include "Game/GameConfig.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Game/Store/Publisher/PublisherState.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

using LoginType = PubLoginRequestAction::LoginType;

constexpr auto PolicyAcceptedPrefsKey = "POLICY_ACCEPTED";
constexpr bool OffersGuestLogin = Core::PlatformUtil::GetTargetPlatform() == Core::PlatformUtil::TargetPlatform::IOS;

/// The link's id is the key of its web address.
std::string CreateTextLink(const std::string& textKey) {
    // For M_LOGIN_TERM_SERVICE the id is M_LOGIN_TERM_SERVICE_LINK, which the click handler passes
    // to LocalizeKey to get the address.
    return fmt::format(R"(<link="{}_LINK">{}</link>)", textKey, LocalizeKey(textKey));
}

/// Starts the publisher's platform, which lets a remembered user straight in, and otherwise offers its sign-in.
class PublisherLoginScreen final : public Core::UI::Slice {
    void Start() override {
        _appVersion->SetText("app version: " + _gameConfig->AppVersion);
        _resVersion->SetText("res version: " + _gameConfig->ResVersion);
        _overrides->SetActive(_gameConfig->DeveloperTools);
        _loginButton->OnClick([] { Dispatch(PubLoginRequestAction{LoginType::Normal}); });
        // One button serves two logins: Apple where terms apply, guest elsewhere.
        _guestButton->OnClick(
            [this] { Dispatch(PubLoginRequestAction{HasTerms() ? LoginType::Apple : LoginType::Guest}); });
        if (HasTerms())
            SetupDorvaneToS();
        // Subscribed before the request goes out, so that the state changes it causes reach
        // Refresh.
        Subscribe<LoginState, PublisherState>(&PublisherLoginScreen::Refresh);
        Dispatch(PubInitRequestAction{});
    }

    /// A session that ends before it has left this screen takes the platform's state with it.
    void OnShow() override {
        // While the first start is still pending, `_isPlatformReady` is false and no second
        // request is sent. Once the platform has been ready, a false IsInitialized means that its
        // state was lost, and it is started again.
        if (!_isPlatformReady || GetState<PublisherState>().IsInitialized)
            return;
        Refresh();
        Dispatch(PubInitRequestAction{});
    }

    void Refresh() {
        const bool isInitialized = GetState<PublisherState>().IsInitialized;
        const bool isLoggingIn = GetState<LoginState>().LoggingInProgress;
        // Where terms apply, both buttons stay disabled until the toggle is on, even when no login
        // is running.
        const bool canLogIn = !isLoggingIn && (!HasTerms() || _policyToggle->IsOn());
        // Once true it stays true, which lets OnShow tell a lost platform from one that has not
        // started yet.
        _isPlatformReady = _isPlatformReady || isInitialized;
        // Before initialization the button is hidden; during a login it stays visible but
        // disabled.
        _loginButton->SetActive(isInitialized);
        _loginButton->SetInteractable(canLogIn);
        _guestButton->SetActive(isInitialized && OffersGuestLogin);
        _guestButton->SetInteractable(canLogIn);
        _busy->SetActive(!isInitialized || isLoggingIn);
    }

    bool HasTerms() const { return _gameConfig->SDK == SDK::Dorvane; }

    void SetupDorvaneToS() {
        const std::string comma = LocalizeKey("M_LOGIN_TERM_AND");
        _policyText->SetMarkup(LocalizeKey("M_LOGIN_TERM_AGREED") + CreateTextLink("M_LOGIN_TERM_SERVICE") + comma +
                               CreateTextLink("M_LOGIN_TERM_PRIVACY") + comma + CreateTextLink("M_LOGIN_TERM_CHILD") +
                               LocalizeKey("M_LOGIN_TERM_AND_2") + CreateTextLink("M_LOGIN_TERM_3RD_PARTY"));
        _policyText->OnPointer(PointerEventType::Click, [this](const PointerEvent& event) {
            // An empty key means that the click hit no link.
            if (const std::string linkKey = _policyText->LinkAt(event.Position); !linkKey.empty())
                Dispatch(PubWebPageAction{LocalizeKey(linkKey)});
        });
        // Acceptance is reset at each start of the screen and has to be given again; the toggle
        // then stores 1 or 0.
        Preferences::SetInt(PolicyAcceptedPrefsKey, 0);
        _policyToggle->OnValueChanged([this](bool isOn) {
            Preferences::SetInt(PolicyAcceptedPrefsKey, isOn);
            // The toggle is not part of the subscribed states, so the buttons have to be refreshed
            // by hand.
            Refresh();
        });
        _terms->SetActive(true);
    }

    Core::Inject<GameConfig> _gameConfig;
    Bound<Button> _loginButton{this, "loginButton"};
    Bound<Button> _guestButton{this, "guestLoginButton"};
    Bound<Node> _busy{this, "busy"};
    Bound<Text> _appVersion{this, "appVersion"};
    Bound<Text> _resVersion{this, "resVersion"};
    Bound<Node> _terms{this, "terms"};
    Bound<Text> _policyText{this, "policyText"};
    Bound<Toggle> _policyToggle{this, "policyToggle"};
    Bound<Node> _overrides{this, "overrides"};
    bool _isPlatformReady = false;
};

/// Shows the user's place in the queue of a full server.
class LoginQueueStatus final : public Core::UI::Slice {
    void Start() override {
        Observe(GetStore<LoginState::Store>().SelectLoginStatus(), [this](const std::string& status) {
            // Without a status from the store, the general waiting text is shown.
            _statusText->SetMarkup(status.empty() ? LocalizeKey("LOGIN_WAIT") : status);
        });
    }

    Bound<LocalizedText> _statusText{this, "statusText"};
};

VEXO_COMPONENT(PublisherLoginScreen)
VEXO_SCREEN_OF(LoginScreenKalvor, false, "TitleScreen", "PublisherLoginScreen")
VEXO_SCREEN_OF(LoginScreenDorvane, false, "TitleScreen", "PublisherLoginScreen")
VEXO_SCREEN_OF(LoginScreenSelmir, false, "TitleScreen", "PublisherLoginScreen")

VEXO_COMPONENT(LoginQueueStatus)
VEXO_SCREEN_OF(LoginQueueStatus, false, "TitleScreen", "LoginQueueStatus")

} // namespace
} // namespace VEXO::Game::UI
