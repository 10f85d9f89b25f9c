/*
 * Declares a state that holds the server's announcements between their arrival from a server
 * resource and the report that they were processed.
 */
#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Server/AccountRecords.h"

namespace VEXO::Game {

struct SystemNotificationReceivedAction {
    std::vector<Server::CommonNotification> Notifications;
};
// Carries no list, because it concerns all the notifications held at that moment.
struct SystemNotificationProcessedAction {};

struct NotificationState : Core::Store::BaseState {
    class Store;

    /// The server's announcements that have not been queued for display yet.
    std::vector<Server::CommonNotification> SystemNotifications;
};

class NotificationState::Store final : public Core::Store::BaseStore<NotificationState> {
    void OnActivated() override;
};

class NotificationFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
};

} // namespace VEXO::Game
