/*
 * Orders the coaches that can be chosen and fills the rows that show them. The comparers share one
 * chain of keys and differ in which keys they pass and in the direction of the first. The sorter
 * group ties a pair of comparers to each toggle, while a row holds its index and click callback
 * from SetData until its release.
 */
#include "Game/UI/TrainingCoach/UnAssignedCoachesScrollItem.h"

namespace VEXO::Game::UI {

namespace TrainingCoachOrder {

namespace {

/// The first key that tells the rows apart decides; with none, the id does.
template <class... Keys>
int Chain(const Row& x, const Row& y, Keys... keys) {
    // The fold runs the keys from left to right and stops calling them once one has decided. For
    // two ordinary coaches with highest level 5 and current levels 3 and 2, the first key gives 0,
    // the second decides and the name is not compared.
    int result = TrainingCoachComparerBase::SpecialFirst(x, y);
    ((result = result != 0 ? result : keys()), ...);
    // Falling back to the id keeps coaches with equal keys in a stable, repeatable order.
    return result != 0 ? result : TrainingCoachComparerBase::ById(x, y);
}

} // namespace

int TrainingCoachComparerBase::SpecialFirst(const Row& x, const Row& y) {
    return GreaterFirst(x.IsSpecial, y.IsSpecial);
}

// Reads through Trainer, so a row must carry one before it is sorted.
int TrainingCoachComparerBase::ById(const Row& x, const Row& y) {
    return LesserFirst(x.Trainer->Id, y.Trainer->Id);
}

int TrainingCoachDefaultComparer::Compare(const Row& x, const Row& y) const {
    return Chain(
        x, y, [&] { return GreaterFirst(x.CoachLevelInfo.MaxLevel, y.CoachLevelInfo.MaxLevel); },
        [&] { return GreaterFirst(x.CoachLevelInfo.CurrentLevel, y.CoachLevelInfo.CurrentLevel); },
        [&] { return LesserFirst(x.CoachName, y.CoachName); });
}

// Given coaches at current/highest level 3/5, 1/5 and 2/4, this puts 2/4 first, then 3/5, then
// 1/5: among equal highest levels the higher current level still leads.
int TrainingCoachDefaultReverseComparer::Compare(const Row& x, const Row& y) const {
    return Chain(
        x, y, [&] { return LesserFirst(x.CoachLevelInfo.MaxLevel, y.CoachLevelInfo.MaxLevel); },
        [&] { return GreaterFirst(x.CoachLevelInfo.CurrentLevel, y.CoachLevelInfo.CurrentLevel); },
        [&] { return LesserFirst(x.CoachName, y.CoachName); });
}

int TrainingCoachCurrentLevelComparer::Compare(const Row& x, const Row& y) const {
    return Chain(
        x, y, [&] { return GreaterFirst(x.CoachLevelInfo.CurrentLevel, y.CoachLevelInfo.CurrentLevel); },
        [&] { return GreaterFirst(x.CoachLevelInfo.MaxLevel, y.CoachLevelInfo.MaxLevel); },
        [&] { return LesserFirst(x.CoachName, y.CoachName); });
}

int TrainingCoachCurrentLevelReverseComparer::Compare(const Row& x, const Row& y) const {
    return Chain(
        x, y, [&] { return LesserFirst(x.CoachLevelInfo.CurrentLevel, y.CoachLevelInfo.CurrentLevel); },
        [&] { return GreaterFirst(x.CoachLevelInfo.MaxLevel, y.CoachLevelInfo.MaxLevel); },
        [&] { return LesserFirst(x.CoachName, y.CoachName); });
}

// Coaches equal in grade and both levels go straight to the id.
int TrainingCoachGradeComparer::Compare(const Row& x, const Row& y) const {
    return Chain(
        x, y, [&] { return GreaterFirst(x.Trainer->Grade, y.Trainer->Grade); },
        [&] { return GreaterFirst(x.CoachLevelInfo.CurrentLevel, y.CoachLevelInfo.CurrentLevel); },
        [&] { return GreaterFirst(x.CoachLevelInfo.MaxLevel, y.CoachLevelInfo.MaxLevel); });
}

int TrainingCoachGradeReverseComparer::Compare(const Row& x, const Row& y) const {
    return Chain(
        x, y, [&] { return LesserFirst(x.Trainer->Grade, y.Trainer->Grade); },
        [&] { return GreaterFirst(x.CoachLevelInfo.CurrentLevel, y.CoachLevelInfo.CurrentLevel); },
        [&] { return GreaterFirst(x.CoachLevelInfo.MaxLevel, y.CoachLevelInfo.MaxLevel); });
}

} // namespace TrainingCoachOrder

void UnAssignedTrainingCoachSorters::Setup(std::function<void()> toggleChanged) {
    using namespace TrainingCoachOrder;
    // Emptied first so that a repeated Setup does not register the toggles twice.
    Comparers.clear();
    const auto byDefault = PairOf<TrainingCoachDefaultComparer, TrainingCoachDefaultReverseComparer>();
    Comparers.emplace_back(*_defaultSorter, byDefault);
    Comparers.emplace_back(*_currentLevelSorter,
                           PairOf<TrainingCoachCurrentLevelComparer, TrainingCoachCurrentLevelReverseComparer>());
    Comparers.emplace_back(*_maxLevelSorter, byDefault);
    Comparers.emplace_back(*_gradeSorter, PairOf<TrainingCoachGradeComparer, TrainingCoachGradeReverseComparer>());
    // Comes last, once the comparers it works with are in place.
    SortersGroup::Setup(std::move(toggleChanged));
}

void UnAssignedTrainingCoachSorters::SetDefaultSort() {
    SetUsedSorter(*_defaultSorter, *_defaultSortAscending);
}

void UnAssignedCoachesScrollItem::OnCreate() {
    CoachInfoDisplay::OnCreate();
    _button->SetOnClick([this] { RelayInformation(); });
    GetNode().SetActive(true);
}

// Drops the callback, and with it whatever it captured, so a released row no longer passes on
// clicks. OnCreate shows the node again.
void UnAssignedCoachesScrollItem::OnRelease() {
    _onClicked = nullptr;
    GetNode().SetActive(false);
}

void UnAssignedCoachesScrollItem::RelayInformation() const {
    if (_onClicked)
        _onClicked(Index);
}

// The overlay marks a coach that cannot be chosen, but the button is left as it is: the click is
// still relayed, and the receiver has to check IsEnabled itself. The content must hold a trainer,
// as it is dereferenced for the card.
void UnAssignedCoachesScrollItem::SetData(int index, const UnAssignedCoachesScrollItemContent& content,
                                          std::function<void(int)> onClicked) {
    Index = index;
    _trainer = content.Trainer;
    _onClicked = std::move(onClicked);
    _whiteOverlay->SetColor(Color::White().WithAlpha(*_disabledAlpha));
    _whiteOverlay->SetActive(!content.IsEnabled);
    SetCoachData(*_trainer);
}

VEXO_COMPONENT(UnAssignedTrainingCoachSorters)
VEXO_COMPONENT(UnAssignedCoachesScrollItem)

} // namespace VEXO::Game::UI
