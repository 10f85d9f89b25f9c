/*
 * Fills a ranking list and its rows, and runs the dropdown that chooses the leaderboard. The panel
 * copies the entries, drops the incomplete ones, finds the user's own and then lets the scroll ask
 * for each row by index. The dropdown works from one table of modes, whose index ties together its
 * options, its selection and the match type it reports.
 */
#include "Game/UI/UserInfo/RankingInfoPanel.h"

#include "Engine/Base/Strings.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/UserInfo/UserInfoRules.h"
#include "Game/Store/Ugc/UgcState.h"
#include "Server/RankedRecords.h"

#include <algorithm>

namespace VEXO::Game::UI {

VEXO_COMPONENT(RankingInfoListItem)
VEXO_COMPONENT(RankingInfoPanel)
VEXO_COMPONENT(RankingInfoLeaderboardDropdown)

namespace {

struct LeaderboardMode {
    int MatchType = 0;
    const char* Key = "";
};
// The order here is the order of the options. The number of options follows from the table's size.
constexpr LeaderboardMode LeaderboardModes[] = {
    {LeaderboardMatchTypes::GroupRankedManager1VS1, "$M_UESRINFO_RANK_MANAGER"},
    {LeaderboardMatchTypes::GroupRanked1VS1, "$M_UESRINFO_RANK_ONE_VS_ONE"},
    {LeaderboardMatchTypes::GroupRanked2VS2, "$M_UESRINFO_RANK_TWO_VS_TWO"},
};

} // namespace

// A row can be filled again with another entry, so each call sets every part anew, including the
// highlight and the click handler.
void RankingInfoListItem::SetRankingData(int scrollIndex, const Data& data, const ClickHandler& clickHandler) {
    Index = scrollIndex;
    _clubLogoIcon->SetSpriteAsync(CdnManager::GetTeamCrestSmallDark(data.ClubLogoId));
    _ownerName->SetKey("$M_RANK_NAME", {data.IsAnonymous ? LocalizeKey("USERNAME_PERSONALINFO") : data.OwnerName});
    _ownerLevel->SetKey("$M_RANK_LEVEL", {data.OwnerLevel});
    _currentRank->SetKey("$M_RANK_RANKING", {data.CurrentRank});
    GetNode().Set("rank", static_cast<int>(data.CurrentRank));

    // An anonymous owner's figures become "-", while a real zero still shows as "0".
    const auto shown = [&](std::int64_t number) { return data.IsAnonymous ? "-" : std::to_string(number); };
    _winRate->SetKey("$M_USERINFO_RANK_WINNING_RATE",
                     {shown(UserInfoRules::WinRate(data.WonGames, data.DrawGames, data.LostGames))});
    _record->SetKey("$M_USERINFO_RANK_RECORD", {shown(data.WonGames), shown(data.DrawGames), shown(data.LostGames)});
    GetNode().Set("highlighted", data.IsHighlighted);

    // Without this a refilled row would keep its former handler and also report the former
    // account.
    _button->ClearOnClick();
    if (clickHandler)
        _button->OnClick([clickHandler, accountId = data.AccountId] { clickHandler(accountId); });
}

// A null list counts as an empty one, and without a user id no row is highlighted.
void RankingInfoPanel::SetRankingInfo(const std::vector<Ref<Server::Top100>>* top100,
                                      const std::optional<std::string>& userId) {
    Clear();
    _entries = top100 ? *top100 : std::vector<Ref<Server::Top100>>();
    // Must come before the search and the scroll: the rows dereference Details unchecked, and the
    // user's index has to count only the entries that remain.
    std::erase_if(_entries, [](const auto& entry) { return !entry || !entry->Details; });
    const bool isRestricted = GetState<UgcState>().IsLeaderboardRestricted();
    // An empty list then tells whether the leaderboard is switched off by restriction or merely
    // has no records.
    _scroll->GetNode().Set("emptyKey", std::string(isRestricted ? "$M_UGC_LEADERBOARD_OFF" : "$M_RANK_NORECORD"));

    const auto own = userId ? std::ranges::find(_entries, *userId, &Server::Top100::Accountid) : _entries.end();
    // -1 equals no row index, so nothing is highlighted when the user is not in the list.
    _currentUserIndex = own == _entries.end() ? -1 : static_cast<int>(own - _entries.begin());
    const bool isMiit = IsFeatureOn(FeatureSetConstants::FeatureSetIdMiit);
    _scroll->Show<RankingInfoListItem>(
        static_cast<int>(_entries.size()), [this, isMiit](RankingInfoListItem& row, int index) {
            // The scroll calls this for a row when it needs it, so the entries are read from the
            // member and not from the caller's list.
            const auto& entry = *_entries.at(index);
            const auto& details = *entry.Details;
            row.SetRankingData(index,
                               {.CurrentRank = entry.Rank,
                                .ClubLogoId = details.Crestid,
                                .OwnerName = details.Name,
                                .AccountId = entry.Accountid,
                                .OwnerLevel = details.Accountlevel,
                                .WonGames = details.Wons,
                                .DrawGames = details.Draws,
                                .LostGames = details.Losts,
                                .IsAnonymous = isMiit && Strings::Trim(details.Name).empty(),
                                .IsHighlighted = index == _currentUserIndex},
                               _scrollItemClickHandler);
        });
    // Brings the user's row into view: index 42 goes to 42, while -1 becomes 0, the top.
    _scroll->GoToPosition(std::max(_currentUserIndex, 0));
    _scroll->HideItemsAndShowSequentially(*_delayBetweenItems);
}

int RankingInfoLeaderboardDropdown::NumberOfItems() const {
    return static_cast<int>(std::size(LeaderboardModes));
}

void RankingInfoLeaderboardDropdown::OnItemCreated(int index, const Handle<DropdownOption>& row) {
    row->SetKey(LeaderboardModes[index].Key);
    row->GetNode().SetName(std::string("leaderboard") + std::to_string(LeaderboardModes[index].MatchType));
    row->SetButtonAction([this, index] { Select(index); });
}

// The index is stored before the event fires, so a listener that asks SelectedMatchType gets the
// new choice.
void RankingInfoLeaderboardDropdown::Select(int index) {
    _selectedItemIndex = index;
    Close();
    _dropdownButton->SetKey(LeaderboardModes[index].Key);
    Highlight(index);
    OnLeaderboardChosen.Invoke(LeaderboardModes[index].MatchType);
}

int RankingInfoLeaderboardDropdown::SelectedMatchType() const {
    return LeaderboardModes[_selectedItemIndex].MatchType;
}

// Walks only the options that have been created, so it does nothing while there are none. Each is
// set or cleared, which leaves at most one selected.
void RankingInfoLeaderboardDropdown::Highlight(int index) const {
    for (int item = 0; item < std::ssize(_dropdown->CreatedItems); ++item)
        _dropdown->CreatedItems[item]->SetSelected(item == index);
}

} // namespace VEXO::Game::UI
