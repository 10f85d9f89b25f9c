#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Tasks/Task.h"

#include <string>

namespace VEXO::Game {

/// Short messages above the screen: toasts that anyone may raise, and the server's announcements.
class INotificationManager : public Core::IService {
public:
    /// Shows a localized text as a toast, in place of the one on display. Ends when its second is over.
    virtual Task<> ShowNotificationAwaitable(std::string notification, bool isSuccess) = 0;
    void ShowNotification(std::string notification, bool isSuccess) {
        ShowNotificationAwaitable(std::move(notification), isSuccess).Forget();
    }

    /// Turning them off drops those that wait.
    virtual void EnableSystemNotifications(bool value) = 0;
};

} // namespace VEXO::Game
