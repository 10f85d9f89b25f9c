#include "Game/UI/PlayerRelease/PlayerReleaseSorting.h"

#include "Game/UI/CommonComponents/Sorters.h"

namespace VEXO::Game::UI::PlayerRelease {
namespace {

/// The first ordering that tells the rows apart, else `fallback`.
template <class... Comparisons>
int FirstOf(int fallback, Comparisons... comparisons) {
    for (const int comparison : {comparisons...}) {
        if (comparison != 0)
            return comparison;
    }
    return fallback;
}

} // namespace

BigInteger ReleaseValueOf(const PlayerExpanded& player) {
    return player.IsTimeLimited() || !player.BasePrice() ? BigInteger(0) : player.BasePriceValue();
}

int PlayerBaseComparer(const Row& left, const Row& right) {
    return FirstOf(LesserFirst(right.Player->Id, left.Player->Id), LesserFirst(right.Ovr, left.Ovr));
}

int PlayerDefaultReverseComparer(const Row& left, const Row& right) {
    return FirstOf(PlayerBaseComparer(left, right), LesserFirst(left.Position, right.Position),
                   LesserFirst(left.Player->PreferredPosition1(), right.Player->PreferredPosition1()));
}

int PlayerPositionReverseComparer(const Row& left, const Row& right) {
    return PlayerDefaultReverseComparer(left, right);
}

int PlayerOvrReverseComparer(const Row& left, const Row& right) {
    return FirstOf(LesserFirst(left.Player->Id, right.Player->Id), LesserFirst(left.Ovr, right.Ovr),
                   LesserFirst(left.Player->Salary(), right.Player->Salary()));
}

int PlayerCraftReverseComparer(const Row& left, const Row& right) {
    return FirstOf(PlayerBaseComparer(left, right), LesserFirst(left.Player->Grade(), right.Player->Grade()));
}

int PlayerValueReverseComparer(const Row& left, const Row& right) {
    return FirstOf(PlayerBaseComparer(left, right),
                   LesserFirst(ReleaseValueOf(*left.Player), ReleaseValueOf(*right.Player)));
}

int PlayerAwardReverseComparer(const Row& left, const Row& right) {
    return FirstOf(PlayerBaseComparer(left, right), LesserFirst(left.Award, right.Award));
}

} // namespace VEXO::Game::UI::PlayerRelease
