/*
 * Keeps the news centre's info and banners in the store, and turns requests into calls of the news
 * API. A server resource feeds the info. Each update of it is also read by the flow, which derives
 * the address of the user's personal news and answers with that as an action of its own.
 */
#include "Game/Store/NewsCenter/NewsCenterState.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/GameConfig.h"
#include "Game/Rest/MainMenu/MainMenuApi.h"
#include "Game/Store/Publisher/PublisherState.h"
#include "Server/NewsRecords.h"
#include "Server/ResourceEnums.h"

namespace VEXO::Game {

using Core::ServiceLocator;

void NewsCenterState::Store::OnActivated() {
    Register([](const NewsCenterInfoUpdatedAction& action, NewsCenterState& state) { state.Info = action.Info; });
    Register(
        [](const NewsDataUpdatedAction& action, NewsCenterState& state) { state.NewsData = RefOf(action.NewsData); });
}

void NewsCenterFlow::OnActivated() {
    ConnectToResource<NewsCenterInfoUpdatedAction>(Server::ResourceEnums::NewsCenterInfo, &NewsCenterState::Info);
    Register<NewsCenterInfoRequestedAction>(
        [] { ServiceLocator::Get<NewsCenterApi>().RequestNewsCenterInfo().Forget(); });
    Register(&NewsCenterFlow::OnInfoUpdated);
    Register([](const NewsDataRequestedAction& action) {
        ServiceLocator::Get<NewsCenterApi>().GetNewsDetailInfo(action.Url).Forget();
    });
}

std::optional<MobileReqUrlModifiedAction>
NewsCenterFlow::OnInfoUpdated(const NewsCenterInfoUpdatedAction& action) const {
    if (!action.Info || !action.Info->Config)
        return std::nullopt;

    // A copy is extended here, so the address in the shared info stays as the server sent it.
    std::string url = action.Info->Config->Mobilerequrl;
    if (ServiceLocator::Get<GameConfig>().SDK == SDK::Kalvor &&
        IsFeatureOn(FeatureSetConstants::FeatureSetIdNewsCenterPersonal)) {
        const auto serial = GetState<PublisherState>().AccountInfo.Kalvor.KalvorSn;
        // Serial 42 gives an address that ends in kalvorsn=42&limit=3. Under another SDK, or with
        // the feature off, the address goes out unchanged.
        url += "/api/widget?kalvorsn=" + std::to_string(serial) + "&limit=3";
    }
    return MobileReqUrlModifiedAction{url};
}

} // namespace VEXO::Game
