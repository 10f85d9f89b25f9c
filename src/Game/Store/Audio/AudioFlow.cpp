#include "Game/Store/Audio/AudioFlow.h"

#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/Login/LoginActions.h"

namespace VEXO::Game {

void AudioFlow::OnActivated() {
    // Also after a logout's reset, so that the music does not sound between the reset and the next boot.
    Register<BootStartedAction, SessionResetAction>(&AudioFlow::OnBootBgmMuteRead);
    Register<BootStartedAction, SessionResetAction>(&AudioFlow::OnBootSfxMuteRead);
    Register(&AudioFlow::OnBgmVolumeChangeRequested);
    Register(&AudioFlow::OnSfxVolumeChangeRequested);
    Register(&AudioFlow::OnBgmMuteChangeRequested);
    Register(&AudioFlow::OnSfxMuteChangeRequested);
}

AudioBgmMuteChanged AudioFlow::OnBgmMuteChangeRequested(const AudioBgmMuteChangeRequested& action) const {
    _localSettings.SetBgmActive(!action.IsMuted);
    return {action.IsMuted};
}

AudioSfxMuteChanged AudioFlow::OnSfxMuteChangeRequested(const AudioSfxMuteChangeRequested& action) const {
    _localSettings.SetSfxActive(!action.IsMuted);
    return {action.IsMuted};
}

} // namespace VEXO::Game
