#pragma once

#include "Engine/Json/Record.h"
#include "Sdk/MoxEnums.h"

#include <functional>

// What the facade's callbacks receive.
namespace VEXO::Sdk {

template <class Result>
using Callback = std::function<void(const Result&)>;

/// The outcome of any operation. A failure of the platform or the network is a code here, never an exception.
class KVPResult {
public:
    KVPResult() = default;
    KVPResult(ZEErrorCode code, std::string text) : errorCode(ZEEnum::AsInt(code)), errorText(std::move(text)) {}
    KVPResult(const KVPResult&) = default;
    KVPResult& operator=(const KVPResult&) = default;
    virtual ~KVPResult() = default;

    /// 0 is success.
    int errorCode = 0;
    std::string errorText;
    std::string errorDetail;
    ZERequestTypeTag requestTag = ZERequestTypeTag::ZERequestTypeUnknown;

    bool Is(ZEErrorCode code) const { return errorCode == ZEEnum::AsInt(code); }
    bool IsSuccess() const { return Is(ZEErrorCode::Success); }

    /// The whole record, as it was when this was first asked for.
    const Json& resultJson() const;
    void SetResultJson(Json json) { _resultJson = std::move(json); }

private:
    virtual Json ResultSetJson() const { return {}; }

    mutable Json _resultJson;
};

/// An outcome whose success comes with a result set.
template <class ResultSet>
class KVPResultWith final : public KVPResult {
public:
    using KVPResult::KVPResult;
    KVPResultWith(ResultSet resultSet) : result(std::move(resultSet)) {}
    explicit KVPResultWith(const KVPResult& outcome) : KVPResult(outcome) {}

    ResultSet result{};

private:
    Json ResultSetJson() const override { return ToJson(result); }
};

struct LoginResultSet {
    /// The platform's user number.
    std::int64_t qzSN = 0;
    std::string qzToken;
    static const Schema& Keys();
};

struct KVPMoxUserInfo {
    /// A `ZELoginType`.
    int memType = 0;
    std::string guid;
    std::string name;

    bool IsGuest() const { return memType == ZEEnum::AsInt(ZELoginType::ZELoginTypeGuest); }
    static const Schema& Keys();
};

struct KVPMoxKalvorUserInfo {
    std::string KalvorID;
    int Age = 0;
    std::int64_t KalvorSN = 0;
    std::string HiddenLoginId;
    static const Schema& Keys();
};

struct UserInfoResultSet : LoginResultSet {
    std::string guid;
    std::string qzaCode;
    KVPMoxUserInfo qzsnUserInfo;
    /// A guest has none.
    std::optional<KVPMoxKalvorUserInfo> kalvorUserInfo;
    static const Schema& Keys();
};

struct KalvorSNResultSet {
    std::int64_t kalvorSN = 0;
    static const Schema& Keys();
};

struct PushResultSet {
    std::string token;
    static const Schema& Keys();
};

struct PromotionClickResultSet {
    /// The address of the promotion's page.
    std::string meta;
    static const Schema& Keys();
};

struct KVPMoxBillingProduct {
    std::string localizedDescription;
    std::string localizedPrice;
    std::string localizedTitle;
    /// In millionths of the currency's unit.
    std::int64_t priceAmountMicros = 0;
    std::string priceCurrencyCode;
    std::string productId;
    /// 1 when the store sells it.
    int valid = 0;
    std::string type;
    bool multiQuantityEnabled = false;
    static const Schema& Keys();
};

struct ProductsResultSet {
    std::vector<KVPMoxBillingProduct> products;
    static const Schema& Keys();
};

struct KVPMoxBillingTransaction {
    using State = ZEBillingTransactionState;

    struct Product {
        std::string productId;
        int quantity = 1;
        static const Schema& Keys();
    };

    /// `Inapp` 0, `Subscription` 1.
    enum class Type { Inapp = 0, Subscription = 1 };

    State state = State::Initialized;
    int quantity = 1;
    std::string productId;
    std::vector<Product> products;
    std::string stampId;
    /// The store's receipt.
    std::string stampToken;
    Json servicePayload;
    Type type = Type::Inapp;
    int error = 0;
    std::string stampUUID;
    std::string appAccountToken;
    static const Schema& Keys();
};

struct BillingResultSet {
    std::vector<KVPMoxBillingTransaction> billingTransactions;
    static const Schema& Keys();
};

/// Why the service cannot be used, and for how long.
struct KVPMoxServiceMaintenanceData {
    enum class Category { Maintenance = 1, CountryBlock = 2, GlobalCountryBlock = 3 };
    enum class DetailType { GAME_SERVICE = 10, GAME_SERVER = 11, COUNTRY_BLOCK = 20, GLOBAL_COUNTRY_BLOCK = 21 };

    Category category = Category::Maintenance;
    DetailType detailType = DetailType::GAME_SERVICE;
    /// Milliseconds since 1970-01-01 00:00:00 UTC.
    std::int64_t startTime = 0;
    std::int64_t finishTime = 0;
    static const Schema& Keys();
};

/// What the start-up and the maintenance check answer. A maintenance comes with the error code -9.
struct MaintenanceResultSet {
    std::optional<KVPMoxServiceMaintenanceData> maintenanceData;
    static const Schema& Keys();
};

struct AnalyticsResultSet {
    bool success = false;
    static const Schema& Keys();
};

using KVPMoxResult = KVPResult;
using KVPMoxSignOutResult = KVPResult;
using KVPMoxPromotionResult = KVPResult;
using KVPMoxDisplayPromotionResult = KVPResult;
using KVPMoxCloseResult = KVPResult;
using KVPMoxPlateActionPerformedResult = KVPResult;
using KVPMoxLoginResult = KVPResultWith<LoginResultSet>;
using KVPMoxUserInfoResult = KVPResultWith<UserInfoResultSet>;
using KVPMoxKalvorSNResult = KVPResultWith<KalvorSNResultSet>;
using KVPMoxPushInitializeResult = KVPResultWith<PushResultSet>;
using KVPMoxPromotionShowContentClickResult = KVPResultWith<PromotionClickResultSet>;
using KVPMoxRequestProductsResult = KVPResultWith<ProductsResultSet>;
using KVPMoxBillingResult = KVPResultWith<BillingResultSet>;
using ZEAnalyticsResult = KVPResultWith<AnalyticsResultSet>;
using KVPMoxInitialInfoResult = KVPResultWith<MaintenanceResultSet>;
using KVPMoxCheckMaintenanceResult = KVPResultWith<MaintenanceResultSet>;
/// The result of an operation that the game itself does not use: its result set is as the platform gave it.
using KVPJsonResult = KVPResultWith<Json>;

} // namespace VEXO::Sdk
