#pragma once

#include "Sample/Menu.h"
#include "Sample/ResultLog.h"

namespace VEXO::Sample {

/// The root of the sample app: the result log, the four sections, and where the device's back key goes.
class KVPMoxDemo {
public:
    static constexpr const char* Title = "MOX SDK Sample";
    /// The platform's versions, and the application's Android target level as the platform's own helper tells it (0
    /// when it does not say).
    static std::string VersionText();

    /// Prints the character id of the game-info record, loading or making it.
    KVPMoxDemo();

    KVPResultMessagesController& Log() { return _log; }
    /// Every line goes here, from every menu.
    const PrintHandler& PrintLog() const { return _printLog; }

    enum class Section { Service, Auth, Promotion, Etc };
    void OpenSection(Section section);

    /// The dialog on top, else the menus, else the web page, else the ending banner, whose exit quits.
    void OnBackPressed();

private:
    /// Hands the platform the editor's service key and the callbacks of a closed sign-in and of push data.
    void InitMox();
    void ShowEndingBanner();

    KVPResultMessagesController _log;
    PrintHandler _printLog;
};

} // namespace VEXO::Sample
