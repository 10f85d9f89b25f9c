#pragma once

#include "Sample/Menu.h"
#include "Sdk/Requests.h"
#include "Sdk/Results.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

namespace VEXO::Sample {

/// Transactions handled one at a time in the order they came: the next one starts when the one before has been
/// answered. Safe to use from the platform's threads.
class TransactionQueue {
public:
    /// Queues the transaction; true when nothing is being handled, so the caller starts at once.
    bool Add(const Sdk::KVPMoxBillingTransaction& transaction);
    /// The next transaction to handle, or none when the queue has run dry (which ends the handling).
    std::optional<Sdk::KVPMoxBillingTransaction> Next();

private:
    std::mutex _lock;
    std::deque<Sdk::KVPMoxBillingTransaction> _queue;
    bool _processing = false;
};

/// Carries out the store's operations for the billing menus and verifies every paid purchase with the sample game
/// server, one after the other. In its two serverless flows it finishes the purchases toward the store instead. It
/// lives as long as a callback or a request of it is pending.
class BillingV1 : public std::enable_shared_from_this<BillingV1> {
public:
    static std::shared_ptr<BillingV1> Create() { return std::shared_ptr<BillingV1>(new BillingV1); }

    /// Where its lines go; none drops them.
    static PrintHandler PrintLogHandler;
    /// Whether paid and restored purchases are verified.
    static bool isRunVerify;

    void Payment(const Sdk::KVPPaymentInfo& paymentInfo);
    void PaymentV2(const Sdk::KVPPaymentInfoV2& paymentInfo);
    void Restore(const std::optional<Sdk::KVPRestoreInfo>& restoreInfo, bool showProgressIndicator);
    void QueryPreOrderReward();
    void PaymentForServerless(const Sdk::KVPPaymentInfo& paymentInfo);
    void RestoreForServerless();

    /// Queues the transaction; the queue sends one verification at a time.
    void Verify(const Sdk::KVPMoxBillingTransaction& transaction);
    void Finish(const Sdk::KVPMoxBillingTransaction& transaction);

private:
    BillingV1() = default;
    void VerifyNext();
    void FinishNext();
    void RestoreAfterError(const std::optional<Sdk::StringMap>& meta,
                           const std::optional<Sdk::StringMap>& servicePayload, bool withCharacterId);
    /// Verifies the first transaction unless it is a subscription.
    void VerifyFirst(const std::vector<Sdk::KVPMoxBillingTransaction>& transactions);

    TransactionQueue _verifyQueue;
    TransactionQueue _finishQueue;
};

/// The same operations for the second billing generation, whose purchases the platform verifies itself: it only
/// prints, and restores after a purchase that the store had not consumed.
class BillingV2 : public std::enable_shared_from_this<BillingV2> {
public:
    static std::shared_ptr<BillingV2> Create() { return std::shared_ptr<BillingV2>(new BillingV2); }

    static PrintHandler PrintLogHandler;

    void Payment(const Sdk::KVPPaymentInfo& paymentInfo);
    void PaymentV2(const Sdk::KVPPaymentInfoV2& paymentInfo);
    void Restore(const std::optional<Sdk::KVPRestoreInfo>& restoreInfo, bool showProgressIndicator);
    void QueryPreOrderReward();

private:
    BillingV2() = default;
};

/// The purchase verification's body: {"stamp_token":...,"product_ids":[...]}, without any blank.
std::string VerificationBody(const Sdk::KVPMoxBillingTransaction& transaction);

} // namespace VEXO::Sample
