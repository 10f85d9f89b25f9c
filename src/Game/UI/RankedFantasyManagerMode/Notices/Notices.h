#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/Enum.h"
#include "Engine/Scene/Tween.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Players/PlayerExpanded.h"

#include <algorithm>
#include <deque>

namespace VEXO::Game::UI {

/// The kinds of notice, from the least to the most urgent.
enum class NoticePriorityType { TopNotice, ChangePlayer, Goal, KickOff, Loading };

VEXO_ENUM(TopNoticePriorityType, Normal = 0, ShotsOnGoal = 60, SetPlay = 70, Foul = 80, YellowCard = 81, RedCard = 82,
          InjuryState = 90, Offside = 100);

/// The place on the HUD for one kind of notice. It comes in, shows its pending notices one after another in place, and
/// leaves when none is left.
class IManagerModeNotification : public Component {
public:
    bool IsHidden() const { return _isHidden; }
    /// Does nothing while it is on screen, or has nothing pending.
    void Show();
    /// Cuts the notice on display short; one that is still coming in stays its time. The pending ones wait for the
    /// next `Show`.
    void Stop() { _isStopped = _isCutShort = true; }

    virtual bool HaveNotifications() const = 0;
    virtual void ClearNotices() = 0;

private:
    /// Takes the next pending notice, and fills the layout with it.
    virtual void FillWithNext() = 0;

    Task<> ShowNotification();
    /// Skips the notices that cannot be shown. False when it is stopped, or none is left.
    bool TryFill();

    Bound<Sequence> _showAnimation{this, "showAnimation"};
    Bound<Sequence> _hideAnimation{this, "hideAnimation"};
    Bound<TimeSpan> _notificationDisplayTime{this, "displayTime"};
    bool _isHidden = true;
    bool _isStopped = false;
    bool _isCutShort = false;
};

/// A slot with its queue of records.
template <class TNotificationData>
class ManagerModeMatchNotification : public IManagerModeNotification {
public:
    using Data = TNotificationData;

    void EnqueueNotification(Data data) {
        const auto place = std::ranges::find_if(_pending, [&](const Data& other) { return Precedes(data, other); });
        _pending.insert(place, std::move(data));
    }
    bool HaveNotifications() const final { return !_pending.empty(); }
    void ClearNotices() final { _pending.clear(); }

private:
    virtual void SetNotificationData(const Data& data) = 0;
    /// Whether a new record goes before a pending one. Unless it does, the oldest comes first.
    virtual bool Precedes(const Data&, const Data&) const { return false; }

    void FillWithNext() final {
        const Data data = std::move(_pending.front());
        _pending.pop_front();
        SetNotificationData(data);
    }

    std::deque<Data> _pending;
};

struct LoadingNotice {};

struct KickoffNotice {
    std::string Key;
};

struct GoalNotice {
    int MatchTimeInSeconds = 0;
    Ref<PlayerExpanded> Player;
    /// Of the side credited.
    std::int64_t CrestCode = 0;
    bool IsOwnGoal = false;
};

struct ReplacementNotice {
    Ref<PlayerExpanded> PlayerOut;
    Ref<PlayerExpanded> PlayerIn;
    std::int64_t CrestCode = 0;
};

/// A line of commentary: one of the texts "<prefix>_1" to "<prefix>_<amount>".
struct TopNotice {
    std::string TranslationKeyPrefix;
    int TranslationVariationsAmount = 1;
    TopNoticePriorityType Priority{};
    TextArguments Bindings;
};

/// Shows the notices over the pitch, the more urgent kinds first. A new notice interrupts those of lesser kinds,
/// unless it is the loading notice.
class ManagerModeMatchNotifications final : public Component {
public:
    void EnqueueLoadingNotification(LoadingNotice data);
    void EnqueueKickoffNotification(KickoffNotice data);
    /// These three are dropped while the network is delayed or the loading notice shows.
    void EnqueueGoalNotification(GoalNotice data, bool isNetworkDelayed);
    void EnqueueReplacementNotification(ReplacementNotice data, bool isNetworkDelayed);
    void EnqueueTopNotification(TopNotice data, bool isNetworkDelayed);
    /// What is on screen stays its time.
    void ClearAllNotifications() const;
    /// The feed has cut ahead: the cards on screen leave once they are in, and the comments of the stretch it passed
    /// over go unsaid. A card that waits its turn still comes on, and a banner stays its time.
    void CutAhead() const;

private:
    template <class Data>
    void Enqueue(NoticePriorityType kind, Data data);
    bool Accepts(bool isNetworkDelayed) const;
    Task<> ProcessDisplaying();
    /// The most urgent one with pending notices, if any.
    Handle<IManagerModeNotification> GetDisplay() const;

    /// In the order of `NoticePriorityType`.
    Bound<std::vector<IManagerModeNotification>> _notificationDisplays{this, "displays"};
    bool _currentlyProcessing = false;
    /// Counts the display passes, so that only the latest goes on.
    int _passes = 0;
};

} // namespace VEXO::Game::UI
