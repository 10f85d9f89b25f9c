/*
 * Decides anew with each account change whether a dot is visible, by passing the publisher's
 * account info, the SDK configuration and the confirmation date to PiaHandler. The publisher's
 * state is only read at that moment and does not trigger an update itself.
 */
#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Pia/PiaHandler.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Publisher/PublisherState.h"

namespace VEXO::Game::UI {

/// Shows while a newer privacy agreement waits for the user's confirmation, which comes back with the account.
class RedDot final : public Core::UI::ComponentEx {
    void Start() override {
        Subscribe<AccountState>([this] {
            _dotImage->SetActive(_piaHandler->ShowRedDot(GetState<PublisherState>().AccountInfo, _gameConfig->SDK,
                                                         AgreementConfirmedAt()));
        });
    }

    static std::optional<DateTime> AgreementConfirmedAt() {
        const Ref<Server::Account> account = GetState<AccountState>().Account;
        // The date lies behind three links that may each be null. If one is missing, the handler
        // receives no date rather than a default one.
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
