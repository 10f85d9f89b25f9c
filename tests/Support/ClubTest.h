#pragma once

#include "Core/Store/StoreRegistry.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Rest/Api.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/FakeScreenManager.h"
#include "tests/Support/TestSandbox.h"

namespace VEXO::Game {

inline void PrintTo(const Ref<PlayerExpanded>& card, std::ostream* out) {
    *out << (card ? card->ToString() : "no card");
}

} // namespace VEXO::Game

namespace VEXO::Tests {

/// The fixture of flows that work on the user's cards and teams: the client without its views, against a sandbox.
///
/// A test registers the further stores and flows that it is about, arranges the account, and calls `SignIn`.
class ClubTest : public EngineTest {
protected:
    struct Toast {
        std::string Text;
        bool IsSuccess = false;
        bool operator==(const Toast&) const = default;
    };

    ClubTest();
    ~ClubTest() override;

    /// Loads the static tables and the account, as the boot sequence does.
    void SignIn();
    /// Fetches the account again, after the test has changed it on the server.
    void ReloadAccount();
    /// Runs frames until what has been set off is over, as far as it needs neither the user nor a long wait.
    void Settle() { Step(12); }

    template <class Action>
    void Do(Action action) {
        registry.Dispatch(std::move(action));
        Settle();
    }

    /// Closes an open popup with this answer.
    template <class Config>
    void Answer(Core::UI::ResultOf<Config> result = {}) {
        screens.ClosePopup<Config>(std::move(result));
        Settle();
    }

    template <class State>
    const State& StateOf() const {
        return registry.GetState<State>();
    }

    const Game::PlayerList& Cards() const;
    /// The store's present card with this id; null when there is none.
    Ref<Game::PlayerExpanded> Card(const std::string& cardId) const { return FindPlayer(Cards(), cardId); }

    Sandbox::TestSandbox server;
    /// Has founded a club.
    Sandbox::TestUser user;
    FakeScreenManager& screens = FakeScreenManager::Install();
    Core::Store::StoreRegistry& registry = Core::ServiceLocator::Emplace<Core::Store::StoreRegistry>();
    std::vector<Toast> toasts;
    /// The failures that reached the central error handler, including those that it would not show.
    std::vector<Game::ApiError> apiErrors;
};

} // namespace VEXO::Tests
