#pragma once

#include "Game/ConstantData/StaticTables.h"
#include "Game/ConstantData/VipAffectingPlatform.h"
#include "Game/Vip/VipGrades.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VEXO::Game {

/// The texts of one benefit: keys of its title, its value and its platform, and the number for the value.
struct VipBenefitData {
    std::string SummaryKey;
    std::string ValueKey;
    std::string ValueAsAString;
    std::string PlatformKey;

    bool operator==(const VipBenefitData&) const = default;
};

/// Static data names a benefit that no screen can describe.
struct InvalidVipBenefitError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The rules of the VIP benefits: where each applies, how it reads, and what the grades held add up to.
class VipSystemHandler {
public:
    using EffectSums = std::vector<std::pair<std::string, double>>;

    static bool IsAnyVipHolder(const VipSystemStateData& currentState);
    static VipAffectingPlatform GetBenefitPlatformByBoostEffectType(std::string_view effectType);
    /// An amount rather than a rate.
    static bool IsAbsValueBoost(std::string_view benefitId);
    static bool IsWorldTourBenefit(std::string_view benefitId);
    static std::string GetBoostTitleStringKey(const std::string& benefitId);
    /// The value's key and its text. Throws `InvalidVipBenefitError` for a benefit that is no longer in use.
    static std::pair<std::string, std::string> GetBoostValueStringKey(const std::string& benefitId, double effectValue,
                                                                      bool useNewDesign);
    /// None when the benefit is not to be shown: a world-tour benefit unless forced, or trades while the trade
    /// feature cannot use them.
    static std::optional<VipBenefitData> BenefitLocalizationKeys(const std::string& benefitId, double effectValue,
                                                                 bool isTradeFeatureEnabled,
                                                                 const std::string& platformKey, bool useNewDesign,
                                                                 bool forceWorldTourBenefits);
    /// The benefits of the grades given, added up per effect and capped at each effect's most, in the order of the
    /// effects table. A benefit that the table lacks, or whose sum is 0, is left out; world-tour ones always are.
    static EffectSums SumAllVipBenefits(const Ref<Server::StaticVIP_BENEFITS>& vipBenefits,
                                        const Ref<Server::StaticVIP_BENEFITS>& mobileVipBenefits,
                                        const Ref<Server::StaticVIP_BENEFITS>& igrBenefits,
                                        const Server::StaticRows<Server::StaticBOOST_EFFECTS>& allEffects);
};

} // namespace VEXO::Game
