#pragma once

#include "Core/Store/BaseStore.h"
#include "Game/Store/WebMall/WebMallActions.h"

namespace VEXO::Game {

/// The event side of the shop, as the server last sent it.
struct WebMallState : Core::Store::BaseState {
    class Store;

    Ref<Server::WebmallEventTabs> EventTabs = MakeRef<Server::WebmallEventTabs>();
    std::vector<Ref<Server::WebmallEventGacha>> Gachas;
    std::vector<Ref<Server::WebmallEventGachaBluemarble>> GachaBluemarbles;
    Ref<Server::WebmallEventVisitedTabs> VisitedTabs = MakeRef<Server::WebmallEventVisitedTabs>();
    /// The user's progress in the gacha that was fetched last.
    Ref<Server::WebmallEventUser> WebmallEventUser;
    /// What the latest roll drew, until it has been shown.
    std::optional<std::vector<Ref<Server::WebmallEventGachaReward>>> WebMallRewards;

    Ref<Server::WebmallEventGacha> GetGachaByEventId(const std::string& eventId) const;
    Ref<Server::WebmallEventGachaBluemarble> GetBluemarbleTemplateByEventId(const std::string& eventId) const;
};

class WebMallState::Store final : public Core::Store::BaseStore<WebMallState> {
    void OnActivated() override;
};

} // namespace VEXO::Game
