#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Publisher/PublisherState.h"

namespace VEXO::Game::UI {

/// Shows when a newer privacy agreement waits for the user's confirmation.
class RedDot final : public Core::UI::ComponentEx {
    void Start() override {
        _dotImage->SetActive(
            _piaHandler->ShowRedDot(GetState<PublisherState>().AccountInfo, _gameConfig->SDK, AgreementConfirmedAt()));
    }

    static std::optional<DateTime> AgreementConfirmedAt() {
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        if (!account || !account->SimpleCounter || !account->SimpleCounter->Pia)
            return std::nullopt;
        return account->SimpleCounter->Pia->AgreementConfirmedAt;
    }

    Core::Inject<PiaHandler> _piaHandler;
    Core::Inject<GameConfig> _gameConfig;
    Bound<Node> _dotImage{this, "dot"};
};
VEXO_COMPONENT(RedDot)

} // namespace VEXO::Game::UI
