/*
 * Stands in for the server at the end of a REST client's decorator chain, so a test decides what a
 * request gets and when. A request is noted first, then waits at the gate unless a pass is left,
 * and takes the oldest scripted answer once it is through. One that is cancelled or has an unsafe
 * path goes on to the next handler and uses up no answer.
 */
#include "tests/Support/ScriptedServer.h"

#include "Core/DataBroker/DataBroker.h"
#include "Core/Rest/Decorators.h"
#include "Core/Rest/RestProvider.h"
#include "Core/ServiceLocator.h"
#include "Engine/Tasks/Waits.h"

namespace VEXO::Tests {

using namespace Core;
using namespace Core::Rest;

Ref<ScriptedServer> ScriptedServer::Install() {
    const auto server = MakeRef<ScriptedServer>();
    // A new gate is unresolved, so without this the first request would wait until the test called
    // `Release`.
    server->Release();
    RestDecorators decorators;
    if (ServiceLocator::IsRegistered<DataBroker>())
        decorators.push_back(MakeRef<DataBrokerDecorator>());
    // Last in the chain, so the broker's decorator comes before it and can see the scripted
    // answers.
    decorators.push_back(server);
    ServiceLocator::Emplace<RestProvider>("", 30_s, decorators);
    return server;
}

void ScriptedServer::Answer(std::string body, int status) {
    const auto outcome = status == 0 ? HttpResponse::Outcome::Failed : HttpResponse::Outcome::Answered;
    _answers.push_back({.Result = outcome, .Status = status, .Body = std::move(body)});
}

std::vector<std::string> ScriptedServer::TakeLines() {
    std::vector<std::string> lines;
    for (const RequestContext& request : std::exchange(Requests, {}))
        lines.push_back(request.HttpVerb + " " + request.Path +
                        (request.Value.HasValue() ? " " + request.Value.Dump() : ""));
    return lines;
}

Task<ResponseContext> ScriptedServer::SendAsyncRequest(RequestContext context, CancellationToken token, Next next) {
    if (context.IsPathSafe && !token.IsCancellationRequested()) {
        Requests.push_back(context);
        // A cancellation only ends the wait; the check below then hands the request on.
        try {
            if (_passes > 0)
                --_passes;
            else
                co_await WithCancellation(_gate.GetTask(), token);
        } catch (const OperationCanceled&) {
        }
    }
    // The real transport settles these without touching the network.
    if (!context.IsPathSafe || token.IsCancellationRequested())
        co_return co_await next(context, token);

    if (_answers.empty())
        Answer(R"({"result":true})");
    // Taken after the wait, so held requests draw answers in the order they get through.
    const HttpResponse answer = _answers.front();
    _answers.pop_front();
    // As the real transport does, once the answer is in and before anything reads it.
    if (context.Exchanged)
        context.Exchanged(answer.Result);

    std::optional<RestError> error;
    if (!answer.IsSuccessful())
        error = RestError{std::make_exception_ptr(WebRequestError("Scripted failure"))};
    co_return ResponseContext(answer, error, context.ErrorHandlingConfig);
}

} // namespace VEXO::Tests
