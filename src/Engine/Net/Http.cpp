#include "Engine/Net/Http.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tasks/WorkerPool.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>
#include <cstdint>
#include <list>
#include <set>
#include <sys/mman.h>
#include <unistd.h>

namespace VEXO::inline Engine {

namespace {

using Outcome = HttpResponse::Outcome;

/// Qt's own limit. Waiting here rather than inside Qt keeps the wait out of the time-out.
constexpr std::ptrdiff_t ConnectionsPerHost = 6;

/// A body's room is made for its announced length up to this; a longer one grows as it arrives.
constexpr qint64 MostReservedBytes = 64 << 20;

/// A connection left idle this long is closed, well before a server would close it: a request written on a connection
/// that the server is closing meanwhile is lost.
constexpr int IdleConnectionSeconds = 5;

/// Room at least this large is mapped on its own, in fresh pages (see `Platform`).
constexpr std::size_t FreshRoomBytes = 128 << 10;

/// Has a worker fault in the fresh pages of a body's room, so that the main thread's copies into it do not stop at each
/// page. Populating writes no byte, so it is safe whatever the main thread copies meanwhile, and once the room is gone.
void FaultInAhead(const char* room, std::size_t size) {
    if (size < FreshRoomBytes)
        return;
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto first = (reinterpret_cast<std::uintptr_t>(room) + page - 1) / page * page;
    const auto end = (reinterpret_cast<std::uintptr_t>(room) + size) / page * page;
    if (end > first) {
        WorkerPool::Shared().RunAside(
            [first, end] { ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE); });
    }
}

QPointer<QNetworkAccessManager> manager;
/// Its connections are none of the first manager's: what it sends goes on a fresh connection.
QPointer<QNetworkAccessManager> freshManager;

QNetworkAccessManager& Manager(bool onFreshConnection) {
    QPointer<QNetworkAccessManager>& chosen = onFreshConnection ? freshManager : manager;
    if (!chosen)
        chosen = new QNetworkAccessManager(QCoreApplication::instance());
    return *chosen;
}

/// Qt silently sends a request again when its connection drops before the answer, which could buy a thing twice.
/// It cannot when the body can be read only once, so every request but a read carries such a body, an empty one too.
class OneTimeBody final : public QIODevice {
public:
    explicit OneTimeBody(std::string bytes) : _bytes(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return std::ssize(_bytes); }
    bool reset() override { return false; }

private:
    qint64 readData(char* data, qint64 maxSize) override {
        return static_cast<qint64>(
            _bytes.copy(data, static_cast<std::size_t>(maxSize), static_cast<std::size_t>(pos())));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    std::string _bytes;
};

/// One request, from joining the line to its outcome. Destroying it abandons the request.
class Exchange {
public:
    /// `sharesRoom` gives `OnArrived` keepers of the body's room.
    Exchange(HttpRequest request, bool sharesRoom)
        : _request(std::move(request)),
          _url(QUrl::fromEncoded(QByteArray::fromStdString(_request.Url))),
          _sharesRoom(sharesRoom) {}
    Exchange(const Exchange&) = delete;
    ~Exchange() { Leave(); }

    Task<> Join() {
        if (IsWellFormed()) {
            _line.push_back(this);
            StartWaiting();
        } else {
            End(Outcome::Failed, "Malformed request");
        }
        return _ended.GetTask();
    }

    void End(Outcome outcome, std::string error) {
        if (!_pending)
            return;
        if (outcome == Outcome::Answered && _response->Header("connection").find("close") == std::string::npos)
            _hostsKeptOpen.insert(_url.authority().toStdString());
        _response->Result = outcome;
        _response->Error = std::move(error);
        if (_reply && outcome == Outcome::Answered)
            _response->Status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Leave();
        FrameLoop::Post([ended = _ended, pending = *_pending] { ended.TrySetResult(); });
        _pending.reset();
        StartWaiting();
    }

    /// Shared with the keepers of its body's room, if any were given.
    std::shared_ptr<HttpResponse> Response() const { return _response; }

private:
    bool IsWellFormed() const {
        const auto breaksLine = [](const auto& header) {
            return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
        };
        return _url.isValid() && (_url.scheme() == "http" || _url.scheme() == "https") &&
               std::ranges::none_of(_request.Headers, breaksLine);
    }

    /// Starts the waiting requests to this host for which there is a connection, oldest first. A request aside never
    /// takes the host's last connection: that stays for the requests that something waits for.
    void StartWaiting() const {
        const QString host = _url.authority();
        const auto isRunningHere = [&](const Exchange* exchange) {
            return exchange->_reply && exchange->_url.authority() == host;
        };
        auto running = std::ranges::count_if(_line, isRunningHere);
        for (Exchange* exchange : _line) {
            if (running >= ConnectionsPerHost)
                break;
            if (exchange->_reply || exchange->_url.authority() != host ||
                (exchange->_request.IsAside && running >= ConnectionsPerHost - 1))
                continue;
            exchange->Start();
            ++running;
        }
    }

