#pragma once

#include "Core/Rest/RestClient.h"

#include <deque>

namespace VEXO::Tests {

/// The last decorator of a REST client in a test: it notes each request and answers in the server's place.
class ScriptedServer final : public Core::Rest::RestDecorator {
public:
    /// Registers a `RestProvider` that ends in a new scripted server. Its base path is empty, and it feeds the data
    /// broker if one is registered.
    static Ref<ScriptedServer> Install();

    /// Scripts the next answer. Status 0 is a lost connection. Unscripted requests get {"result":true}.
    void Answer(std::string body, int status = 200);

    /// Until `Release`, requests are noted but not answered.
    void Hold() { _gate = {}; }
    /// Answers the next `count` requests and holds the ones after them, until `Release`.
    void HoldAfter(int count) {
        Hold();
        _passes = count;
    }
    void Release() { _gate.TrySetResult(); }

    /// Each request since the last call, as `POST /path {"body":1}`.
    std::vector<std::string> TakeLines();

    std::vector<Core::Rest::RequestContext> Requests;

private:
    Task<Core::Rest::ResponseContext> SendAsyncRequest(Core::Rest::RequestContext context, CancellationToken token,
                                                       Next next) override;

    std::deque<HttpResponse> _answers;
    CompletionSource<> _gate;
    int _passes = 0;
};

} // namespace VEXO::Tests
