#include "Core/UI/Slice.h"
#include "Core/Utils/PlatformUtil.h"
#include "Game/DevServersRegistry.h"
#include "Game/GameConfig.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/Login/LoginActions.h"
#include "Game/Store/Login/LoginState.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"
#include "Game/UI/CommonComponents/ChoiceList.h"

namespace VEXO::Game::UI {
namespace {

using Server::SecondPassStatus;

/// The login of a build without a publisher, where the user name is the account's owner.
class LoginScreen final : public Core::UI::Slice {
    void Start() override {
        using namespace Core::PlatformUtil;
        _username->OnValueChanged([this](const std::string&) { OnCredentialsValueChanged(); });
        _password->OnValueChanged([this](const std::string&) { OnCredentialsValueChanged(); });
        _loginButton->SetInteractable(false);
        _loginButton->OnClick([this] { OnLoginButtonPressed(); });
        _guestButton->SetActive(GetTargetPlatform() == TargetPlatform::IOS);
        _guestButton->OnClick([] { Dispatch(LoginCheckSuccessfulAction{SecondPassStatus::Disabled, "guest"}); });
        Observe(GetStore<LoginState::Store>().SelectLoginProgress(), &LoginScreen::OnLoginStatusChange);
    }

    /// The login button is left alone: a press turns it off, and only a change of the credentials turns it on again,
    /// so that a login without a check, which never raises the flag, cannot be sent twice.
    void OnLoginStatusChange(bool inProgress) {
        _isLoginInProgress = inProgress;
        _username->SetInteractable(!inProgress);
        _password->SetInteractable(!inProgress);
        _guestButton->SetInteractable(!inProgress);
    }

    void OnCredentialsValueChanged() {
        _loginButton->SetInteractable(!_isLoginInProgress && !_username->GetText().empty() &&
                                      !_password->GetText().empty());
    }

    void OnLoginButtonPressed() {
        if (!_loginButton->IsInteractable())
            return;
        _loginButton->SetInteractable(false);
        if (_gameConfig->SDK == SDK::None)
            Dispatch(LoginCheckSuccessfulAction{SecondPassStatus::Disabled, _username->GetText()});
        else
            Dispatch(LoginCheckRequestedAction{_username->GetText(), _password->GetText()});
    }

    Core::Inject<GameConfig> _gameConfig;
    Bound<InputField> _username{this, "username"};
    Bound<InputField> _password{this, "password"};
    Bound<Button> _loginButton{this, "loginButton"};
    Bound<Button> _guestButton{this, "guestLoginButton"};
    bool _isLoginInProgress = false;
};

class ServerButton final : public Core::UI::ComponentEx {
public:
    void SetServer(const std::string& serverName, const std::string& server) {
        GetNode().SetName(serverName + " ServerButton");
        _buttonLabel->SetText(serverName);
        _address->SetText(server);
        Button(GetNode()).OnClick([server] { Dispatch(ServerSelectedAction{server}); });
    }

private:
    Bound<Text> _buttonLabel{this, "buttonLabel"};
    Bound<Text> _address{this, "address"};
};

/// Switches the game's language, among those whose texts ship with it.
class LocalizationDropdown final : public Core::UI::ComponentEx {
    void Start() override {
        StringTables& tables = _localization->Tables();
        // Only the locales whose texts ship: choosing another one would blank every label of the game.
        std::vector<Locale> shipped = tables.ShippedLocales();
        std::vector<std::string> names;
        for (const Locale& locale : shipped)
            names.push_back(locale.Name);
        _locales->SetOptions(names, tables.SelectedLocale().Name);
        Observe(_locales->ValueChanged,
                [&tables, shipped = std::move(shipped)](int index) { tables.SelectLocale(shipped.at(index)); });
    }

    Core::Inject<Localization> _localization;
    Bound<ChoiceList> _locales{this, "locales"};
};

/// Boots the game against one of the development servers.
class ServerSelectionScreen final : public Core::UI::Slice {
    void Start() override {
        const auto registry = DevServersRegistry::Load();
        // The server that the game was started against leads: a local sandbox listens on a port chosen at launch.
        if (!_gameConfig->DefaultServer.empty())
            _serverButton->Instantiate<ServerButton>(_contentContainer)
                ->SetServer("Default", _gameConfig->DefaultServer);
        for (const auto& servers : {registry.KrStageServers, registry.DevServers, registry.CnStageServers,
                                    registry.ThStageServers, registry.VnStageServers}) {
            for (const auto& [name, url, port] : servers)
                _serverButton->Instantiate<ServerButton>(_contentContainer)->SetServer(name, url + ":" + port);
        }
    }

    Core::Inject<GameConfig> _gameConfig;
    Bound<Template> _serverButton{this, "serverButton"};
    Bound<Node> _contentContainer{this, "servers"};
};

VEXO_COMPONENT(LoginScreen)
VEXO_SCREEN_OF(LoginScreen, false, "TitleScreen", "LoginScreen")
VEXO_COMPONENT(ServerButton)
VEXO_COMPONENT(LocalizationDropdown)
VEXO_SCREEN(ServerSelectionScreen)

} // namespace
} // namespace VEXO::Game::UI
