#pragma once

#include "Game/Localization/LocalizedText.h"
#include "Game/Store/VipSystem/VipSystemState.h"

namespace VEXO::Game::UI {

/// The emblem of one VIP grade, lit or greyed out.
class VipEmblemHolder final : public Component {
public:
    void SetVipType(VipTypes type) { *_vipType = type; }
    /// A level below 1 is not held. `forceShowingAsDisabled` greys out a grade under its own name.
    ///
    /// Its parts are bound as it is made, so both setters draw at once, also before it has started, and the last
    /// call is what shows.
    void SetVipEmblem(std::int64_t level, bool forceShowingAsDisabled = false) const;
    std::string TranslatedVipName() const { return _vipText->GetText(); }

private:
    Bound<VipTypes> _vipType{this, "vipType"};
    Bound<Image> _vipIcon{this, "vipIcon"};
    Bound<LocalizedText> _vipText{this, "vipText"};
};

} // namespace VEXO::Game::UI
