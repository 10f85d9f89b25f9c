#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/BigInteger.h"
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/CraftRecords.h"

namespace VEXO::Game::UI {

class CraftBpProtectionPercentageSlider;

/// BP protection of the target against a failed craft: whether the target may have it, the price of the chosen
/// percentage and of full protection, an event's discount, and the button that applies it.
class BpCraftProtectPanel final : public Core::UI::ComponentEx {
public:
    enum class IsProtectible { Yes, NoTarget, NoSameSpidIsInMaterials, NoUsedProtectItem, NoBlockPlayer, NoLackOfBp };

    /// Decimal digits.
    std::string CalcNeedBp(const PlayerExpanded& targetPlayer, int percentage, bool useDiscount) const;
    IsProtectible CheckPlayerProtectionEligibility(const Ref<Server::CraftProtectionConfig>& config,
                                                   const PlayerExpanded* player) const;
    /// Whether the best discount event applies to the target, and its discount.
    std::pair<bool, int> IsEventTarget(const PlayerExpanded& player) const;
    void UpdateStatus();

private:
    void Start() override;
    void SetActivate() const;
    void OnPercentageChanged(int value);
    void ShowFullProtection() const;
    void ShowEventTargetInfo(bool shown);
    Ref<PlayerExpanded> Target() const;
    DateTime Now() const;
    EventsHandler::BpProtection BestEventFor(const PlayerExpanded& player) const;
    bool IsProtectable(const PlayerExpanded& player) const;

    Bound<Node> _eventTargetInfo{this, "eventTargetInfo"};
    Bound<Button> _eventTargetInfoButton{this, "eventTargetInfoButton"};
    Bound<LocalizedText> _fullProtectionGuideText{this, "fullProtectionGuideText"};
    Bound<Text> _basePrice{this, "basePrice"};
    Bound<Node> _fullProtectionIcon{this, "fullProtectionIcon"};
    Bound<Text> _fullProtectionPrice{this, "fullProtectionPrice"};
    Bound<Text> _needBp{this, "needBp"};
    Bound<CraftBpProtectionPercentageSlider> _slider{this, "slider"};
    Bound<LocalizedText> _statusText{this, "statusText"};
    Bound<Button> _applyButton{this, "applyButton"};
    Bound<Color> _statusInvalidColor{this, "statusInvalidColor", Color(1, 0, 0, 1)};
    Bound<Color> _statusValidColor{this, "statusValidColor", Color(0, 0, 1, 1)};
    Bound<Color> _priceColor{this, "priceColor", Color(0, 0, 0, 1)};
    BigInteger _needBpValue;
    bool _isConfigured = false;
};

} // namespace VEXO::Game::UI
