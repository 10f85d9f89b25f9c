#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"
#include "Game/ConstantData/PlayerConstants.h"
#include "Game/Players/PlayerInfoOverrides.h"

/// Widgets that each show one thing about a player, and that their owner fills by hand. Each has a layout of its name.
/// For those that fill themselves from a card, see PlayerDisplays.h.
namespace VEXO::Game {

struct PlayerExpanded;

namespace UI {

/// The badge of a craft grade; blank for one that the static table lacks.
class GradeIcon final : public Core::UI::ComponentEx {
public:
    void SetData(std::int64_t grade) const;

private:
    Bound<Image> _background{this, "background"};
    Bound<Image> _level{this, "level"};
};

/// The badge of a season class, animated if its card effect has such a layout.
class PlayerClassIcon final : public Core::UI::ComponentEx {
public:
    void SetData(std::int64_t classId);

private:
    Node AnimatedIconOf(std::int64_t classId);

    Bound<Image> _classImage{this, "classImage"};
    Bound<Node> _animatedIconsParent{this, "animatedIconsParent"};
    std::map<std::string, Node> _animatedIcons;
};

class PlayerClassNameDisplay final : public Component {
public:
    void SetData(const PlayerExpanded& player) const;
    void SetNameColor(Color color) const { _nameText->SetColor(color); }

private:
    Bound<PlayerClassIcon> _classIcon{this, "classIcon", IfPresent};
    Bound<Text> _nameText{this, "nameText"};
};

/// The adaptability level in a ring of progress.
class PlayerLevelDisplay final : public Core::UI::ComponentEx {
public:
    /// It shows only below the highest level, and says whether it does.
    bool SetData(std::int64_t playerLevel, std::int64_t playerExp) const;

private:
    Bound<Text> _level{this, "level"};
    Bound<Image> _expBar{this, "expBar"};
};

/// Up to four positions, each with the rating there unless `ovrAlreadyDriven` leaves that to the owner.
class PlayerPositionDisplay final : public Component {
public:
    /// Every view shows this position, rated 0.
    void SetupPositions(PlayerPosition position) const;
    void SetupPosition(PlayerPosition position, int posOvr, int viewIndex = 0, bool ovrAlreadyDriven = false) const;
    void SetUpPlayerPosition(const PlayerExpanded& player, const std::vector<PlayerPosition>& positions,
                             const PlayerInfoOverrides& overrides = {}, bool ovrAlreadyDriven = false) const;
    /// His preferred positions.
    void SetUpAllPlayerPositions(const PlayerExpanded& player, const PlayerInfoOverrides& overrides = {},
                                 bool ovrAlreadyDriven = false) const;
    /// Of the ratings.
    void SetTextColor(Color color) const { GetNode().Set("ovrColor", color); }
    void ResetViews() const;

private:
    void Start() override;

    Bound<std::vector<Node>> _positionViews{this, "positionViews"};
    Bound<PlayerPosition> _toDisplayAtStart{this, "toDisplayAtStart", PlayerPosition::None};
};

/// A row of stars. A rating is the index of the last filled one, so 0 fills one star.
class StarRatingDisplay final : public Component {
public:
    void SetRating(int rating);
    /// Skill moves count from one star, the rating from none: a card with n skill moves shows n stars, and one without
    /// any shows the first, as a rating of 0 does.
    void ShowSkillMoves(std::int64_t skillMoves) { SetRating(StarOfSkillMoves(skillMoves)); }
    /// The index of the star that stands for the n-th skill move.
    static int StarOfSkillMoves(std::int64_t skillMoves) { return static_cast<int>(skillMoves) - 1; }
    /// Makes one more star blink, or marks it as just gained. An index beyond the row is ignored.
    void SetAdditionalRating(int index);
    void SetAddedRating(int index);
    void ResetRatingView();
    void UpdateRatingView() const;

private:
    /// Shows the plain rating, and gives the star; empty when there is no such star.
    Node PrepareStar(int index);

