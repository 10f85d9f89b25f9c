#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Scene/Tween.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Players/PlayerInfoOverrides.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

namespace VEXO::Game::UI {

struct PlayerCardOptions {
    PlayerInfoOverrides Overrides;
    bool IsRestoreActive = false;
    bool UseActionShotOnPortrait = true;
    bool DisplayAdditionalIcon = true;
    /// The rating counts the grade's boost alone.
    bool ForCraft = false;
};

/// The large card of one player. Its layout is 480 x 668, and scales to whatever size it is given.
class PlayerCard final : public Core::UI::ComponentEx {
public:
    /// All but the crests shows at once; the task ends when those are known too. Only the latest call counts.
    Task<> Setup(Ref<PlayerExpanded> player, PlayerCardOptions options = {});

    /// A card takes no input until it is given one of these.
    void SetOnClickedAction(std::function<void()> action) { SetGestureAction(_onClicked, std::move(action)); }
    void SetOnSwipeLeftAction(std::function<void()> action) { SetGestureAction(_onSwipeLeft, std::move(action)); }
    void SetOnSwipeRightAction(std::function<void()> action) { SetGestureAction(_onSwipeRight, std::move(action)); }
    void PlaySelectionAnimation() const { _selectionAnimation->Play(); }

private:
    void ShowFace(const PlayerExpanded& player, const PlayerCardOptions& options) const;
    void ShowRating(const PlayerExpanded& player, const PlayerCardOptions& options) const;
    void ShowMarkers(const PlayerExpanded& player, const PlayerCardOptions& options) const;
    void ShowCrests(const PlayerExpanded& player, const SQLite::PlayerClubHistory& club) const;
    void SetGestureAction(std::function<void()>& slot, std::function<void()> action);

    Bound<PlayerClassNameDisplay> _classNameDisplay{this, "classNameDisplay"};
    Bound<Text> _positionText{this, "positionText"};
    Bound<Text> _ovr{this, "ovr"};
    Bound<Text> _salary{this, "salary"};
    Bound<CdnImage> _image{this, "image"};
    Bound<CdnImage> _nationalityFlagImage{this, "nationalityFlagImage"};
    Bound<CdnImage> _clubTeamCrestImage{this, "clubTeamCrestImage"};
    Bound<CdnImage> _clubLeagueCrestImage{this, "clubLeagueCrestImage"};
    Bound<GradeIcon> _grade{this, "grade"};
    Bound<Image> _cardBackground{this, "cardBackground"};
    Bound<Image> _photoCover{this, "photoCover"};
    Bound<Node> _cardBorderOutline{this, "cardBorderOutline"};
    Bound<Node> _restoreAction{this, "restoreAction"};
    Bound<AdditionalPlayerIconContainer> _additionalPlayerIconContainer{this, "additionalPlayerIconContainer"};
    Bound<LivePerformanceIcon> _livePerformanceIcon{this, "livePerformanceIcon"};
    Bound<Sequence> _selectionAnimation{this, "selectionAnimation"};

    std::function<void()> _onClicked;
    std::function<void()> _onSwipeLeft;
    std::function<void()> _onSwipeRight;
    int _latestSetup = 0;
    std::int64_t _spId = 0;
};

/// Shows a player on the card layout of his class, and keeps one card for each card effect that it has met.
class PlayerCardContainer final : public Core::UI::ComponentEx {
public:
    /// A card of another effect than the last one appears only when it is complete.
    Task<> Setup(Ref<PlayerExpanded> player, PlayerCardOptions options = {});

    void SetOnPlayerCardClicked(std::function<void()> action);
    void SetOnPlayerCardSwipedLeft(std::function<void()> action);
    void SetOnPlayerCardSwipedRight(std::function<void()> action);
    void PlaySelectionAnimation() const;

private:
    Handle<PlayerCard> LoadPlayerCard(std::int64_t classId, const std::string& effectId);
    void ApplyCallbacks() const;

    Bound<bool> _displayAdditionalIconInPlayerCard{this, "displayAdditionalIcon", true};
    std::function<void()> _onClicked;
    std::function<void()> _onSwipeLeft;
    std::function<void()> _onSwipeRight;
    Handle<PlayerCard> _currentPlayerCard;
    std::map<std::string, Handle<PlayerCard>> _playerCards;
};

} // namespace VEXO::Game::UI
