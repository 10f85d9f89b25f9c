/*
 * Chooses the opening clip for an item type and plays it to its end as a coroutine. Play asks
 * TriggerFor for a clip name, waits for that clip and then calls the callback, with two flags
 * telling others how far it has come.
 */
#include "Game/UI/Items/PreOpenAnimationController.h"

#include "Engine/Base/ScopeExit.h"
#include "Game/Logger/Loggers.h"

namespace VEXO::Game::UI {

std::string PreOpenAnimationController::NameOf(Mode mode) {
    switch (mode) {
    case Mode::Single:
        return "Single";
    case Mode::Multi:
        return "Multi";
    case Mode::Checked:
        return "Checked";
    }
    // Reached only by a value outside the enum.
    return {};
}

// With the pattern "[Name]_[Mode]" and type 2 mapped to "PlayerPack", Single first tries
// "PlayerPack_Single", then falls back to "Single". An unmapped type goes straight to the mode's
// name.
std::optional<std::string>
PreOpenAnimationController::TriggerFor(const std::map<std::string, std::string>& mapping, const std::string& pattern,
                                       ItemType itemType, Mode mode,
                                       const std::function<bool(const std::string&)>& hasClip) {
    std::string trigger = NameOf(mode);
    if (const auto found = mapping.find(std::to_string(static_cast<int>(itemType))); found != mapping.end()) {
        std::string named = pattern;
        if (const auto at = named.find("[Name]"); at != std::string::npos)
            named.replace(at, 6, found->second);
        if (const auto at = named.find("[Mode]"); at != std::string::npos)
            named.replace(at, 6, NameOf(mode));
        if (hasClip(named))
            trigger = named;
    }
    if (!hasClip(trigger))
        return std::nullopt;
    return trigger;
}

Task<> PreOpenAnimationController::Play(ItemType itemType, Mode mode, std::function<void()> onFinished,
                                        CancellationToken cancellation) {
    _currentlyPlaying = true;
    _finishedPlaying = false;
    const auto& clips = *_clips;
    const auto trigger = TriggerFor(*_itemTypeToAnimationMapping, *_triggerPattern, itemType, mode,
                                    [&clips](const std::string& name) { return clips.contains(name); });
    if (!trigger) {
        Loggers::DefaultLogger.LogWarning("Animator on " + GetNode().Name() +
                                          " do not have trigger defined: " + NameOf(mode));
    } else if (!cancellation.IsCancellationRequested()) {
        const Sequence clip = clips.at(*trigger);
        // The registration lives until the end of this block, so a cancellation during the wait
        // stops the clip.
        const auto stop = cancellation.OnCanceled([clip] { clip.Stop(); });
        co_await clip.PlayAsync();
    }
    // Past a destruction the coroutine never gets here, so a gone screen hears nothing.
    if (onFinished)
        onFinished();
    // Cleared only after the callback, which therefore still sees CurrentlyPlaying() as true.
    _currentlyPlaying = false;
    _finishedPlaying = true;
}

VEXO_COMPONENT(PreOpenAnimationController)

} // namespace VEXO::Game::UI
