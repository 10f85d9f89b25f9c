#include "Game/UI/PlayerRelease/PlayerReleaseSorting.h"

namespace VEXO::Game::UI::PlayerRelease {
namespace {

template <class T>
int Compare(const T& left, const T& right) {
    return left < right ? -1 : right < left ? 1 : 0;
}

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
    return FirstOf(Compare(right.Player->Id, left.Player->Id), Compare(right.Ovr, left.Ovr));
}

int PlayerDefaultReverseComparer(const Row& left, const Row& right) {
    return FirstOf(PlayerBaseComparer(left, right), Compare(left.Position, right.Position),
                   Compare(left.Player->PreferredPosition1(), right.Player->PreferredPosition1()));
}

int PlayerPositionReverseComparer(const Row& left, const Row& right) {
    return PlayerDefaultReverseComparer(left, right);
}

int PlayerOvrReverseComparer(const Row& left, const Row& right) {
    return FirstOf(Compare(left.Player->Id, right.Player->Id), Compare(left.Ovr, right.Ovr),
                   Compare(left.Player->Salary(), right.Player->Salary()));
}

int PlayerCraftReverseComparer(const Row& left, const Row& right) {
    return FirstOf(PlayerBaseComparer(left, right), Compare(left.Player->Grade(), right.Player->Grade()));
}

int PlayerValueReverseComparer(const Row& left, const Row& right) {
    return FirstOf(PlayerBaseComparer(left, right),
                   Compare(ReleaseValueOf(*left.Player), ReleaseValueOf(*right.Player)));
}

int PlayerAwardReverseComparer(const Row& left, const Row& right) {
    return FirstOf(PlayerBaseComparer(left, right), Compare(left.Award, right.Award));
}

} // namespace VEXO::Game::UI::PlayerRelease
