#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Tween.h"
#include "Engine/Tasks/Cancellation.h"
#include "Game/ConstantData/ItemConstants.h"

#include <map>

namespace VEXO::Game::UI {

/// Plays the opening clip of an item type. The layout names its clips by trigger: "[Name]_[Mode]", with the name that
/// `itemTypeToAnimationMapping` gives the item type, or the mode alone.
///
///     Script {
///         type: "PreOpenAnimationController"
///         property var itemTypeToAnimationMapping: ({ "2": "PlayerPack" })
///         property var clips: ({ "PlayerPack_Single": packReveal, "Single": plainReveal })
///     }
class PreOpenAnimationController final : public Component {
public:
    enum class Mode { Single, Multi, Checked };
    static std::string NameOf(Mode mode);

    /// The clip for an item type and a mode, among those that `hasClip` knows; none when it knows neither name.
    static std::optional<std::string> TriggerFor(const std::map<std::string, std::string>& mapping,
                                                 const std::string& pattern, ItemType itemType, Mode mode,
                                                 const std::function<bool(const std::string&)>& hasClip);

    /// Calls `onFinished` when the clip ends, also when `cancellation` cuts it short, but not when this controller
    /// is destroyed first. A missing clip ends at once.
    Task<> Play(ItemType itemType, Mode mode, std::function<void()> onFinished, CancellationToken cancellation = {});

    bool CurrentlyPlaying() const { return _currentlyPlaying; }
    bool FinishedPlaying() const { return _finishedPlaying; }

private:
    Bound<std::map<std::string, Sequence>> _clips{this, "clips"};
    Bound<std::map<std::string, std::string>> _itemTypeToAnimationMapping{this, "itemTypeToAnimationMapping",
                                                                          IfPresent};
    Bound<std::string> _triggerPattern{this, "triggerPattern", std::string("[Name]_[Mode]")};

    bool _currentlyPlaying = false;
    bool _finishedPlaying = false;
};

} // namespace VEXO::Game::UI
