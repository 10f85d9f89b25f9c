#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/Geometry.h"

namespace VEXO::Game {

enum class PlayerPosition : std::int32_t;

/// The colours that code picks by data: by position, card class or kind of tooltip line. A colour that the theme
/// lacks is a `KeyNotFoundError`.
class ColorTheme final : public Core::IService {
public:
    struct ReceiveBpPopupData {
        Color InfoMessage;
        Color VipTip;
    };

    struct TransferMarketColors {
        ReceiveBpPopupData ReceiveBpPopup;
    };

    /// Reads content/config/ColorTheme.json.
    ColorTheme();
    void Import(Json data) { _data = std::move(data); }

    Color GroupRankTeamColor() const;
    Color GroupRankTeamFontColor() const;
    bool GetUseLightGroupRankTeamCrest() const;
    Color SalaryOverFontColor() const;
    TransferMarketColors TransferMarketAsset() const;

    /// For a place on the pitch or one of the three lines. Throws `ArgumentError` for the bench and the like.
    Color GetPositionColor(PlayerPosition position) const;

    /// What a class does not set comes from the "default" class.
    Color GetClassPlayerFontColor(std::int64_t classId) const;
    Color GetClassPlayerNameColor(std::int64_t classId) const;
    Color GetClassPlayerSalaryBGColor(std::int64_t classId) const;
    bool GetClassPlayerIsCrestDarkType(std::int64_t classId) const;

    Color GetCraftItemTooltipColor(std::string_view typeName) const;
    Color GetTradeCouponTooltipColor(std::string_view typeName) const;

    Color GetRecyclePeriodConditionColor(std::string_view team) const;
    Color GetAvailableScouterCountColor(std::string_view team) const;
    Color GetTotalValueMaxLabelColor(std::string_view team, bool isOverCost) const;

private:
    const Json& ClassEntry(std::int64_t classId) const;
    Color ClassColorOrDefault(std::int64_t classId, std::string_view name) const;

    Json _data;
};

} // namespace VEXO::Game
