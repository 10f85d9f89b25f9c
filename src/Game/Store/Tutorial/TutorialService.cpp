/*
 * Plays a guide's steps as popups, each awaited before the next opens, over a backdrop whose
 * lifetime the caller holds. The flow counts a guide as seen only if the result is true.
 */
#include "Game/Store/Tutorial/TutorialService.h"

#include "Core/Logger/Loggers.h"
#include "Game/Handlers/Tutorial/TutorialRegistry.h"
#include "Game/Navigation/TutorialPopups.h"

namespace VEXO::Game {

Core::UI::HeldPopup<TutorialBlackScreenConfig> TutorialService::ShowBlackscreen() {
    return Core::UI::HeldPopup(TutorialBlackScreenConfig{});
}

void TutorialService::HideBlackscreen() {
    ClosePopup<TutorialBlackScreenConfig>();
}

bool TutorialService::IsStepOpen() {
    return Screens().OpenConfig<TutorialRealScreenConfig>() || Screens().OpenConfig<TutorialImagePopupScreenConfig>();
}

Task<bool> TutorialService::DisplayGuide(TutorialGuideInfo guide) {
    const bool isGuiderGuide = Core::ServiceLocator::Get<TutorialRegistry>().IsGuiderGuide(guide.GuideId);
    bool wasShown = false;
    // Each opened step overwrites the result, so shown and then refused gives false. A template
    // step opens nothing and leaves the result alone; a guide without other steps gives false.
    for (const auto& step : guide.Steps) {
        if (step.UiType == StepUIType::Real)
            wasShown = (co_await OpenPopup(TutorialRealScreenConfig{step, isGuiderGuide})).PopupWasShown;
        else if (step.UiType == StepUIType::Popup)
            wasShown = (co_await OpenPopup(TutorialImagePopupScreenConfig{step})).PopupWasShown;
        else if (step.UiType == StepUIType::Template)
            Core::Loggers::DefaultLogger.LogError(
                "Template type guide was used only in Multi Squad League which was cut");
    }
    co_return wasShown;
}

} // namespace VEXO::Game
