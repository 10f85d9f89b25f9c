#include "Sdk/ZEAccountNative.h"

#include "Engine/Tasks/FrameLoop.h"

#include <deque>
#include <mutex>

namespace VEXO::Sdk {
namespace {

std::mutex queueLock;
std::deque<std::function<void()>> executionQueue;

/// The lock is not held while an action runs, since the action may queue another.
std::function<void()> TakeOldest() {
    const std::lock_guard lock(queueLock);
    if (executionQueue.empty())
        return {};
    auto action = std::move(executionQueue.front());
    executionQueue.pop_front();
    return action;
}

void Drain() {
    while (const auto action = TakeOldest())
        action();
}

// The dispatcher ends with the platform that it was attached with: answers still queued belong to that platform's
// callers, which are gone, and a later platform must not hear them.
void DropQueued() {
    while (TakeOldest()) {
    }
}

} // namespace

Subscription KVPMoxMainThread::Initialize() {
    return Subscription::Both(FrameLoop::OnPhase(FramePhase::Update, Drain), Subscription(DropQueued));
}

void KVPMoxMainThread::Execute(std::function<void()> action) {
    if (!action)
        throw ArgumentError("action is null");
    {
        const std::lock_guard lock(queueLock);
        executionQueue.push_back(std::move(action));
    }
    FrameLoop::Wake();
}

void ZEAccountHost::OnReceiveNotification(const std::string& text) const {
    ZEAccount::MoxDebugLog("OnReceiveNoti " + text);
    if (_pushRecvAction)
        _pushRecvAction(Json::Parse(text));
}

void ZEAccountHost::OnMessageReceived(const std::string& text) const {
    ZEAccount::MoxDebugLog("OnMessageReceived " + text);
    if (_messageReceivedAction)
        _messageReceivedAction(Json::Parse(text));
}

bool ZEAccountNative::IsAuthCrashError(int errorCode) const {
    return errorCode == ZEEnum::AsInt(ZEErrorCode::CODE_AUTH_CRASH);
}

void ZEAccountNative::GetPromotion(const std::string&, bool, Callback<KVPMoxPromotionResult> action) {
    Refuse(action);
}

void ZEAccountNative::ShowPromotion(const std::string&, bool, Callback<KVPMoxDisplayPromotionResult> displayAction,
                                    Callback<KVPMoxPromotionShowContentClickResult> action) {
    Refuse(displayAction);
    Refuse(action);
}

void ZEAccountNative::BillingRequestProducts(const std::vector<std::string>&,
                                             Callback<KVPMoxRequestProductsResult> action) {
    Refuse(action);
}

void ZEAccountNative::BillingRestore(const KVPRestoreInfo&, bool, Callback<KVPMoxBillingResult> action) {
    Refuse(action);
}

void ZEAccountNative::Request(std::string_view, const Json&, Callback<KVPJsonResult> action) {
    Refuse(action);
}

} // namespace VEXO::Sdk
