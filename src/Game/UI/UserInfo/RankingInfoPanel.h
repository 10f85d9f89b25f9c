#pragma once

#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

namespace VEXO::Server {
struct Top100;
}

namespace VEXO::Game::UI {

/// The ranked modes whose top hundreds the profile screen lists.
namespace LeaderboardMatchTypes {
inline constexpr int GroupRanked1VS1 = 50;
inline constexpr int GroupRankedManager1VS1 = 52;
inline constexpr int GroupRanked2VS2 = 53;
} // namespace LeaderboardMatchTypes

/// One user of a top hundred. Names are shown as they are.
class RankingInfoListItem final : public Component, public IScrollItem {
public:
    using ClickHandler = std::function<void(const std::string& accountId)>;

    struct Data {
        std::int64_t CurrentRank = 0;
        std::int64_t ClubLogoId = 0;
        std::string OwnerName;
        std::string AccountId;
        std::int64_t OwnerLevel = 0;
        std::int64_t WonGames = 0;
        std::int64_t DrawGames = 0;
        std::int64_t LostGames = 0;
        bool IsAnonymous = false;
        bool IsHighlighted = false;
    };
    void SetRankingData(int scrollIndex, const Data& data, const ClickHandler& clickHandler);

private:
    Bound<Button> _button{this, "button"};
    Bound<CdnImage> _clubLogoIcon{this, "clubLogoIcon"};
    Bound<LocalizedText> _currentRank{this, "currentRank"};
    Bound<LocalizedText> _ownerName{this, "ownerName"};
    Bound<LocalizedText> _ownerLevel{this, "ownerLevel"};
    Bound<LocalizedText> _winRate{this, "winRate"};
    Bound<LocalizedText> _record{this, "record"};
};

/// A mode's top hundred, opened at the user's own row; or why there is none.
class RankingInfoPanel final : public Core::UI::ComponentEx {
public:
    /// For the rows that follow.
    void SetClickHandler(RankingInfoListItem::ClickHandler handler) { _scrollItemClickHandler = std::move(handler); }
    /// None when the mode's ranking has not loaded or may not be shown.
    void SetRankingInfo(const std::vector<Ref<Server::Top100>>* top100, const std::optional<std::string>& userId);
    void Clear() const {
        if (_scroll->IsInitialized())
            _scroll->CleanUp();
    }

private:
    Bound<AdaptiveScroll> _scroll{this, "rankingRows"};
    Bound<TimeSpan> _delayBetweenItems{this, "delayBetweenItems", 30_ms};
    RankingInfoListItem::ClickHandler _scrollItemClickHandler;
    std::vector<Ref<Server::Top100>> _entries;
    int _currentUserIndex = -1;
};

/// Chooses the mode whose top hundred is listed.
class RankingInfoLeaderboardDropdown final : public DropdownController<> {
public:
    void Select(int index);
    int SelectedMatchType() const;

    Event<int> OnLeaderboardChosen;

private:
    void OnCreate() override { Initialize(); }
    int NumberOfItems() const override;
    void OnItemCreated(int index, const Handle<DropdownOption>& row) override;
    void OnAfterInitialize() override { Select(*_defaultItem); }
    void OnOpen() override { Highlight(_selectedItemIndex); }

    void Highlight(int index) const;

    Bound<int> _defaultItem{this, "defaultItem", 0};
    int _selectedItemIndex = 0;
};

} // namespace VEXO::Game::UI
