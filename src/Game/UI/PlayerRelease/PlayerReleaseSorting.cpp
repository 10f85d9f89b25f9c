#include "Game/UI/PlayerRelease/PlayerReleaseSorting.h"

#include "Game/UI/CommonComponents/Sorters.h"

namespace VEXO::Game::UI::PlayerRelease {
namespace {

/// The first ordering that tells the rows apart, the last one the fallback. Each is worked out only when those before
/// it tie: a sort of a whole reserve compares its rows hundreds of thousands of times.
template <class... Comparisons>
int FirstOf(const Comparisons&... comparisons) {
    int result = 0;
    static_cast<void>((((result = comparisons()) != 0) || ...));
    return result;
}

} // namespace

BigInteger ReleaseValueOf(const PlayerExpanded& player) {
    return player.IsTimeLimited() || !player.BasePrice() ? BigInteger(0) : player.BasePriceValue();
}

int PlayerBaseComparer(const Row& left, const Row& right) {
    return FirstOf([&] { return LesserFirst(right.Ovr, left.Ovr); },
                   [&] { return LesserFirst(right.Player->Id, left.Player->Id); });
}

int PlayerDefaultReverseComparer(const Row& left, const Row& right) {
    return FirstOf([&] { return LesserFirst(left.Position, right.Position); },
                   [&] { return LesserFirst(left.Player->PreferredPosition1(), right.Player->PreferredPosition1()); },
                   [&] { return PlayerBaseComparer(left, right); });
}

int PlayerPositionReverseComparer(const Row& left, const Row& right) {
    return PlayerDefaultReverseComparer(left, right);
}

int PlayerOvrReverseComparer(const Row& left, const Row& right) {
    return FirstOf([&] { return LesserFirst(left.Ovr, right.Ovr); },
                   [&] { return LesserFirst(left.Player->Salary(), right.Player->Salary()); },
                   [&] { return LesserFirst(left.Player->Id, right.Player->Id); });
}

int PlayerCraftReverseComparer(const Row& left, const Row& right) {
    return FirstOf([&] { return LesserFirst(left.Player->Grade(), right.Player->Grade()); },
                   [&] { return PlayerBaseComparer(left, right); });
}

int PlayerValueReverseComparer(const Row& left, const Row& right) {
    return FirstOf([&] { return LesserFirst(ReleaseValueOf(*left.Player), ReleaseValueOf(*right.Player)); },
                   [&] { return PlayerBaseComparer(left, right); });
}

int PlayerAwardReverseComparer(const Row& left, const Row& right) {
    return FirstOf([&] { return LesserFirst(left.Award, right.Award); },
                   [&] { return PlayerBaseComparer(left, right); });
}

} // namespace VEXO::Game::UI::PlayerRelease
