/*
 * Declares the news centre's state, the actions that ask for news and bring it, and the flow
 * between them. Info and banners have separate pairs of request and update, so either can be
 * renewed without the other.
 */
#pragma once

#include "Core/Store/BaseFlow.h"
#include "Core/Store/BaseStore.h"
#include "Engine/Scene/Sprite.h"

namespace VEXO::Server {
struct NewsCenterInfo;
}

namespace VEXO::Game {

struct NewsBannerContent {
    Sprite BannerImage;
    std::string BannerTitle;
    std::string BannerSubtitle;
    std::string BannerUrl;
};

struct NewsCenterInfoRequestedAction {};
struct NewsCenterInfoUpdatedAction {
    Ref<Server::NewsCenterInfo> Info;
};
/// The address of the user's personal news.
struct MobileReqUrlModifiedAction {
    std::string ModifiedMobileReqUrl;
};
struct NewsDataRequestedAction {
    std::string Url;
};
struct NewsDataUpdatedAction {
    std::vector<NewsBannerContent> NewsData;
};

struct NewsCenterState : Core::Store::BaseState {
    class Store;

    Ref<Server::NewsCenterInfo> Info;
    /// Null until banners have been supplied.
    Ref<std::vector<NewsBannerContent>> NewsData;
};

class NewsCenterState::Store final : public Core::Store::BaseStore<NewsCenterState> {
    void OnActivated() override;
};

class NewsCenterFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;
    // Answers with nothing when the info or its configuration is null, so no address is announced
    // then.
    std::optional<MobileReqUrlModifiedAction> OnInfoUpdated(const NewsCenterInfoUpdatedAction& action) const;
};

} // namespace VEXO::Game
