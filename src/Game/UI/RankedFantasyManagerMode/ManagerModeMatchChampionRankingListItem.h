/*
 * Declares a leaderboard row and the plain record that fills it. The caller builds the record and
 * hands it over with an optional tap handler; the row copies what it needs into its widgets and
 * keeps no record of its own.
 */
#pragma once

#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"

namespace VEXO::Game::UI {

struct RankingRowData {
    std::int64_t CurrentRank = 0;
    std::int64_t ClubLogoId = 0;
    /// Above 0 the arrow points up.
    std::int64_t RankChange = 0;
    std::string OwnerName;
    std::int64_t OwnerLevel = 0;
    std::int64_t WonGames = 0;
    // Kept with its fraction; the row rounds it down for display.
    double ChampionEloRating = 0;
    std::int64_t DrawGames = 0;
    std::int64_t LostGames = 0;
    // Passed to the tap handler. When empty, the row cannot be tapped even if a handler is given.
    std::string AccountId;
    /// Withholds the name and the record.
    bool IsAnonymous = false;
};

/// One row of a leaderboard.
class ManagerModeMatchChampionRankingListItem final : public Component {
public:
    using ClickHandler = std::function<void(const std::string& accountId)>;

    // Leaving out the handler gives a row that does not react to taps.
    void SetRankingData(const RankingRowData& data, const ClickHandler& clickHandler = {});

private:
    void ShowRecord(const RankingRowData& data);

    Bound<Button> _button{this, "button"};
    Bound<CdnImage> _clubLogoIcon{this, "clubLogoIcon"};
    Bound<LocalizedText> _currentRank{this, "currentRank"};
    Bound<LocalizedText> _rankChange{this, "rankChange"};
    Bound<LocalizedText> _ownerName{this, "ownerName"};
    Bound<LocalizedText> _ownerLevel{this, "ownerLevel"};
    Bound<LocalizedText> _championElo{this, "championElo"};
    Bound<LocalizedText> _winPercentage{this, "winPercentage"};
    Bound<LocalizedText> _winsDrawsLosesLabel{this, "winsDrawsLosesLabel"};
};

} // namespace VEXO::Game::UI