    Bound<Color> _filledColor{this, "filledColor"};
    Bound<Color> _emptyColor{this, "emptyColor"};
    Bound<Color> _blinkColor{this, "blinkColor"};
    Bound<Color> _addedColor{this, "addedColor"};
    Bound<TimeSpan> _blinkDuration{this, "blinkDuration", 2_s};
    Bound<std::vector<Node>> _stars{this, "stars"};
    int _rating = 0;
    Tween _animationSequence;
};

/// How a card's form has changed this week. The setters say whether it has.
class LivePerformanceIcon final : public Core::UI::ComponentEx {
public:
    bool SetData(std::int64_t spId, bool showText) const;
    bool SetData(const PlayerExpanded& player, bool showText) const;
    bool Setup(std::int64_t livePerformanceDifference, bool showText) const;
    void SetTextColor(Color color) const { _livePerformanceText->SetColor(color); }

private:
    Bound<Text> _livePerformanceText{this, "livePerformanceText"};
    Bound<Node> _upIconImage{this, "upIconImage"};
    Bound<Node> _downIconImage{this, "downIconImage"};
};

class CoachNameDisplay final : public Component {
public:
    void SetData(const std::string& coachName, bool isSpecial) const;

private:
    Bound<Text> _coachNameText{this, "coachNameText"};
};

/// The markers of a card that is lent, bound, or still adapting.
class AdditionalPlayerIconContainer final : public Core::UI::ComponentEx {
public:
    enum class DisplayMode { LevelAndIcons, IconsOnly };
    enum class TimeLimitedData { None, Expired, SoonToExpire, Normal };
    enum class AdaptabilityData { None, Adaptability, AdaptabilityMaxLevel, BoundAdaptability, FullyBound };

    struct DisplayedData {
        TimeLimitedData TimeLimited = TimeLimitedData::None;
        AdaptabilityData Adaptability = AdaptabilityData::None;
        /// Also when the layout hides the icon.
        Color TimeLimitedIconColor = Color::Clear();

        bool ShowsAnything() const;
    };

    /// Whether a loan has run out goes by the server's time.
    DisplayedData SetData(const PlayerExpanded& player, std::optional<std::int64_t> levelOverride = {},
                          bool displayPartiallyBoundAsFull = false, bool showAdaptability = true) const;
    void HideEverything() const;

private:
    /// Which markers a card shows; the level display sets its own, once it has been given the card.
    struct Markers {
        bool Loan = false;
        bool FullyBound = false;
        bool MiniatureBound = false;
        bool LevelShown = false;
    };

    DisplayedData Decide(const PlayerExpanded& player, std::optional<std::int64_t> levelOverride,
                         bool displayPartiallyBoundAsFull, bool showAdaptability, Markers& markers) const;
    DisplayedData ShowTimeLimitedPlayerInfo(const PlayerExpanded& player, Markers& markers) const;
    DisplayedData ShowBoundPlayerInfo(const PlayerExpanded& player, std::int64_t level, bool asFullyBound,
                                      Markers& markers) const;
    DisplayedData ShowNonBoundPlayerInfo(std::int64_t exp, std::int64_t level, Markers& markers) const;

    Bound<Node> _timeLimitedIconContainer{this, "timeLimitedIconContainer"};
    Bound<Text> _matchCountText{this, "matchCountText"};
    Bound<Node> _fullyBoundIconImage{this, "fullyBoundIconImage"};
    Bound<Node> _miniatureBoundIconImage{this, "miniatureBoundIconImage"};
    Bound<PlayerLevelDisplay> _levelDisplay{this, "levelDisplay"};
    Bound<bool> _isTimeLimitedIconNotShowing{this, "isTimeLimitedIconNotShowing"};
    Bound<bool> _isBoundIconNotShowing{this, "isBoundIconNotShowing"};
    Bound<DisplayMode> _displayMode{this, "displayMode"};
};

} // namespace UI

} // namespace VEXO::Game
