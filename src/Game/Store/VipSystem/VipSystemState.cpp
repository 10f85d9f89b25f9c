/*
 * Stores the account's current and previous VIP grades, and derives the highest grades on offer
 * from the static benefits table.
 */
#include "Game/Store/VipSystem/VipSystemState.h"

#include "Engine/Base/Strings.h"
#include "Game/Logger/Loggers.h"
#include "Game/Store/StaticData/StaticDataState.h"

namespace VEXO::Game {

void VipSystemState::Store::OnActivated() {
    Register([](const VipInformationUpdatedAction& action, VipSystemState& state) {
        // The old grades are kept so that the flow can tell a grade that has just ended.
        state.Previous = std::exchange(state.Current, action.Grades);
    });
}

void VipSystemDerivativeState::Store::OnActivated() {
    AddDependency<StaticDataState>();
}

void VipSystemDerivativeState::Store::OnRawDataUpdated() {
    const auto benefits = GetState<StaticDataState>().VipBenefits;
    if (!benefits)
        return;
    // Starts afresh, so a grade gone from the table cannot keep the maximum up.
    _state = {};
    for (const auto& [key, row] : *benefits) {
        // A row without the mobile flag counts as ordinary: keys 1 and 3 unflagged and 2 mobile
        // give maxima 3 and 2.
        std::int64_t& highest = row->Mobile.value_or(false) ? _state.MaxMobileVipLevel : _state.MaxVipLevel;
        if (row->Pc)
            _state.Igr = row;
        else if (const auto grade = Strings::TryParseInt64(key))
            highest = std::max(highest, *grade);
        else
            Loggers::DefaultLogger.LogError("GradeID has to be a number, this breaks an invariant");
    }
}

} // namespace VEXO::Game