    QNetworkRequest MakeRequest() const {
        QNetworkRequest request(_url);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        for (const auto& [name, value] : _request.Headers)
            request.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        if (request.hasRawHeader("Authorization"))
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute, IdleConnectionSeconds);
        // A request sent again has a connection of its own, kept for nothing after it.
        if (_isResent)
            request.setRawHeader("Connection", "close");

        if (_request.Body)
            request.setRawHeader("Content-Type", QByteArray::fromStdString(_request.ContentType));
        return request;
    }

    void Start() {
        _wasHostKeptOpen = _hostsKeptOpen.contains(_url.authority().toStdString());
        if (_request.Method == "GET") {
            _reply = Manager(_isResent).get(MakeRequest());
        } else {
            auto body = std::make_unique<OneTimeBody>(_request.Body.value_or(""));
            _reply = Manager(_isResent).sendCustomRequest(MakeRequest(), _request.Method.c_str(), body.get());
            body.release()->setParent(_reply);
        }

        Handle(&QNetworkReply::readyRead, [this] { TakeArrived(); });
        Handle(&QNetworkReply::redirected, [this](const QUrl&) {
            const bool hadArrived = !_response->Body.empty();
            TakeFreshRoom(/*keepsBody=*/false);
            if (hadArrived && _request.OnArrived)
                Console::Guarded([&] { _request.OnArrived({}, nullptr); });
        });
        Handle(&QNetworkReply::finished, [this] { OnFinished(); });
        if (_request.OnProgress) {
            Handle(&QNetworkReply::downloadProgress, [this](qint64 received, qint64 total) {
                Console::Guarded([&] { _request.OnProgress(received, total); });
                FrameLoop::Wake();
            });
        }
        if (_request.Timeout > TimeSpan() && !_isResent) {
            StartTimer(
                _request.Timeout, TimeBase::Realtime, [this] { End(Outcome::TimedOut, "Request timeout"); },
                _timer.Token());
        }
    }

    /// Connects one of the reply's signals. Until the handler returns, the reply is not deleted outright.
    template <class Signal, class Handler>
    void Handle(Signal signal, Handler handler) {
        QObject::connect(_reply, signal, &_connections, [this, handler = std::move(handler)](const auto&... arguments) {
            ++_handling;
            const ScopeExit handled([this] { --_handling; });
            handler(arguments...);
        });
    }

    /// Copies what has arrived of the body as it comes: a body of many megabytes is then copied once, beside its
    /// arrival, instead of gathered and copied again after its last byte. Its room, made for its announced length,
    /// stays in place, so that the bytes already there can be read elsewhere while more arrive.
    void TakeArrived() {
        const qint64 available = _reply->bytesAvailable();
        if (available <= 0)
            return;
        if (_response->Body.empty()) {
            bool isKnown = false;
            const qint64 length = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&isKnown);
            if (isKnown && length > 0 && length <= MostReservedBytes) {
                _announced = static_cast<std::size_t>(length);
                _response->Body.reserve(_announced);
                FaultInAhead(_response->Body.data(), _response->Body.capacity());
            }
        }
        const std::size_t size = _response->Body.size();
        const auto wanted = size + static_cast<std::size_t>(available);
        // More than was announced: a room that keepers hold must not move under them.
        if (wanted > _response->Body.capacity() && _isRoomKept)
            TakeFreshRoom(/*keepsBody=*/true);
        std::string& body = _response->Body;
        body.resize(wanted);
        const qint64 read = _reply->read(body.data() + size, available);
        body.resize(size + static_cast<std::size_t>(std::max<qint64>(read, 0)));
        if (read <= 0 || !_request.OnArrived)
            return;
        std::shared_ptr<const void> keeper;
        if (_sharesRoom && body.size() <= _announced) {
            keeper = _response;
            _isRoomKept = true;
        }
        Console::Guarded([&] { _request.OnArrived(body, keeper); });
    }

    /// Leaves the response, whose room its keepers may hold, to them, and goes on in a copy of it, or in a fresh one
    /// with no body.
    void TakeFreshRoom(bool keepsBody) {
        if (!_isRoomKept) {
            if (!keepsBody)
                _response->Body = {};
            return;
        }
        _response = std::make_shared<HttpResponse>(keepsBody ? *_response : HttpResponse());
        _isRoomKept = false;
        if (!keepsBody)
            _announced = 0;
    }

    void OnFinished() {
        for (const auto& [name, value] : _reply->rawHeaderPairs())
            _response->Headers.insert_or_assign(name.toLower().toStdString(), value.toStdString());
        TakeArrived();

        // Qt counts an error status among its errors; the connection's own errors are numbered below those.
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto error = _reply->error();
        if (status >= 400 && error >= QNetworkReply::ContentAccessDenied)
            End(Outcome::Answered, "HTTP " + std::to_string(status));
        else if (error == QNetworkReply::NoError)
            End(Outcome::Answered, "");
        else if (IsRead() && IsLostOnAKeptConnection(error))
            SendAgain();
        else if (IsClosedUnanswered(error))
            // Qt names a request that it would not send again by a body read once only "Unknown error".
            End(Outcome::Failed, "Connection closed before any answer");
        else if (error == QNetworkReply::ContentReSendError)
            // The same, when a part of the answer had come: the closing broke it off.
            End(Outcome::Failed, "Connection closed before the whole answer");
        else {
            _response->IsUnsent =
                error == QNetworkReply::ConnectionRefusedError || error == QNetworkReply::HostNotFoundError;
            End(Outcome::Failed, _reply->errorString().toStdString());
        }
    }

