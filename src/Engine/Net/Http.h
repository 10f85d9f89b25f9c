#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/TimeSpan.h"
#include "Engine/Tasks/Task.h"

namespace VEXO::inline Engine {

using HttpHeaders = OrderedMap<std::string, std::string>;

struct HttpRequest {
    std::string Method = "GET";
    /// An http or https address, already percent-encoded.
    std::string Url;
    HttpHeaders Headers;
    /// The content type is only sent with a body.
    std::optional<std::string> Body;
    std::string ContentType;
    /// For the whole exchange, counted from when it is the request's turn. Zero is no limit.
    TimeSpan Timeout;
    /// Told how many bytes of the response have arrived, and of how many (-1 when unknown).
    std::function<void(std::int64_t received, std::int64_t total)> OnProgress;
    /// Given the body so far each time more of it has arrived: the same bytes as the time before, and more; or an
    /// empty text when it begins again, as after a redirect. Under `Http::SendShared`, while the body fits the room
    /// made for its announced length, `keeper` is given too: whoever holds it keeps `body`'s bytes where they are, and
    /// they are never written again, so that a worker may read them without a copy. Otherwise it is null.
    std::function<void(std::string_view body, const std::shared_ptr<const void>& keeper)> OnArrived;
    /// Nothing soon waits for its answer, such as a name to show or a log: it never takes the last of its
    /// host's connections, which stays free for the requests that something waits for.
    bool IsAside = false;
};

struct HttpResponse {
    enum class Outcome {
        /// A whole response arrived, with whatever status.
        Answered,
        Failed,
        TimedOut,
        Canceled,
    };

    Outcome Result = Outcome::Failed;
    /// 0 when no whole response arrived.
    int Status = 0;
    /// The names are in lower case.
    HttpHeaders Headers;
    std::string Body;
    /// Says what went wrong, unless `IsSuccessful`.
    std::string Error;
    /// The request never reached the server: its host was not found, or refused the connection.
    bool IsUnsent = false;

    /// Answered with a status below 400; that includes 304.
    bool IsSuccessful() const { return Result == Outcome::Answered && Status >= 200 && Status < 400; }
    /// Whatever the case of the name; empty when the header is absent.
    std::string Header(std::string_view name) const;
};

namespace Http {

/// One exchange, with certificate checks on and without cache or cookies. Whatever the network does, a cancellation
/// included, is an outcome and not a failure of the task. Six requests to one host run at a time, at most five of them
/// aside; the others wait.
Task<HttpResponse> Send(HttpRequest request, CancellationToken token = {});
/// The same, with the response shared from its first byte: its body is the room that `OnArrived`'s keepers keep.
Task<std::shared_ptr<const HttpResponse>> SendShared(HttpRequest request, CancellationToken token = {});

/// Abandons whatever requests remain and closes every connection, for the end of the program, after the frame loop's.
/// A request sent afterwards opens them anew.
void Shutdown();

} // namespace Http

} // namespace VEXO::inline Engine
