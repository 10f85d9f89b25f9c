#include "Sdk/Results.h"

#include "Engine/Base/Console.h"

namespace VEXO::Sdk {

void ZEAccount::MoxDebugLog(const std::string& text) {
    if (isDebug)
        Console::Write(LogType::Log, "MoxDebugLog " + text);
}

const Json& KVPResult::resultJson() const {
    if (_resultJson.IsMissing()) {
        _resultJson = Json{{"errorCode", errorCode},
                           {"errorText", errorText},
                           {"errorDetail", errorDetail},
                           {"requestTag", requestTag},
                           {"result", ResultSetJson()}};
    }
    return _resultJson;
}

VEXO_RECORD(LoginResultSet, Key("qzSN", &LoginResultSet::qzSN), Key("qzToken", &LoginResultSet::qzToken))

VEXO_RECORD(KVPMoxUserInfo, Key("memType", &KVPMoxUserInfo::memType), Key("guid", &KVPMoxUserInfo::guid),
            Key("name", &KVPMoxUserInfo::name))

VEXO_RECORD(KVPMoxKalvorUserInfo, Key("KalvorID", &KVPMoxKalvorUserInfo::KalvorID),
            Key("Age", &KVPMoxKalvorUserInfo::Age), Key("KalvorSN", &KVPMoxKalvorUserInfo::KalvorSN),
            Key("HiddenLoginId", &KVPMoxKalvorUserInfo::HiddenLoginId))

VEXO_DERIVED_RECORD(UserInfoResultSet, LoginResultSet, Key("guid", &UserInfoResultSet::guid),
                    Key("qzaCode", &UserInfoResultSet::qzaCode), Key("qzsnUserInfo", &UserInfoResultSet::qzsnUserInfo),
                    Key("kalvorUserInfo", &UserInfoResultSet::kalvorUserInfo))

VEXO_RECORD(KalvorSNResultSet, Key("kalvorSN", &KalvorSNResultSet::kalvorSN))

VEXO_RECORD(PushResultSet, Key("token", &PushResultSet::token))

VEXO_RECORD(PromotionClickResultSet, Key("meta", &PromotionClickResultSet::meta))

VEXO_RECORD(KVPMoxBillingProduct, Key("localizedDescription", &KVPMoxBillingProduct::localizedDescription),
            Key("localizedPrice", &KVPMoxBillingProduct::localizedPrice),
            Key("localizedTitle", &KVPMoxBillingProduct::localizedTitle),
            Key("priceAmountMicros", &KVPMoxBillingProduct::priceAmountMicros),
            Key("priceCurrencyCode", &KVPMoxBillingProduct::priceCurrencyCode),
            Key("productId", &KVPMoxBillingProduct::productId), Key("valid", &KVPMoxBillingProduct::valid),
            Key("type", &KVPMoxBillingProduct::type),
            Key("multiQuantityEnabled", &KVPMoxBillingProduct::multiQuantityEnabled))

VEXO_RECORD(ProductsResultSet, Key("products", &ProductsResultSet::products))

VEXO_RECORD(KVPMoxBillingTransaction::Product, Key("productId", &Product::productId),
            Key("quantity", &Product::quantity))

VEXO_RECORD(KVPMoxBillingTransaction, Key("state", &KVPMoxBillingTransaction::state),
            Key("quantity", &KVPMoxBillingTransaction::quantity),
            Key("productId", &KVPMoxBillingTransaction::productId),
            Key("products", &KVPMoxBillingTransaction::products), Key("stampId", &KVPMoxBillingTransaction::stampId),
            Key("stampToken", &KVPMoxBillingTransaction::stampToken),
            Key("servicePayload", &KVPMoxBillingTransaction::servicePayload),
            Key("type", &KVPMoxBillingTransaction::type), Key("error", &KVPMoxBillingTransaction::error),
            Key("stampUUID", &KVPMoxBillingTransaction::stampUUID),
            Key("appAccountToken", &KVPMoxBillingTransaction::appAccountToken))

VEXO_RECORD(BillingResultSet, Key("billingTransactions", &BillingResultSet::billingTransactions))

VEXO_RECORD(KVPMoxServiceMaintenanceData, Key("category", &KVPMoxServiceMaintenanceData::category),
            Key("detailType", &KVPMoxServiceMaintenanceData::detailType),
            Key("startTime", &KVPMoxServiceMaintenanceData::startTime),
            Key("finishTime", &KVPMoxServiceMaintenanceData::finishTime))

VEXO_RECORD(MaintenanceResultSet, Key("maintenanceData", &MaintenanceResultSet::maintenanceData))

VEXO_RECORD(AnalyticsResultSet, Key("success", &AnalyticsResultSet::success))

} // namespace VEXO::Sdk
