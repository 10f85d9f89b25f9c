#include "Game/Store/StartScreen/StartScreenFlow.h"

#include "Core/Rest/RestProvider.h"
#include "Game/Store/ServerInfo/ServerInfoActions.h"
#include "Game/Store/StartScreen/StartScreenState.h"
#include "Game/Store/StaticData/StaticDataActions.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

namespace VEXO::Game {

void StartScreenFlow::OnActivated() {
    Register<ServerInfoInitializedAction>([] {
        Core::ServiceLocator::Get<Core::Rest::RestProvider>().SendGetAsync("/static/THEME/STARTSCREEN").Send().Forget();
    });
    Register([this](const ThemeUpdatedAction& action) {
        const auto& clock = GetStore<SyncTimeState::Store>();
        // Without the server's time the theme's dates and hours cannot be judged, and the start screen keeps its own
        // background rather than show a theme out of season.
        if (action.Theme && clock.IsReady())
            Dispatch(StartScreenUpdatedAction{action.Theme->StartScreenAt(clock.SynchronizedDate())});
    });
}

} // namespace VEXO::Game
