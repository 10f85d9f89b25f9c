/*
 * Shows short toasts on request and queued announcements from the store. A toast replaces the one
 * before it, while announcements pass from `NotificationState` through a queue, which a single
 * running `DisplaySystemNotifications` empties one by one. The two kinds do not wait for each
 * other.
 */
#include "Game/UI/Notifications/NotificationManager.h"

#include "Core/Utils/RichTextConverter.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/Notification/NotificationState.h"

namespace VEXO::Game::UI {
namespace {

using Core::Store::StoreRegistry;

constexpr TimeSpan ToastDuration = 1_s;
constexpr TimeSpan SystemNotificationDuration = 5_s;

/// The view of one message.
class Notification final : public Component {
public:
    void Setup(const std::string& markup, bool isSuccess) const {
        _text->SetMarkup(markup);
        GetNode().Set("isSuccess", isSuccess);
    }

private:
    Bound<Text> _text{this, "message"};
};
VEXO_COMPONENT(Notification)

Node Show(const char* layout, const Node& parent, const std::string& markup, bool isSuccess) {
    const auto view = Template::Load(layout).Instantiate<Notification>(parent);
    view->Setup(markup, isSuccess);
    return view->GetNode();
}

} // namespace

NotificationManager::NotificationManager(const Node& parent) : _parent(parent) {
    _storeChanges = Core::ServiceLocator::Get<StoreRegistry>().RegisterStoresUpdateCallback(
        [this] { TakeSystemNotifications(); }, {Core::Store::StoreSubscription::To<NotificationState>()});
}

Task<> NotificationManager::ShowNotificationAwaitable(std::string notification, bool isSuccess) {
    if (!_screenManager->IsUiReady) {
        Loggers::DefaultLogger.LogWarning("[NotificationManager] Must not call ShowNotification when UI is not ready.");
        co_return;
    }
    _toast.Destroy();
    // The local copy lets this call remove only its own toast: if another replaces it after 0.4 s,
    // the wait that ends at 1 s leaves the newer one up until 1.4 s.
    const Node toast = _toast = Show("Notification", _parent, notification, isSuccess);
    co_await Delay(ToastDuration);
    toast.Destroy();
}

void NotificationManager::EnableSystemNotifications(bool value) {
    _systemNotificationsEnabled = value;
    if (!value)
        _systemNotifications.clear();
}

void NotificationManager::TakeSystemNotifications() {
    const auto& registry = Core::ServiceLocator::Get<StoreRegistry>();
    const auto& received = registry.GetState<NotificationState>().SystemNotifications;
    // Returning here leaves the messages unacknowledged in the state, where a later update can
    // still find them.
    if (!_screenManager->IsUiReady || !_systemNotificationsEnabled || received.empty())
        return;

    for (const auto& notification : received)
        _systemNotifications.push_back(Core::RichTextConverter::ConvertRichTextTags(notification.Message));
    // A running loop picks up the new entries itself; a second one would show two announcements at
    // once.
    if (!_isDisplayingSystemNotification)
        DisplaySystemNotifications().Forget();
    // Comes after the copying, since `received` refers into the state that this action may change.
    registry.Dispatch(SystemNotificationProcessedAction{});
}

Task<> NotificationManager::DisplaySystemNotifications() {
    _isDisplayingSystemNotification = true;
    while (!_systemNotifications.empty()) {
        const Node view = Show("SystemNotification", _parent, _systemNotifications.front(), true);
        // Taken out before the wait, because the queue may be cleared during it and `pop_front` on
        // an empty deque is undefined.
        _systemNotifications.pop_front();
        co_await Delay(SystemNotificationDuration);
        view.Destroy();
    }
    _isDisplayingSystemNotification = false;
}

} // namespace VEXO::Game::UI
