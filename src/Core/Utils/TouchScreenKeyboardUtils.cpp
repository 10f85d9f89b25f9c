/*
 * Estimates how much of a UI root the on-screen keyboard covers, scaling its pixel height by the
 * root's height over the screen's.
 */
#include "Core/Utils/TouchScreenKeyboardUtils.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Device/Device.h"

namespace VEXO::Core::TouchScreenKeyboardUtils {

float GetTouchScreenKeyboardHeightInDevicePixels() {
    try {
        return Device::TouchScreenKeyboardHeightPixels();
    } catch (const std::exception& error) {
        Loggers::DefaultLogger.LogError(std::string("Error while calculating mobile keyboard height: ") + error.what());
    }
    try {
        return Device::ScreenHeightPixels() / 2;
    } catch (const std::exception&) {
        return 0;
    }
}

float GetKeyboardHeight(const RectTransform& uiRoot) {
    const float screenHeight = Device::ScreenHeightPixels();
    // With 800 of 2000 pixels covered and a root 1000 units high this gives 400; the check avoids
    // dividing by zero.
    return screenHeight > 0 ? GetTouchScreenKeyboardHeightInDevicePixels() / screenHeight * uiRoot.Height() : 0;
}

} // namespace VEXO::Core::TouchScreenKeyboardUtils
