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
#include <sys/mman.h>
#include <unistd.h>

namespace VEXO::inline Engine {

namespace {

using Outcome = HttpResponse::Outcome;

/// Qt's own limit. Waiting here rather than inside Qt keeps the wait out of the time-out.
constexpr std::ptrdiff_t ConnectionsPerHost = 6;

/// A body's room is made for its announced length up to this; a longer one grows as it arrives.
constexpr qint64 MostReservedBytes = 64 << 20;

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

QNetworkAccessManager& Manager() {
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

/// Qt silently sends a request again when its connection drops before the answer, which could buy a thing twice.
/// It cannot when the body can be read only once.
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
    explicit Exchange(HttpRequest request)
        : _request(std::move(request)), _url(QUrl::fromEncoded(QByteArray::fromStdString(_request.Url))) {}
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
        Response.Result = outcome;
        Response.Error = std::move(error);
        if (_reply)
            Response.Status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        Leave();
        FrameLoop::Post([ended = _ended, pending = *_pending] { ended.TrySetResult(); });
        _pending.reset();
        StartWaiting();
    }

    HttpResponse Response;

private:
    bool IsWellFormed() const {
        const auto breaksLine = [](const auto& header) {
            return (header.first + header.second).find_first_of("\r\n") != std::string::npos;
        };
        return _url.isValid() && (_url.scheme() == "http" || _url.scheme() == "https") &&
               std::ranges::none_of(_request.Headers, breaksLine);
    }

    /// Starts the waiting requests to this host for which there is a connection.
    void StartWaiting() const {
        std::ptrdiff_t running = 0;
        for (Exchange* exchange : _line) {
            if (exchange->_url.authority() != _url.authority())
                continue;
            if (++running > ConnectionsPerHost)
                return;
            if (!exchange->_reply)
                exchange->Start();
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

        if (_request.Body)
            request.setRawHeader("Content-Type", QByteArray::fromStdString(_request.ContentType));
        return request;
    }

    void Start() {
        if (_request.Method == "GET") {
            _reply = Manager().get(MakeRequest());
        } else {
            auto body = std::make_unique<OneTimeBody>(_request.Body.value_or(""));
            _reply = Manager().sendCustomRequest(MakeRequest(), _request.Method.c_str(), body.get());
            body.release()->setParent(_reply);
        }

        Handle(&QNetworkReply::readyRead, [this] { TakeArrived(); });
        Handle(&QNetworkReply::redirected, [this](const QUrl&) {
            if (std::exchange(_arrived, {}).empty() || !_request.OnArrived)
                return;
            Console::Guarded([&] { _request.OnArrived({}); });
        });
        Handle(&QNetworkReply::finished, [this] { OnFinished(); });
        if (_request.OnProgress) {
            Handle(&QNetworkReply::downloadProgress, [this](qint64 received, qint64 total) {
                Console::Guarded([&] { _request.OnProgress(received, total); });
                FrameLoop::Wake();
            });
        }
        if (_request.Timeout > TimeSpan()) {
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
    /// arrival, instead of gathered and copied again after its last byte.
    void TakeArrived() {
        const qint64 available = _reply->bytesAvailable();
        if (available <= 0)
            return;
        if (_arrived.empty()) {
            bool isKnown = false;
            const qint64 length = _reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&isKnown);
            if (isKnown && length > 0 && length <= MostReservedBytes) {
                _arrived.reserve(static_cast<std::size_t>(length));
                FaultInAhead(_arrived.data(), _arrived.capacity());
            }
        }
        const std::size_t size = _arrived.size();
        _arrived.resize(size + static_cast<std::size_t>(available));
        const qint64 read = _reply->read(_arrived.data() + size, available);
        _arrived.resize(size + static_cast<std::size_t>(std::max<qint64>(read, 0)));
        if (read > 0 && _request.OnArrived)
            Console::Guarded([&] { _request.OnArrived(_arrived); });
    }

    void OnFinished() {
        for (const auto& [name, value] : _reply->rawHeaderPairs())
            Response.Headers.insert_or_assign(name.toLower().toStdString(), value.toStdString());
        TakeArrived();
        Response.Body = std::move(_arrived);

        // Qt counts an error status among its errors; the connection's own errors are numbered below those.
        const int status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const auto error = _reply->error();
        if (status >= 400 && error >= QNetworkReply::ContentAccessDenied)
            End(Outcome::Answered, "HTTP " + std::to_string(status));
        else if (error == QNetworkReply::NoError)
            End(Outcome::Answered, "");
        else
            End(Outcome::Failed, _reply->errorString().toStdString());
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

    HttpRequest _request;
    QUrl _url;
    QPointer<QNetworkReply> _reply;
    /// The body so far.
    std::string _arrived;
    QObject _connections;
    /// How many of the reply's signals are being handled.
    int _handling = 0;
    CancellationSource _timer;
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
}

Task<HttpResponse> Http::Send(HttpRequest request, CancellationToken token) {
    if (token.IsCancellationRequested())
        co_return HttpResponse{.Result = Outcome::Canceled, .Error = "Request canceled"};

    Exchange exchange(std::move(request));
    const Subscription canceled = token.OnCanceled([&] { exchange.End(Outcome::Canceled, "Request canceled"); });
    co_await exchange.Join();
    co_return std::move(exchange.Response);
}

} // namespace VEXO::inline Engine
