#pragma once

#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

namespace VEXO::Game::UI {

/// A coach that may be given to a player, and whether he can be chosen.
struct UnAssignedCoachesScrollItemContent {
    Ref<Server::Trainer> Trainer;
    bool IsEnabled = true;
    bool IsSpecial = false;
    CoachLevelInfo CoachLevelInfo;
    std::string CoachName;
};

/// The orders of the coaches to choose from. Each puts special coaches first, in both directions, and ends on the
/// coach id in ordinal order; a reverse comparer turns round only its first key.
namespace TrainingCoachOrder {

using Row = UnAssignedCoachesScrollItemContent;

struct TrainingCoachComparerBase {
    static int SpecialFirst(const Row& x, const Row& y);
    static int ById(const Row& x, const Row& y);
};
/// Highest level descending, current level descending, then the name.
struct TrainingCoachDefaultComparer : TrainingCoachComparerBase {
    int Compare(const Row& x, const Row& y) const;
};
struct TrainingCoachDefaultReverseComparer : TrainingCoachComparerBase {
    int Compare(const Row& x, const Row& y) const;
};
/// Current level descending, highest level descending, then the name.
struct TrainingCoachCurrentLevelComparer : TrainingCoachComparerBase {
    int Compare(const Row& x, const Row& y) const;
};
struct TrainingCoachCurrentLevelReverseComparer : TrainingCoachComparerBase {
    int Compare(const Row& x, const Row& y) const;
};
/// Grade descending, current level descending, highest level descending; no name.
struct TrainingCoachGradeComparer : TrainingCoachComparerBase {
    int Compare(const Row& x, const Row& y) const;
};
struct TrainingCoachGradeReverseComparer : TrainingCoachComparerBase {
    int Compare(const Row& x, const Row& y) const;
};

template <class Ascending, class Descending>
ComparerPair<Row> PairOf() {
    return {[](const Row& x, const Row& y) { return Ascending().Compare(x, y); },
            [](const Row& x, const Row& y) { return Descending().Compare(x, y); }, true};
}

} // namespace TrainingCoachOrder

/// The four sort toggles over the coaches to choose from. The highest-level toggle orders as the default one does.
class UnAssignedTrainingCoachSorters final : public Core::UI::ComponentEx,
                                             public SortersGroup<UnAssignedCoachesScrollItemContent> {
public:
    void Setup(std::function<void()> toggleChanged = {}) override;
    void SetDefaultSort() override;

private:
    Bound<Sorter> _defaultSorter{this, "defaultSorter"};
    Bound<Sorter> _currentLevelSorter{this, "currentLevelSorter"};
    Bound<Sorter> _maxLevelSorter{this, "maxLevelSorter"};
    Bound<Sorter> _gradeSorter{this, "gradeSorter"};
    Bound<bool> _defaultSortAscending{this, "defaultSortAscending", true};
};

/// A coach to choose from as a card row, washed over when he cannot be chosen.
class UnAssignedCoachesScrollItem final : public CoachInfoDisplay, public IScrollItem {
public:
    using CoachInfoDisplay::SetCoachData;

    void SetData(int index, const UnAssignedCoachesScrollItemContent& content, std::function<void(int)> onClicked);
    void OnRelease() override;

private:
    void OnCreate() override;
    void RelayInformation() const;

    Bound<Button> _button{this, "rowButton"};
    Bound<Node> _whiteOverlay{this, "whiteOverlay"};
    Bound<float> _disabledAlpha{this, "disabledAlpha", 0.7F};

    std::function<void(int)> _onClicked;
    Ref<Server::Trainer> _trainer;
};

} // namespace VEXO::Game::UI
