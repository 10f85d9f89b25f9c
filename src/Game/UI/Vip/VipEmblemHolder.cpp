#include "Game/UI/Vip/VipEmblemHolder.h"

#include "Game/UI/Resources/ResourcesUtils.h"

namespace VEXO::Game::UI {

VEXO_COMPONENT(VipEmblemHolder)

void VipEmblemHolder::SetVipEmblem(std::int64_t level, bool forceShowingAsDisabled) const {
    const bool isHeld = level >= 1 && !forceShowingAsDisabled;
    GetNode().Set("held", isHeld);
    _vipText->SetActive(*_vipType != VipTypes::MobileVip);
    switch (*_vipType) {
    case VipTypes::TopVip:
        _vipIcon->SetSprite(isHeld ? ResourcesUtils::GetVipActiveSprite() : Sprite());
        // A level below 1 has no name of its own, forced or not: it reads as the plain first grade.
        _vipText->SetKey("$VIP_ICON0" + std::to_string(std::max<std::int64_t>(level, 1)));
        return;
    case VipTypes::ZyVip:
        _vipIcon->SetSprite(isHeld ? ResourcesUtils::GetZyVipActiveSprite() : Sprite());
        _vipText->SetKey("$VIP_ICON06");
        return;
    case VipTypes::MobileVip:
        _vipIcon->SetSprite(ResourcesUtils::GetMobileVipSprite(isHeld));
        return;
    }
    throw ArgumentError("A new VIP type was added but this logic was not extended.");
}

} // namespace VEXO::Game::UI
