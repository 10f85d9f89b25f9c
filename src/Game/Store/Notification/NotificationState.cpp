/*
 * Mirrors the server's system notifications into the store, where each received list replaces the
 * one before it.
 */
#include "Game/Store/Notification/NotificationState.h"

#include "Server/ResourceEnums.h"

namespace VEXO::Game {

void NotificationState::Store::OnActivated() {
    Register([](const SystemNotificationReceivedAction& action, NotificationState& state) {
        state.SystemNotifications = action.Notifications;
    });
    // Empties the whole list, so whoever reports the processing must have taken over every entry
    // by then.
    Register<SystemNotificationProcessedAction>([](NotificationState& state) { state.SystemNotifications.clear(); });
}

void NotificationFlow::OnActivated() {
    ConnectToResource<SystemNotificationReceivedAction>(Server::ResourceEnums::SystemNotifications,
                                                        &NotificationState::SystemNotifications);
}

} // namespace VEXO::Game
