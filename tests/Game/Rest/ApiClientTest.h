/*
 * Gives client tests a scripted server and a handler object that notes failures instead of showing
 * them. A test scripts a reply, calls a client, and looks at the server's requests or the
 * handler's notes.
 */
#pragma once

#include "Game/GameConfig.h"
#include "Game/Rest/Items/IItemsApiErrorHandler.h"
#include "tests/Support/EngineTest.h"
#include "tests/Support/ScriptedServer.h"

namespace VEXO::Game {

/// The feature clients over a scripted server, with error handlers that only take notes.
class ApiClientTest : public Tests::EngineTest {
protected:
    struct Notices final : IApiErrorHandler, IItemsApiErrorHandler {
        std::vector<std::string> Seen;
        /// While set, the user is still being told of each failure until it ends.
        std::optional<CompletionSource<>> Telling;

        Task<> HandleError(ApiError error) override {
            Seen.push_back("central " + error.Reason);
            return Telling ? Telling->GetTask() : CompletedTask();
        }
        // This interception answers true and the one for multiple use answers false, so tests can
        // meet both outcomes.
        bool TryInterceptItemUseError(const ApiError& error) override {
            Seen.push_back("use " + error.Reason);
            return true;
        }
        bool TryInterceptItemMultiUseError(const ApiError& error) override {
            Seen.push_back("multi " + error.Reason);
            return false;
        }
    };

    // Requests that carry versions show these two values, 1.2.3 and 45.
    ApiClientTest() {
        Core::ServiceLocator::Register(RefOf(GameConfig{.AppVersion = "1.2.3", .ResVersion = "45"}));
        Core::ServiceLocator::Register<IApiErrorHandler>(_notices);
        Core::ServiceLocator::Register<IItemsApiErrorHandler>(_notices);
    }

    // The body is inserted as it is, so it must be valid JSON: "Players" with [] gives
    // {"result":true,"resources":[{"resource":"Players","body":[]}]}.
    void AnswerWith(std::string_view resource, std::string_view body) {
        _server->Answer(
            fmt::format(R"({{"result":true,"resources":[{{"resource":"{}","body":{}}}]}})", resource, body));
    }

    void Refuse() { _server->Answer(R"({"result":false,"reason":"NO","code":77})"); }

    const Ref<Tests::ScriptedServer> _server = Tests::ScriptedServer::Install();
    const Ref<Notices> _notices = MakeRef<Notices>();
};

} // namespace VEXO::Game
