#pragma once

#include "Engine/Net/Http.h"
#include "Sdk/JsonText.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace VEXO::Sample {

/// Sends requests for the sample app, each as a task of its own, and hands each finished request to the one callback
/// that its sender gave: a response never reaches another sender, whatever number the two requests carry. A failed
/// request is handed on like any other; there is no time-out.
class LegacyWebHelper {
public:
    using Finished = std::function<void(int id, const HttpResponse& request)>;

    static LegacyWebHelper& Instance();

    /// A GET of `url`.
    void get(int id, std::string url, Finished finished);
    /// A POST of the fields, in order, as "application/x-www-form-urlencoded".
    void post(int id, std::string url, const Sdk::StringMap& data, Finished finished);
};

/// JSON posts, for the purchase verification.
class WebRequestHelper {
public:
    static WebRequestHelper& Instance();

    /// A POST of the text, as UTF-8 "application/json".
    void post(int id, std::string url, std::string postData, LegacyWebHelper::Finished finished);
};

/// One request of the sample app through `LegacyWebHelper`. The object lives until its response has been handed on.
class KVPHttpRequest : public std::enable_shared_from_this<KVPHttpRequest> {
public:
    static std::shared_ptr<KVPHttpRequest> Create() { return std::shared_ptr<KVPHttpRequest>(new KVPHttpRequest); }

    /// Called once, with the request's own number and outcome.
    LegacyWebHelper::Finished OnHttpResponse;

    void get(int id, const std::string& url);
    void post(int id, const std::string& url, const Sdk::StringMap& data);
    int RequestId() const { return _requestId; }
    /// "[KVPHttpRequest" and the object's serial number, then "]".
    std::string ToString() const;

private:
    KVPHttpRequest();
    void OnHttpRequest(int id, const HttpResponse& request);

    int _requestId = 0;
    std::uint64_t _serial;
};

/// The same over `WebRequestHelper`; it has only a POST.
class KVPHttpWebRequest : public std::enable_shared_from_this<KVPHttpWebRequest> {
public:
    static std::shared_ptr<KVPHttpWebRequest> Create() {
        return std::shared_ptr<KVPHttpWebRequest>(new KVPHttpWebRequest);
    }

    LegacyWebHelper::Finished OnHttpWebResponse;

    void post(int id, const std::string& url, const std::string& data);
    int RequestId() const { return _requestId; }
    std::string ToString() const;

private:
    KVPHttpWebRequest();
    void OnHttpWebRequest(int id, const HttpResponse& request);

    int _requestId = 0;
    std::uint64_t _serial;
};

/// The question which billing generation the service uses.
class SampleStampInfoRequest {
public:
    /// "gps", "one", "sgs", "aas" or "krpc" for the store types that have one; else empty.
    static std::string getMarketType(const std::string& storeType);
    /// Asks the sample server in the next frame. `action` gets 2 when the answer says "delivery_v2": true, 1 for any
    /// other answer, and nothing when no answer could be read.
    static void request(const std::string& serviceId, const std::string& storeType,
                        std::function<void(std::optional<int>)> action);
};

/// What the sample app asks of the sample game server besides purchase verification.
class SampleGameServer {
public:
    /// The delivery version (1 or 2) of the current service, store and server: at once from the last answer that
    /// could be read for those three, else from the server. An answer that could not be read gives 1, and is asked
    /// for again the next time.
    static void FetchBillingVersion(std::function<void(int)> action);
    /// Forgets the last answer, as at a new start.
    static void ResetCache();

    /// Posts the login token to the server and prints "validateZeToken result : " with its answer, or with an error
    /// object when the answer is an HTTP error or none came. Without `logAction` it prints nothing.
    static Task<> SampleValidateZEToken(std::string serviceID, std::string qzsn, std::string token,
                                        bool trustedDeviceEnabled, std::function<void(const std::string&)> logAction);
};

} // namespace VEXO::Sample
