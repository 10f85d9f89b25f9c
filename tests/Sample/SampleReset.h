#pragma once

#include "Sample/AlertDialog.h"
#include "Sample/GameInfo.h"
#include "Sample/Menu.h"
#include "Sample/WebTestDialog.h"

namespace VEXO::Sample {

/// Forgets every menu, dialog, web view and the game-info record, as at a new start of the sample app.
inline void ResetSampleApp() {
    KVPMenuController::Instance().Reset();
    KVPAlertController::Instance().Reset();
    KVPMoxGameInfoManager::Instance().Reset();
    KVPWebTestDialog::Reset();
}

} // namespace VEXO::Sample
