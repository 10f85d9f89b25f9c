#include "Sample/HttpHelpers.h"

#include "Engine/Base/Console.h"
#include "Sample/SampleConfig.h"
#include "Sample/SampleMainThread.h"
#include "Sample/SampleText.h"
#include "Sdk/Mox.h"

#include <atomic>

namespace VEXO::Sample {
namespace {

std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> serial = 0;
    return ++serial;
}

Task<> WaitForRequest(int id, HttpRequest request, LegacyWebHelper::Finished finished) {
    const HttpResponse response = co_await Http::Send(std::move(request));
    if (finished)
        finished(id, response);
}

std::string FormEncoded(const Sdk::StringMap& data) {
    const auto escape = [](const std::string& text) {
        std::string escaped;
        for (const unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                escaped += static_cast<char>(c);
            } else {
                static constexpr char digits[] = "0123456789ABCDEF";
                escaped += '%';
                escaped += digits[c >> 4];
                escaped += digits[c & 15];
            }
        }
        return escaped;
    };
    std::string body;
    for (const auto& [key, value] : data)
        body += (body.empty() ? "" : "&") + escape(key) + "=" + escape(value);
    return body;
}

struct VersionCache {
    int currentDeliveryVersion = 1;
    std::string currentServiceId;
    std::string currentGameServerUrl;
    std::string currentStoreType;
};

VersionCache& Cache() {
    static VersionCache cache;
    return cache;
}

std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : std::string();
}

} // namespace

LegacyWebHelper& LegacyWebHelper::Instance() {
    static LegacyWebHelper instance;
    return instance;
}

void LegacyWebHelper::get(int id, std::string url, Finished finished) {
    WaitForRequest(id, {.Url = std::move(url)}, std::move(finished)).Forget();
}

void LegacyWebHelper::post(int id, std::string url, const Sdk::StringMap& data, Finished finished) {
    WaitForRequest(id,
                   {.Method = "POST",
                    .Url = std::move(url),
                    .Body = FormEncoded(data),
                    .ContentType = "application/x-www-form-urlencoded"},
                   std::move(finished))
        .Forget();
}

WebRequestHelper& WebRequestHelper::Instance() {
    static WebRequestHelper instance;
    return instance;
}

void WebRequestHelper::post(int id, std::string url, std::string postData, LegacyWebHelper::Finished finished) {
    WaitForRequest(
        id, {.Method = "POST", .Url = std::move(url), .Body = std::move(postData), .ContentType = "application/json"},
        std::move(finished))
        .Forget();
}

KVPHttpRequest::KVPHttpRequest() : _serial(NextSerial()) {
    LegacyWebHelper::Instance();
}

std::string KVPHttpRequest::ToString() const {
    return "[KVPHttpRequest" + std::to_string(_serial) + "]";
}

void KVPHttpRequest::get(int id, const std::string& url) {
    _requestId = id;
    LegacyWebHelper::Instance().get(id, url, [self = shared_from_this()](int finishedId, const HttpResponse& request) {
        self->OnHttpRequest(finishedId, request);
    });
    Console::Write(LogType::Log, ToString() + "get : requestId : " + std::to_string(id) + " / url : " + url);
}

void KVPHttpRequest::post(int id, const std::string& url, const Sdk::StringMap& data) {
    _requestId = id;
    LegacyWebHelper::Instance().post(id, url, data,
                                     [self = shared_from_this()](int finishedId, const HttpResponse& request) {
                                         self->OnHttpRequest(finishedId, request);
                                     });
    Console::Write(LogType::Log, ToString() + "post : requestId : " + std::to_string(id) + " / url : " + url);
}

void KVPHttpRequest::OnHttpRequest(int id, const HttpResponse& request) {
    Console::Write(LogType::Log, ToString() + "close : " + std::to_string(_requestId));
    if (const auto handler = std::exchange(OnHttpResponse, {}))
        handler(id, request);
}

KVPHttpWebRequest::KVPHttpWebRequest() : _serial(NextSerial()) {
    WebRequestHelper::Instance();
}

std::string KVPHttpWebRequest::ToString() const {
    return "[KVPHttpWebRequest" + std::to_string(_serial) + "]";
}

