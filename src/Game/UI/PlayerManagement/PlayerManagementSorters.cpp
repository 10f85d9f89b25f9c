#include "Game/UI/PlayerManagement/PlayerManagementSorters.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"

namespace VEXO::Game::UI {

namespace PlayerManagementOrder {
namespace {

BigInteger ValueOf(const Row& row) {
    return row.IsTimeLimited ? BigInteger(0) : row.Player->BasePriceValue();
}

} // namespace

int PlayerBaseComparer::Compare(const Row& x, const Row& y) const {
    if (const int byOvr = GreaterFirst(x.Ovr, y.Ovr))
        return byOvr;
    return GreaterFirst(x.Player->Id, y.Player->Id);
}

int PlayerDefaultComparer::Compare(const Row& x, const Row& y) const {
    if (const int byPosition = GreaterFirst(static_cast<int>(x.Position), static_cast<int>(y.Position)))
        return byPosition;
    const int byPreferred = GreaterFirst(static_cast<int>(x.Player->PreferredPosition1()),
                                         static_cast<int>(y.Player->PreferredPosition1()));
    return byPreferred ? byPreferred : PlayerBaseComparer::Compare(x, y);
}

int PlayerOvrComparer::Compare(const Row& x, const Row& y) const {
    if (const int byOvr = GreaterFirst(x.Ovr, y.Ovr))
        return byOvr;
    const int bySalary = GreaterFirst(x.Player->Salary(), y.Player->Salary());
    return bySalary ? bySalary : PlayerBaseComparer::Compare(x, y);
}

int PlayerCraftComparer::Compare(const Row& x, const Row& y) const {
    const int byGrade = GreaterFirst(x.Player->Grade(), y.Player->Grade());
    return byGrade ? byGrade : PlayerBaseComparer::Compare(x, y);
}

int PlayerLockComparer::Compare(const Row& x, const Row& y) const {
    const int byLock = GreaterFirst(static_cast<int>(x.LockState), static_cast<int>(y.LockState));
    return byLock ? byLock : PlayerBaseComparer::Compare(x, y);
}

int PlayerValueComparer::Compare(const Row& x, const Row& y) const {
    if (const int byValue = GreaterFirst(ValueOf(x), ValueOf(y)))
        return byValue;
    if (const int byOvr = GreaterFirst(x.Ovr, y.Ovr))
        return byOvr;
    return -GreaterFirst(x.Player->Id, y.Player->Id);
}

} // namespace PlayerManagementOrder

void PlayerManagementSorters::Setup(std::function<void()> toggleChangedCallback) {
    using namespace PlayerManagementOrder;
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
    if (*_lockSorter)
        _lockSorter->GetNode().SetActive(offersLock);
    add(*_valueSorter, PairOf<PlayerValueComparer, PlayerValueReverseComparer>());
    SortersGroup::Setup(std::move(toggleChangedCallback));
}

void PlayerManagementSorters::SetDefaultSort() {
    const Handle<Sorter>& sorter = *_defaultSortOvr     ? *_ovrSorter
                                   : *_defaultSortValue ? *_valueSorter
                                                        : *_defaultSorter;
    // The toggles show the order too, so that the next tap on the sorter flips it.
    for (const auto& [each, comparers] : Comparers)
        each->GetToggle().SetIsOnWithoutNotify(each == sorter && *_defaultSortAscending);
    SetUsedSorter(sorter, *_defaultSortAscending);
}

VEXO_COMPONENT(PlayerManagementSorters)

} // namespace VEXO::Game::UI