    bool IsClosedUnanswered(QNetworkReply::NetworkError error) const {
        const bool nothingArrived = _response->Headers.empty() && _response->Body.empty() &&
                                    _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isNull();
        return nothingArrived &&
               (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ContentReSendError);
    }

    /// A server may close a connection that it has kept open at any moment, and a request written on it just then is
    /// lost unread. Qt does not say which connection a request went on: once the host has kept one open, it may have
    /// been that one. A request whose answer had begun may have been carried out, and so may one that was lost on the
    /// first connection to its host, or on the fresh one that it was sent again on.
    bool IsLostOnAKeptConnection(QNetworkReply::NetworkError error) const {
        return !_isResent && _wasHostKeptOpen && IsClosedUnanswered(error);
    }

    /// Only a read may go twice. A server that closes the connection before a byte of its answer may have carried the
    /// request out all the same, and nothing tells the client which: a change is sent once, whatever its connection
    /// does, and its outcome is then unknown.
    bool IsRead() const { return _request.Method == "GET" || _request.Method == "HEAD"; }

    /// Once, on a fresh connection, in its place in the line and within the time-out of the first sending.
    void SendAgain() {
        _isResent = true;
        _response = std::make_shared<HttpResponse>();
        _isRoomKept = false;
        _announced = 0;
        if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
            reply->disconnect(&_connections);
            reply->deleteLater();
        }
        Start();
    }

    void Leave() {
        _line.remove(this);
        _timer.Cancel();
        if (QNetworkReply* reply = std::exchange(_reply, nullptr)) {
            reply->disconnect(&_connections);
            reply->abort();
            // Qt starts a reply in an event of its own, which an abort does not take back: deleted later, a reply left
            // before that event would still be handed to Qt's network thread, which opens a connection for it and may
            // even send it. Deleted now, it takes its events with it. Inside one of its own signals, it must outlive
            // the signal.
            if (_handling > 0)
                reply->deleteLater();
            else
                delete reply;
        }
    }

    /// Every request that runs or waits, oldest first.
    static inline std::list<Exchange*> _line;
    /// The hosts that have answered on a connection that they kept open.
    static inline std::set<std::string> _hostsKeptOpen;

    HttpRequest _request;
    QUrl _url;
    QPointer<QNetworkReply> _reply;
    /// The response so far, its body included.
    std::shared_ptr<HttpResponse> _response = std::make_shared<HttpResponse>();
    const bool _sharesRoom;
    /// Whether a keeper of the body's room was given, and the length that the room was made for.
    bool _isRoomKept = false;
    std::size_t _announced = 0;
    QObject _connections;
    /// How many of the reply's signals are being handled.
    int _handling = 0;
    CancellationSource _timer;
    /// Whether a connection to the host may have been kept open when the request was sent, and whether it is being
    /// sent again.
    bool _wasHostKeptOpen = false;
    bool _isResent = false;
    CompletionSource<> _ended;
    std::optional<FrameLoop::PendingWork> _pending{std::in_place};
};

} // namespace

std::string HttpResponse::Header(std::string_view name) const {
    return Headers.ValueOr(QByteArray(name.data(), static_cast<qsizetype>(name.size())).toLower().toStdString());
}

void Http::Shutdown() {
    // The manager deletes its replies and stops its network thread, which holds their connections and buffers until it
    // has taken in their ends. Left to the application's destructor, it would do so after the application's own end,
    // and the thread then at times stops without taking in the last ends, keeping all that it held for them.
    delete manager;
    delete freshManager;
}

namespace {

Task<std::shared_ptr<HttpResponse>> Exchanged(HttpRequest request, CancellationToken token, bool sharesRoom) {
    if (token.IsCancellationRequested())
        co_return std::make_shared<HttpResponse>(
            HttpResponse{.Result = Outcome::Canceled, .Error = "Request canceled"});

    Exchange exchange(std::move(request), sharesRoom);
    const Subscription canceled = token.OnCanceled([&] { exchange.End(Outcome::Canceled, "Request canceled"); });
    co_await exchange.Join();
    co_return exchange.Response();
}

} // namespace

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token) {
    // No keeper was given, so nobody else holds the response.
    co_return std::move(*co_await Exchanged(std::move(request), std::move(token), /*sharesRoom=*/false));
}

Task<std::shared_ptr<const HttpResponse>> Http::SendShared(HttpRequest request, CancellationToken token) {
    co_return co_await Exchanged(std::move(request), std::move(token), /*sharesRoom=*/true);
}

} // namespace VEXO::inline Engine
