#include "Sample/Billing.h"

#include "Engine/Base/Console.h"
#include "Sample/GameInfo.h"
#include "Sample/HttpHelpers.h"
#include "Sample/Menus/MenuHelpers.h"

namespace VEXO::Sample {
namespace {

constexpr int NotVendorConsumed = 100201;
constexpr int PaymentCompleted = 35;

using Transaction = Sdk::KVPMoxBillingTransaction;

void Print(const PrintHandler& handler, const std::string& message) {
    if (handler)
        KVPMoxMainThread::Execute([handler, message] { handler(message); });
}

std::string JsonTextOf(const std::string& text) {
    return IndentedJson(Json::Parse(text));
}

std::string RestoreStart(const std::optional<Sdk::KVPRestoreInfo>& restoreInfo, bool showProgressIndicator) {
    return std::string("Billing Restore. \nrestoreInfo: ") +
           (restoreInfo ? JsonTextOf(restoreInfo->ToString()) : "null") +
           "\nshowProgressIndicator: " + BoolText(showProgressIndicator);
}

bool IsSubscription(const Transaction& transaction) {
    return transaction.type == Transaction::Type::Subscription;
}

bool IsCompleted(const Transaction& transaction) {
    return static_cast<int>(transaction.state) == PaymentCompleted;
}

/// The transactions of a result whose result set was left as JSON.
std::vector<Transaction> TransactionsOf(const Sdk::KVPJsonResult& result) {
    return result.IsSuccess() ? FromJson<Sdk::BillingResultSet>(result.result).billingTransactions
                              : std::vector<Transaction>{};
}

std::string TransactionText(const Transaction& transaction) {
    return IndentedJson(ToJson(transaction));
}

/// Why an answer of the sample server does not confirm a purchase, or none when it does. Only an answer that says so
/// is a verified purchase: an answer of status 200 that carries an error code, or no "verified": true, is a refusal,
/// so that a server that failed, or a page that is no answer of it at all, never shows a purchase as verified.
std::optional<std::string> VerificationRefusal(const Json& answer) {
    const Json& code = answer["error_code"];
    if (!code.IsInteger() || code.AsInt64() != 0) {
        const Json& text = answer["error_text"];
        return text.IsString() && !text.AsString().empty() ? text.AsString() : std::string("the server refused it");
    }
    const Json& verified = answer["result"]["verified"];
    if (!verified.IsBool() || !verified.AsBool())
        return std::string("the purchase was not confirmed");
    return std::nullopt;
}

std::string CurrentCharacterId() {
    return KVPMoxGameInfoManager::Instance().moxGameInfo().CharacterInfo.characterId;
}

} // namespace

PrintHandler BillingV1::PrintLogHandler;
bool BillingV1::isRunVerify = true;
PrintHandler BillingV2::PrintLogHandler;

std::string VerificationBody(const Transaction& transaction) {
    Json::Array productIds;
    for (const auto& product : transaction.products)
        productIds.emplace_back(product.productId);
    return Json{{"stamp_token", transaction.stampToken}, {"product_ids", std::move(productIds)}}.Dump();
}

void BillingV1::Payment(const Sdk::KVPPaymentInfo& paymentInfo) {
    Print(PrintLogHandler, "Billing Payment: " + JsonTextOf(paymentInfo.ToString()));
    MoxSdk().BillingPayment(paymentInfo,
                            [self = shared_from_this(), meta = paymentInfo.Meta,
                             payload = paymentInfo.ServicePayload](const Sdk::KVPMoxBillingResult& result) {
                                Print(PrintLogHandler, "BillingPayment result : " + ResultText(result));
                                if (result.errorCode == NotVendorConsumed)
                                    self->RestoreAfterError(meta, payload, true);
                                else if (result.IsSuccess())
                                    self->VerifyFirst(result.result.billingTransactions);
                            });
}

void BillingV1::PaymentV2(const Sdk::KVPPaymentInfoV2& paymentInfo) {
    Print(PrintLogHandler, "Billing Payment V2 : " + JsonTextOf(paymentInfo.ToString()));
    MoxSdk().BillingPaymentV2(paymentInfo, [self = shared_from_this(), meta = paymentInfo.Meta,
                                            payload = paymentInfo.ServicePayload](const Sdk::KVPJsonResult& result) {
        Print(PrintLogHandler, "BillingPaymentV2 result : " + ResultText(result));
        if (result.errorCode == NotVendorConsumed)
            self->RestoreAfterError(meta, payload, false);
        else if (result.IsSuccess())
            self->VerifyFirst(TransactionsOf(result));
    });
}

void BillingV1::VerifyFirst(const std::vector<Transaction>& transactions) {
    // A success that lists no transaction has nothing to verify.
    if (transactions.empty() || IsSubscription(transactions.front()))
        return;
    if (isRunVerify)
        Verify(transactions.front());
}

void BillingV1::RestoreAfterError(const std::optional<Sdk::StringMap>& meta,
                                  const std::optional<Sdk::StringMap>& servicePayload, bool withCharacterId) {
    Sdk::KVPRestoreInfo info{.ServicePayload = servicePayload, .Meta = meta};
    if (withCharacterId)
        info.CharacterId = CurrentCharacterId();
    Restore(info, true);
}

void BillingV1::Restore(const std::optional<Sdk::KVPRestoreInfo>& restoreInfo, bool showProgressIndicator) {
    Print(PrintLogHandler, RestoreStart(restoreInfo, showProgressIndicator));
    MoxSdk().BillingRestore(restoreInfo.value_or(Sdk::KVPRestoreInfo{}), showProgressIndicator,
                            [self = shared_from_this()](const Sdk::KVPMoxBillingResult& result) {
                                Print(PrintLogHandler, "BillingRestore result : " + ResultText(result));
                                if (!result.IsSuccess()) {
                                    Print(PrintLogHandler, "Failed to restore.");
                                    return;
                                }
                                for (const auto& transaction : result.result.billingTransactions) {
                                    if (IsSubscription(transaction))
                                        continue;
                                    if (!IsCompleted(transaction))
                                        Print(PrintLogHandler, "Failed to restore. Not valid transaction state.");
                                    else if (isRunVerify)
                                        self->Verify(transaction);
                                }
                            });
}

void BillingV1::QueryPreOrderReward() {
    MoxSdk().QueryPreOrderReward([self = shared_from_this()](const Sdk::KVPJsonResult& result) {
        Print(PrintLogHandler, "Billing PreOrder Reward result : " + ResultText(result));
        if (!result.IsSuccess()) {
            Print(PrintLogHandler, "Failed to query preorder reward.");
            return;
        }
        if (const auto transactions = TransactionsOf(result); !transactions.empty())
            self->Verify(transactions.front());
    });
}

void BillingV1::PaymentForServerless(const Sdk::KVPPaymentInfo& paymentInfo) {
    Print(PrintLogHandler, "Billing Payment For Serverless: " + JsonTextOf(paymentInfo.ToString()));
    MoxSdk().BillingPayment(paymentInfo, [self = shared_from_this()](const Sdk::KVPMoxBillingResult& result) {
        Print(PrintLogHandler, "Billing Payment For Serverless result: " + ResultText(result));
        if (result.errorCode == NotVendorConsumed) {
            self->RestoreForServerless();
        } else if (result.IsSuccess() && !result.result.billingTransactions.empty() &&
                   !IsSubscription(result.result.billingTransactions.front())) {
            self->Finish(result.result.billingTransactions.front());
        }
    });
}

void BillingV1::RestoreForServerless() {
    Print(PrintLogHandler, "Billing Restore For Serverless.");
    MoxSdk().BillingRestore({}, false, [self = shared_from_this()](const Sdk::KVPMoxBillingResult& result) {
        Print(PrintLogHandler, "BillingRestoreForServerless result : " + ResultText(result));
        if (!result.IsSuccess()) {
            Print(PrintLogHandler, "Failed to restore for serverless.");
            return;
        }
        for (const auto& transaction : result.result.billingTransactions) {
            if (IsSubscription(transaction))
                continue;
            if (IsCompleted(transaction))
                self->Finish(transaction);
            else
                Print(PrintLogHandler, "Failed to restore for serverless. Not valid transaction state.");
        }
    });
}

bool TransactionQueue::Add(const Sdk::KVPMoxBillingTransaction& transaction) {
    const std::lock_guard guard(_lock);
    _queue.push_back(transaction);
    if (_processing)
        return false;
    _processing = true;
    return true;
}

std::optional<Sdk::KVPMoxBillingTransaction> TransactionQueue::Next() {
    const std::lock_guard guard(_lock);
    _processing = !_queue.empty();
    if (!_processing)
        return std::nullopt;
    auto transaction = std::move(_queue.front());
    _queue.pop_front();
    return transaction;
}

void BillingV1::Verify(const Transaction& transaction) {
    if (_verifyQueue.Add(transaction))
        VerifyNext();
}

void BillingV1::VerifyNext() {
    const auto next = _verifyQueue.Next();
    if (!next) {
        Console::Write(LogType::Log, "verifyQueue is empty");
        return;
    }
    const Transaction& transaction = *next;
    Print(PrintLogHandler, "Verify Billing Transaction: " + TransactionText(transaction));
    Print(PrintLogHandler, "Attempt to verify");
    const std::string url = TextOf(MoxSdk().GetMoxSampleServerUrl()) + "/v2/verify";
    const std::string body = VerificationBody(transaction);
    // The receipt is a secret: the console gets the body with its token masked.
    Console::Write(LogType::Log, "request verify url:" + url + "  param products:" + MaskSecrets(body));
    const auto request = KVPHttpWebRequest::Create();
    request->OnHttpWebResponse = [self = shared_from_this()](int, const HttpResponse& response) {
        if (response.Body.empty()) {
            Print(PrintLogHandler, "failed to verify: error occurred");
        } else {
            try {
                const Json node = Json::Parse(response.Body);
                Print(PrintLogHandler, "verify result: " + IndentedJson(node));
                if (!response.IsSuccessful())
                    Print(PrintLogHandler,
                          "failed to verify: , httpStatus: " +
                              (response.Error.empty() ? "HTTP " + std::to_string(response.Status) : response.Error));
                else if (const auto refusal = VerificationRefusal(node))
                    Print(PrintLogHandler, "failed to verify: " + *refusal);
                else
                    Print(PrintLogHandler, "succeed to verify");
            } catch (const std::exception& error) {
                Console::Write(LogType::Log, std::string("onHttpRequest exception:") + error.what());
                Print(PrintLogHandler, std::string("failed to verify: ") + error.what());
            }
        }
        self->VerifyNext();
    };
    KVPMoxMainThread::Execute([request, url, body] { request->post(100, url, body); });
}

void BillingV1::Finish(const Transaction& transaction) {
    if (_finishQueue.Add(transaction))
        FinishNext();
}

void BillingV1::FinishNext() {
    const auto next = _finishQueue.Next();
    if (!next) {
        Console::Write(LogType::Log, "finishQueue is empty");
        return;
    }
    const Transaction& transaction = *next;
    MoxSdk().BillingFinishForServerless(
        transaction.stampToken, [self = shared_from_this()](const Sdk::KVPJsonResult& result) {
            Print(PrintLogHandler, result.IsSuccess() ? "billingFinish succeeded" : "billingFinish failed");
            self->FinishNext();
        });
}

void BillingV2::Payment(const Sdk::KVPPaymentInfo& paymentInfo) {
    Print(PrintLogHandler, "Billing Payment: " + JsonTextOf(paymentInfo.ToString()));
    MoxSdk().BillingPayment(paymentInfo,
                            [self = shared_from_this(), meta = paymentInfo.Meta,
                             payload = paymentInfo.ServicePayload](const Sdk::KVPMoxBillingResult& result) {
                                Print(PrintLogHandler, "BillingPayment result : " + ResultText(result));
                                if (result.errorCode == NotVendorConsumed) {
                                    Sdk::KVPRestoreInfo info{.ServicePayload = payload, .Meta = meta};
                                    info.CharacterId = CurrentCharacterId();
                                    self->Restore(info, true);
                                }
                            });
}

void BillingV2::PaymentV2(const Sdk::KVPPaymentInfoV2& paymentInfo) {
    Print(PrintLogHandler, "Billing Payment V2 : " + JsonTextOf(paymentInfo.ToString()));
    MoxSdk().BillingPaymentV2(paymentInfo, [self = shared_from_this(), meta = paymentInfo.Meta,
                                            payload = paymentInfo.ServicePayload](const Sdk::KVPJsonResult& result) {
        Print(PrintLogHandler, "BillingPaymentV2 result : " + ResultText(result));
        if (result.errorCode == NotVendorConsumed)
            self->Restore(Sdk::KVPRestoreInfo{.ServicePayload = payload, .Meta = meta}, true);
    });
}

void BillingV2::Restore(const std::optional<Sdk::KVPRestoreInfo>& restoreInfo, bool showProgressIndicator) {
    Print(PrintLogHandler, RestoreStart(restoreInfo, showProgressIndicator));
    MoxSdk().BillingRestore(restoreInfo.value_or(Sdk::KVPRestoreInfo{}), showProgressIndicator,
                            [self = shared_from_this()](const Sdk::KVPMoxBillingResult& result) {
                                Print(PrintLogHandler, "BillingRestore result : " + ResultText(result));
                            });
}

void BillingV2::QueryPreOrderReward() {
    MoxSdk().QueryPreOrderReward([self = shared_from_this()](const Sdk::KVPJsonResult& result) {
        Print(PrintLogHandler, "Billing PreOrder Reward result : " + ResultText(result));
    });
}

} // namespace VEXO::Sample
