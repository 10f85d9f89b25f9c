#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Scene/Node.h"
#include "Game/Notifications/INotificationManager.h"

#include <deque>

namespace VEXO::Game::UI {

/// Shows at most one toast and one announcement, above every screen and popup. Announcements take turns.
/// It follows `NotificationState`, so it is made after the stores.
class NotificationManager final : public INotificationManager, public Lifetime {
public:
    explicit NotificationManager(const Node& parent);
    ~NotificationManager() override { EndLifetime(); }

    Task<> ShowNotificationAwaitable(std::string notification, bool isSuccess) override;
    void EnableSystemNotifications(bool value) override;

private:
    void TakeSystemNotifications();
    Task<> DisplaySystemNotifications();

    Core::Inject<Core::UI::IScreenManager> _screenManager;
    Node _parent;
    Node _toast;
    /// As markup, oldest first.
    std::deque<std::string> _systemNotifications;
    bool _systemNotificationsEnabled = false;
    bool _isDisplayingSystemNotification = false;
    Subscription _storeChanges;
};

} // namespace VEXO::Game::UI