void KVPHttpWebRequest::post(int id, const std::string& url, const std::string& data) {
    _requestId = id;
    WebRequestHelper::Instance().post(id, url, data,
                                      [self = shared_from_this()](int finishedId, const HttpResponse& request) {
                                          self->OnHttpWebRequest(finishedId, request);
                                      });
    Console::Write(LogType::Log, ToString() + "post : requestId : " + std::to_string(id) + " / url : " + url);
}

void KVPHttpWebRequest::OnHttpWebRequest(int id, const HttpResponse& request) {
    Console::Write(LogType::Log, ToString() + "close : " + std::to_string(_requestId));
    if (const auto handler = std::exchange(OnHttpWebResponse, {}))
        handler(id, request);
}

std::string SampleStampInfoRequest::getMarketType(const std::string& storeType) {
    static const std::pair<const char*, const char*> markets[] = {
        {"google", "gps"}, {"one", "one"}, {"samsung", "sgs"}, {"appstore", "aas"}, {"rezov_krpc", "krpc"}};
    for (const auto& [store, market] : markets)
        if (storeType == store)
            return market;
    return {};
}

void SampleStampInfoRequest::request(const std::string& serviceId, const std::string& storeType,
                                     std::function<void(std::optional<int>)> action) {
    const std::string url = TextOf(Sdk::Mox::Instance().GetMoxSampleServerUrl()) +
                            "/delivery/version?svc_id=" + serviceId + "&market_type=" + getMarketType(storeType);
    const auto request = KVPHttpRequest::Create();
    request->OnHttpResponse = [action = std::move(action)](int, const HttpResponse& response) {
        // Only the reading is guarded: the answer is handed on once, outside, whatever `action` does.
        std::optional<int> version;
        try {
            if (!response.Body.empty())
                if (const auto node = Json::TryParse(response.Body))
                    version = (*node)["delivery_v2"].IsBool() && (*node)["delivery_v2"].AsBool() ? 2 : 1;
        } catch (const std::exception& error) {
            Console::Write(LogType::Log, std::string("onHttpRequest exception:") + error.what());
        }
        if (action)
            action(version);
    };
    KVPMoxMainThread::Execute([request, url] { request->get(200, url); });
}

void SampleGameServer::FetchBillingVersion(std::function<void(int)> action) {
    auto& mox = Sdk::Mox::Instance();
    const std::string storeType = TextOf(mox.GetStoreType());
    const std::string serviceId = TextOf(mox.GetServiceId());
    const std::string serverUrl = TextOf(mox.GetMoxSampleServerUrl());
    auto& cache = Cache();
    if (serviceId == cache.currentServiceId && serverUrl == cache.currentGameServerUrl &&
        storeType == cache.currentStoreType) {
        if (action)
            action(cache.currentDeliveryVersion);
        return;
    }
    SampleStampInfoRequest::request(serviceId, storeType, [=, action = std::move(action)](std::optional<int> version) {
        if (version) {
            Cache() = {*version, serviceId, serverUrl, storeType};
        }
        if (action)
            action(version.value_or(1));
    });
}

void SampleGameServer::ResetCache() {
    Cache() = {};
}

Task<> SampleGameServer::SampleValidateZEToken(std::string serviceID, std::string qzsn, std::string token,
                                               bool trustedDeviceEnabled,
                                               std::function<void(const std::string&)> logAction) {
    Console::Write(LogType::Log, "HttpRequest");
    std::string url = TextOf(Sdk::Mox::Instance().GetMoxSampleServerUrl());
    if (url.empty())
        url = SampleConfig::FallbackValidationUrl();
    url += "/validateZeToken.kv";
    const Json body{{"qzSN", std::move(qzsn)},
                    {"qzToken", std::move(token)},
                    {"svcID", std::move(serviceID)},
                    {"secureDeviceCheck", trustedDeviceEnabled}};
    const HttpResponse response =
        co_await Http::Send({.Method = "POST", .Url = url, .Body = body.Dump(), .ContentType = "application/json"});
    if (!logAction)
        co_return;
    Json node;
    if (!response.IsSuccessful()) {
        node = Json{{"error_code", -1},
                    {"error_text", "responseBody is empty. httpstatus:" + std::to_string(response.Status)},
                    {"error_detail", ""}};
    } else {
        node = Json::TryParse(response.Body).value_or(Json(response.Body));
    }
    logAction("validateZeToken result : " + IndentedJson(node));
}

} // namespace VEXO::Sample
