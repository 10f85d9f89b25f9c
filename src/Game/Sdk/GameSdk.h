#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Tasks/Task.h"
#include "Game/Store/Publisher/PublisherState.h"

#include <concepts>

namespace VEXO::Game {

/// The outcome of any work of the publisher's platform. A failure is a code here, never an exception.
struct CommonResult {
    /// Any other code is the platform's own.
    enum ErrorType {
        /// The adapter could not use the platform's answer.
        Unusable = -1,
        Success = 0,
        /// Never shown to the user.
        UserCancel = 1,
        UnregisteredUserSuccess = 2,
        UnregisteredUserFail = 3,
        AlreadyInProgress = 4,
    };

    int ErrorCode = Success;
    std::string ErrorText;

    bool IsSuccess() const { return ErrorCode == Success; }
    /// Every field, and only between records of one type: a record of another type never compiles as an operand.
    bool operator==(const CommonResult&) const = default;
    template <class Other>
        requires(!std::same_as<Other, CommonResult> && std::derived_from<Other, CommonResult>)
    bool operator==(const Other&) const = delete;
};

struct InitResult : CommonResult {
    bool AutoLoginSuccess = false;
    bool operator==(const InitResult&) const = default;
};

/// Whom a guest's account is to be bound to.
struct GetNewUserSnResult : CommonResult {
    std::int64_t KalvorSn = 0;
    std::string SelmirOpenId;
    std::string SelmirAccessToken;
    bool operator==(const GetNewUserSnResult&) const = default;
};

struct LoginWithNewAccountResult : CommonResult {
    std::string BindGuid;
    std::string BindZeToken;
    bool operator==(const LoginWithNewAccountResult&) const = default;
};

/// The list is compared by identity.
struct ServerListResult : CommonResult {
    Ref<ServerAddresses> ServerList;
    bool IsReviewServer = false;
    bool operator==(const ServerListResult&) const = default;
};

struct PurchaseInfoResult : CommonResult {
    /// The store's price texts by product id, for the products that it sells.
    OrderedMap<std::string, std::string> PurchaseInfo;
    bool operator==(const PurchaseInfoResult&) const = default;
};

/// A payment that the game server can deliver against.
struct BillingTransaction {
    std::string Sku;
    /// The store's receipt.
    std::string StampToken;
    /// In whole units of the currency, truncated. Both are empty for a product whose price was never fetched.
    std::int64_t LogPrice = 0;
    std::string CurrencyCode;
    bool operator==(const BillingTransaction&) const = default;
};

struct PurchaseResult : CommonResult, BillingTransaction {
    bool operator==(const PurchaseResult&) const = default;
};

struct RestorePurchaseResult : CommonResult {
    /// Paid for and never delivered.
    std::vector<BillingTransaction> RestoreItems;
    bool operator==(const RestorePurchaseResult&) const = default;
};

/// The seam between the game and a publisher's platform. An adapter overrides what its publisher has; the rest does
/// nothing and succeeds at once. Main thread only.
class GameSdk : public Lifetime {
public:
    static Ref<GameSdk> Create();

    /// Diagnostic lines. They never hold a token or a receipt.
    Event<std::string> LogCb;
    /// The publisher has removed the account, and says this about it.
    Event<std::string> RemoveAccountCb;
    Event<> OutOfAppPurchaseCb;

    /// Both come before `Init`.
    virtual void SetRegion(const std::string& /*region*/) {}
    virtual void SetReleaseEnv(const std::string& /*isReleaseEnvStr*/) {}
    /// May sign in the user of the last run.
    virtual Task<InitResult> Init() { co_return {}; }

    virtual Task<CommonResult> Login() { co_return {}; }
    virtual Task<CommonResult> AppleLogin() { co_return {}; }
    virtual Task<CommonResult> GuestLogin() { co_return {}; }
    virtual Task<CommonResult> Logout() { co_return {}; }
    virtual bool IsLoggedIn() const { return false; }
    /// Leaves both as they are while nobody is signed in.
    virtual void GetLoginResult(PublisherState::PublisherAccountInfo& /*info*/, bool& /*isGuestMode*/) const {}
    /// The outcome arrives through `RemoveAccountCb`.
    virtual void RemoveAccount() {}

    /// The steps of binding a guest, in order.
    virtual Task<GetNewUserSnResult> GetNewUserSn() { co_return {}; }
    virtual Task<LoginWithNewAccountResult> LoginWithNewAccount() { co_return {}; }
    virtual Task<CommonResult> RestartWithNewAccount() { co_return {}; }

    virtual void PurchaseInit() {}
    virtual Task<PurchaseInfoResult> RequestProducts(std::vector<std::string> /*skuList*/) { co_return {}; }
    /// `aid` is the game account's id, `pid` the store's id of the product.
    virtual Task<PurchaseResult> PurchaseItem(std::string /*nickName*/, std::string /*aid*/, std::string /*pid*/) {
        co_return {};
    }
    /// Finds only products that `RequestProducts` has found before.
    virtual Task<RestorePurchaseResult> RestorePurchase(std::string /*userName*/, std::string /*aid*/) { co_return {}; }

    virtual Task<CommonResult> CustomerSupport() { co_return {}; }
    /// Shows a web page in the platform's own view, and ends when the user closes it.
    virtual Task<CommonResult> ShowWebPage(std::string /*url*/) { co_return {CommonResult::Unusable, "no web view"}; }
    virtual Task<CommonResult> ShowCustomerOneOne(std::string /*userName*/, std::int64_t /*level*/) { co_return {}; }
    /// Does not end unless the user taps the promotion.
    virtual Task<CommonResult> GetPromotion(std::string /*placementId*/) { co_return {}; }

    virtual void EventTrackingPurchase(const std::string& /*currency*/, const std::string& /*value*/,
                                       const std::string& /*itemId*/, const std::string& /*stampId*/) {}
    virtual void EventTrackingCharacterCreate() {}

    /// Only partners have these.
    virtual Task<ServerListResult> GetServerList() { co_return {}; }
    virtual void SetZoneId(const std::string& /*zoneId*/) {}
    virtual void DorvaneShowWeb(const std::string& /*baseUrl*/, const std::string& /*accountId*/, bool /*isIos*/,
                                bool /*isEncode*/) {}
};

} // namespace VEXO::Game
