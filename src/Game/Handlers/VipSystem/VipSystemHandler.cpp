/*
 * Decides which platform a VIP benefit belongs to, how its value is worded, and what several
 * grades give together. All methods are static and work on their arguments and the constant id
 * lists. SumAllVipBenefits yields plain sums in which rates are still fractions, the form
 * BenefitLocalizationKeys takes; that method filters, scales rates to percentages and builds the
 * text keys through the two key methods.
 */
#include "Game/Handlers/VipSystem/VipSystemHandler.h"

#include "Game/ConstantData/ShopConstants.h"

#include <algorithm>

#include <fmt/format.h>

namespace VEXO::Game {

namespace Vip = VipSystemConstants;

bool VipSystemHandler::IsAnyVipHolder(const VipSystemStateData& currentState) {
    return currentState.VipLevel > 0 || currentState.MobileVipLevel > 0 || currentState.IsZyVipHolder;
}

// The lists are tried in order and the first match decides. An id found in none of them falls
// through to PC.
VipAffectingPlatform VipSystemHandler::GetBenefitPlatformByBoostEffectType(std::string_view effectType) {
    static constexpr std::string_view pcOnly[] = {Vip::DirectorBenefitEffectId, Vip::PlayerExperienceBenefitEffectId,
                                                  Vip::BpRewardBenefitEffectId, Vip::FanBenefitEffectId,
                                                  Vip::BoxOfficeBenefitEffectId};
    static constexpr std::string_view both[] = {"BENEFIT_EVENT", Vip::TransferMarketFeeBenefitEffectId,
                                                Vip::TradeFeatureBenefitEffectId};
    if (std::ranges::find(pcOnly, effectType) != std::end(pcOnly))
        return VipAffectingPlatform::PC;
    if (IsWorldTourBenefit(effectType))
        return VipAffectingPlatform::Mobile;
    if (std::ranges::find(both, effectType) != std::end(both))
        return VipAffectingPlatform::Both;
    return VipAffectingPlatform::PC;
}

bool VipSystemHandler::IsAbsValueBoost(std::string_view benefitId) {
    return std::ranges::find(Vip::BoostAbsoluteValueBenefits, benefitId) != Vip::BoostAbsoluteValueBenefits.end();
}

bool VipSystemHandler::IsWorldTourBenefit(std::string_view benefitId) {
    return std::ranges::find(Vip::WorldTourFeatureBenefits, benefitId) != Vip::WorldTourFeatureBenefits.end();
}

// The key is the id with a suffix: "BENEFIT_X" gives "BENEFIT_X_TITLE".
std::string VipSystemHandler::GetBoostTitleStringKey(const std::string& benefitId) {
    return benefitId + "_TITLE";
}

std::pair<std::string, std::string> VipSystemHandler::GetBoostValueStringKey(const std::string& benefitId,
                                                                             double effectValue, bool useNewDesign) {
    // Fifteen significant digits, so that a rate of 0.29 reads 29 and not 28.999999999999996.
    std::string text = fmt::format("{:.15g}", effectValue);
    // The value does not matter here; these two ids are refused outright. BenefitLocalizationKeys
    // does not catch the exception, so its callers can meet it too.
    if (benefitId == "BOOST_ENHANCEMENT_RATE" || benefitId == "BENEFIT_EVENT")
        throw InvalidVipBenefitError("Asked for unused boosts, please correct Static Data");
    std::string key = benefitId + "_VALUE";
    // The new design has its own set of keys, and amounts carry a sign: 500 reads "+500" under a
    // key ending in "_VALUE_2", where the old design has "500" under "_VALUE". Rates get the new
    // key but no sign.
    if (useNewDesign) {
        key += "_2";
        if (IsAbsValueBoost(benefitId))
            text = "+" + text;
    }
    return {std::move(key), std::move(text)};
}

std::optional<VipBenefitData> VipSystemHandler::BenefitLocalizationKeys(const std::string& benefitId,
                                                                        double effectValue, bool isTradeFeatureEnabled,
                                                                        const std::string& platformKey,
                                                                        bool useNewDesign,
                                                                        bool forceWorldTourBenefits) {
    // Both filters come before any text is built, so a hidden benefit cannot raise the exception
    // for unused ids.
    if (IsWorldTourBenefit(benefitId) && !forceWorldTourBenefits)
        return std::nullopt;
    if (benefitId == Vip::TradeFeatureBenefitEffectId && !isTradeFeatureEnabled)
        return std::nullopt;
    // Rates are held as fractions and shown as percentages: 0.05 becomes 5, while an amount of 500
    // stays 500.
    const double shown = IsAbsValueBoost(benefitId) ? effectValue : effectValue * 100;
    auto [valueKey, valueText] = GetBoostValueStringKey(benefitId, shown, useNewDesign);
    return VipBenefitData{GetBoostTitleStringKey(benefitId), std::move(valueKey), std::move(valueText), platformKey};
}

VipSystemHandler::EffectSums
VipSystemHandler::SumAllVipBenefits(const Ref<Server::StaticVIP_BENEFITS>& vipBenefits,
                                    const Ref<Server::StaticVIP_BENEFITS>& mobileVipBenefits,
                                    const Ref<Server::StaticVIP_BENEFITS>& igrBenefits,
                                    const Server::StaticRows<Server::StaticBOOST_EFFECTS>& allEffects) {
    EffectSums sums;
    // Walking the table instead of the grades fixes the order of the result and drops effects the
    // table does not list.
    for (const auto& [effectId, effect] : allEffects) {
        if (IsWorldTourBenefit(effectId))
            continue;
        double sum = 0;
        for (const auto* grade : {&vipBenefits, &mobileVipBenefits, &igrBenefits}) {
            // A grade that is not held, or that lacks this effect, adds nothing.
            if (*grade)
                sum += (*grade)->Benefits.ValueOr(effectId, 0.0);
        }
        if (sum == 0)
            continue;
        // The cap applies to the total and not to the single grades: 0.1, 0.2 and 0.15 with a
        // maximum of 0.4 give 0.4. An effect whose table entry is null is not capped.
        sums.emplace_back(effectId, effect ? std::min(sum, effect->MaxValue) : sum);
    }
    return sums;
}

} // namespace VEXO::Game
