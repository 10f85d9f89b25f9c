/*
 * Turns each row into a small key and orders those keys by greatest first, each comparer falling
 * back on the OVR and id chain so that only rows with the same id tie. `Setup` pairs every sorter
 * that the layout holds with a forward and a reverse comparer in `Comparers`, and `SetDefaultSort`
 * then picks one of them from the layout's flags. `Setup` has to run first, because
 * `SetDefaultSort` sets the toggles of the sorters in `Comparers`.
 */
#include "Game/UI/PlayerManagement/PlayerManagementSorters.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"

namespace VEXO::Game::UI {

namespace PlayerManagementOrder {

PlayerBaseComparer::Key PlayerBaseComparer::KeyOf(const Row& row) {
    return {.Ovr = row.Ovr, .Id = row.Player->Id};
}

int PlayerBaseComparer::Compare(const Key& x, const Key& y) const {
    if (const int byOvr = GreaterFirst(x.Ovr, y.Ovr))
        return byOvr;
    return GreaterFirst(x.Id, y.Id);
}

PlayerDefaultComparer::Key PlayerDefaultComparer::KeyOf(const Row& row) {
    // Position and preferred position sort by their enum numbers, so renumbering `PlayerPosition`
    // changes the order of the list.
    return {.Position = static_cast<int>(row.Position),
            .Preferred = static_cast<int>(row.Player->PreferredPosition1()),
            .Base = PlayerBaseComparer::KeyOf(row)};
}

int PlayerDefaultComparer::Compare(const Key& x, const Key& y) const {
    if (const int byPosition = GreaterFirst(x.Position, y.Position))
        return byPosition;
    const int byPreferred = GreaterFirst(x.Preferred, y.Preferred);
    return byPreferred ? byPreferred : PlayerBaseComparer().Compare(x.Base, y.Base);
}

PlayerOvrComparer::Key PlayerOvrComparer::KeyOf(const Row& row) {
    return {.Salary = row.Player->Salary(), .Base = PlayerBaseComparer::KeyOf(row)};
}

// OVR decides before salary although it sits in the base key. With OVR 90 each, salary 20 comes
// before 18; with equal salaries the base chain finds OVR equal again and id 7 comes before id 5.
int PlayerOvrComparer::Compare(const Key& x, const Key& y) const {
    if (const int byOvr = GreaterFirst(x.Base.Ovr, y.Base.Ovr))
        return byOvr;
    const int bySalary = GreaterFirst(x.Salary, y.Salary);
    return bySalary ? bySalary : PlayerBaseComparer().Compare(x.Base, y.Base);
}

PlayerCraftComparer::Key PlayerCraftComparer::KeyOf(const Row& row) {
    return {.Grade = row.Player->Grade(), .Base = PlayerBaseComparer::KeyOf(row)};
}

int PlayerCraftComparer::Compare(const Key& x, const Key& y) const {
    const int byGrade = GreaterFirst(x.Grade, y.Grade);
    return byGrade ? byGrade : PlayerBaseComparer().Compare(x.Base, y.Base);
}

PlayerLockComparer::Key PlayerLockComparer::KeyOf(const Row& row) {
    return {.LockState = static_cast<int>(row.LockState), .Base = PlayerBaseComparer::KeyOf(row)};
}

int PlayerLockComparer::Compare(const Key& x, const Key& y) const {
    const int byLock = GreaterFirst(x.LockState, y.LockState);
    return byLock ? byLock : PlayerBaseComparer().Compare(x.Base, y.Base);
}

// A base price of 0 that was read beforehand is still used, since the test asks whether a price is
// there, not whether it is above zero.
PlayerValueComparer::Key PlayerValueComparer::KeyOf(const Row& row) {
    // The card's record is not read where the price was read beforehand.
    const BigInteger value = row.IsTimeLimited ? BigInteger(0)
                             : row.BasePrice   ? *row.BasePrice
                                               : row.Player->BasePriceValue();
    return {.Value = value, .Base = PlayerBaseComparer::KeyOf(row)};
}

int PlayerValueComparer::Compare(const Key& x, const Key& y) const {
    if (const int byValue = GreaterFirst(x.Value, y.Value))
        return byValue;
    if (const int byOvr = GreaterFirst(x.Base.Ovr, y.Base.Ovr))
        return byOvr;
    // The negation turns the id step round: with equal value and OVR, id 5 comes before id 7, and
    // the reverse comparer puts 7 first.
    return -GreaterFirst(x.Base.Id, y.Base.Id);
}

} // namespace PlayerManagementOrder

void PlayerManagementSorters::Setup(std::function<void()> toggleChangedCallback) {
    using namespace PlayerManagementOrder;
    // A second `Setup` would otherwise list each sorter twice.
    Comparers.clear();
    const auto add = [this](const Handle<Sorter>& sorter, ComparerPair<Row> pair) {
        if (sorter)
            Comparers.emplace_back(sorter, std::move(pair));
    };
    add(*_defaultSorter, PairOf<PlayerDefaultComparer, PlayerDefaultReverseComparer>());
    add(*_ovrSorter, PairOf<PlayerOvrComparer, PlayerOvrReverseComparer>());
    add(*_positionSorter, PairOf<PlayerPositionComparer, PlayerPositionReverseComparer>());
    add(*_craftSorter, PairOf<PlayerCraftComparer, PlayerCraftReverseComparer>());
    const bool offersLock = !*_skipLockSorter && IsFeatureOn(FeatureSetConstants::FeatureSetIdPlayerLock);
    if (offersLock)
        add(*_lockSorter, PairOf<PlayerLockComparer, PlayerLockReverseComparer>());
    // A lock sorter that is not offered is also hidden, so no toggle without comparers stays on
    // screen.
    if (*_lockSorter)
        _lockSorter->GetNode().SetActive(offersLock);
    add(*_valueSorter, PairOf<PlayerValueComparer, PlayerValueReverseComparer>());
    SortersGroup::Setup(std::move(toggleChangedCallback));
}

void PlayerManagementSorters::SetDefaultSort() {
    // The OVR flag wins when both flags are set; with neither, the default sorter is used.
    const Handle<Sorter>& sorter = *_defaultSortOvr     ? *_ovrSorter
                                   : *_defaultSortValue ? *_valueSorter
                                                        : *_defaultSorter;
    // The toggles show the order too, so that the next tap on the sorter flips it.
    for (const auto& [each, comparers] : Comparers)
        each->GetToggle().SetIsOnWithoutNotify(each == sorter && *_defaultSortAscending);
    // Only the sorter in use can have its toggle on, and only for an ascending default; the same
    // flag goes to `SetUsedSorter`, so toggle and order agree.
    SetUsedSorter(sorter, *_defaultSortAscending);
}

VEXO_COMPONENT(PlayerManagementSorters)

} // namespace VEXO::Game::UI
