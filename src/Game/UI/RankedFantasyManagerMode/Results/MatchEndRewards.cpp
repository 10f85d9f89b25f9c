/*
 * Shows what the current match has paid out, one item for each kind of reward. Each change of the
 * matchup state runs `OnMatchChanged`, which first settles whether bonuses may be shown and then
 * refills the items. Records that the server left out are replaced by empty ones, so the code
 * below can read nested amounts without checking each level. A missing value travels as an empty
 * `OptionalText`, which an item turns into its default text or a hidden bonus. The match pay and
 * its breakdown come from the same list of parts, so they can't disagree about what counts.
 */
#include "Core/UI/ComponentEx.h"
#include "Engine/Base/Unicode.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Matchup/MatchupState.h"
#include "Game/Store/Players/PlayersState.h"

#include <algorithm>
#include <vector>

namespace VEXO::Game::UI {
namespace {

using CurrencyFormatHandler::FormatCurrency;
using OptionalText = std::optional<std::string>;

constexpr auto BonusKey = "$MATCHREWARD_BOOST_BONUS01";

/// An empty record in place of one that the server has left out.
template <class Record>
Record OrEmpty(const Ref<Record>& record) {
    // Returns a copy, so the result doesn't depend on the lifetime of `record`.
    return record ? *record : Record{};
}

/// The parts of the match pay, in the order of the breakdown's lines: what the match's play earned, the tickets and
/// the VIP bonus. The result itself is no part of it.
std::vector<BigInteger> MatchPayParts(const Server::MatchAccount_Money& money) {
    const auto details = OrEmpty(money.Details);
    // The position in this list is the index of the line in `_payLines`. A new part therefore
    // needs its place in the layout too, and a missing one still adds its zero so that those after
    // it don't move up. There are 11: nine for play, then tickets and VIP.
    std::vector<BigInteger> parts;
    for (const auto& part : {details.Possession, details.PassAcc, details.Intercept, details.GkGoodDefence,
                             details.Corner, details.Freekicks, details.Goal, details.CleanSheet, details.Firstgoal})
        parts.push_back(OrEmpty(part).Value);
    parts.push_back(OrEmpty(details.TicketSellingReward).Value);
    parts.push_back(money.Vip);
    return parts;
}

BigInteger MatchPayOf(const Server::MatchAccount_Money& money) {
    BigInteger pay;
    // Includes the tickets and the VIP bonus, although the view also shows both separately.
    for (const BigInteger& part : MatchPayParts(money))
        pay = pay + part;
    return pay;
}

class MatchEndRewardsItem final : public Component {
public:
    void SetReward(const OptionalText& value, const std::string& key, const std::string& defaultValue = "-") const {
        // Undoes an earlier `SetNoReward`, which would otherwise keep the value hidden for the
        // next match.
        _valueDisplay->SetActive(true);
        if (value)
            _valueDisplay->SetKey(key, {*value});
        else
            _valueDisplay->SetText(defaultValue);
    }

    void SetBonusReward(const OptionalText& bonusValue, const std::string& key) const {
        // Without a bonus the label is hidden, not given a default text as the value is.
        _bonusValueDisplay->SetActive(bonusValue.has_value());
        if (bonusValue)
            _bonusValueDisplay->SetKey(key, {*bonusValue});
    }

    void SetNoReward() const {
        _valueDisplay->SetActive(false);
        _bonusValueDisplay->SetActive(false);
    }

private:
    Bound<LocalizedText> _valueDisplay{this, "value"};
    Bound<LocalizedText> _bonusValueDisplay{this, "bonus"};
};
VEXO_COMPONENT(MatchEndRewardsItem)

/// What the current match has given the user.
class MatchEndRewards final : public Core::UI::ComponentEx {
    void Start() override { Subscribe<MatchupState>(&MatchEndRewards::OnMatchChanged); }

    void OnMatchChanged() {
        const auto& matchup = GetState<MatchupState>();
        // With no current match this is an empty reward, and the items fall back to their defaults
        // instead of keeping the last match's values.
        const auto reward = OrEmpty(matchup.CurrentMatch ? matchup.CurrentMatch->Reward : nullptr);
        // Has to come before the calls below, as `BonusOf` and `ShowLevelledUpPlayers` read it.
        _isBonusAllowed = reward.Vip != 0 || reward.Igr;

        // A forfeit hides only the points and the levelled-up players. Experience, money and the
        // fan evaluation are still shown from the reward.
        if (matchup.MatchEndedByForfeit) {
            _point->SetNoReward();
            _expUpPlayer->SetNoReward();
        } else {
            ShowPoints(reward.GroupRankedLeague);
            ShowLevelledUpPlayers(reward);
        }
        ShowExperience(OrEmpty(reward.Account).Exp);
        ShowMoney(OrEmpty(OrEmpty(reward.Account).Money));
        _fanEvaluation->SetReward(reward.Showfanreward.value_or(false) ? Unicode::ToUpper(reward.Matchgrade)
                                                                       : OptionalText(),
                                  "$M_MANAGER_MATCHREWARD_DETAIL_FAN_EVALUATION");
    }

    void ShowPoints(const Ref<Server::MatchReward_GroupRankedLeague>& league) const {
        _point->SetReward(league ? std::to_string(league->Score) : OptionalText(),
                          "$M_MANAGER_MATCHREWARD_DETAIL_RANK_POINT", "0");
    }

    void ShowLevelledUpPlayers(const Server::MatchReward& reward) const {
        // Counts the user's cards, not the reward's entries, so a rewarded player without a card
        // is left out. `contains` comes first because `at` throws for a missing player.
        const auto count = std::ranges::count_if(GetState<PlayersState>().Cards(), [&](const auto& card) {
            return reward.Players.contains(card->ServerPlayerId()) &&
                   reward.Players.at(card->ServerPlayerId())->Levelup;
        });
        _expUpPlayer->SetReward(count > 0 ? std::to_string(count) : OptionalText(),
                                "$M_MANAGER_MATCHREWARD_DETAIL_PLAYER_EXP");
        // Depends on the bonus being allowed alone, so it can appear even when nobody has levelled
        // up.
        _expUpPlayer->SetBonusReward(_isBonusAllowed ? "" : OptionalText(), "$MATCHREWARD_BOOST_BONUS02");
    }

    void ShowExperience(const Ref<Server::MatchAccountExperience>& experience) const {
        constexpr bool ShowAll = true;
        _experience->SetReward(experience ? FormatCurrency(experience->Addend, ShowAll) : OptionalText(),
                               "$M_MANAGER_MATCHREWARD_DETAIL_RANK_EXP");
        // The inner `OrEmpty` covers missing experience and the outer one missing details; either
        // way the amount is zero and `BonusOf` gives nothing.
        _experience->SetBonusReward(BonusOf(OrEmpty(OrEmpty(experience).Details).Vip, ShowAll), BonusKey);
    }

    void ShowMoney(const Server::MatchAccount_Money& money) const {
        // The sum always exists, so a match without pay shows a formatted zero here and not the
        // dash that missing tickets get.
        _pay->SetReward(FormatCurrency(MatchPayOf(money)), "$M_MANAGER_MATCHREWARD_DETAIL_MATCHPAY");
        ShowPayBreakdown(MatchPayParts(money));
        _pay->SetBonusReward(BonusOf(money.Vip), BonusKey);

        const auto tickets = OrEmpty(money.Details).TicketSellingReward;
        _ticket->SetReward(tickets ? FormatCurrency(tickets->Value) : OptionalText(),
                           "$M_MANAGER_MATCHREWARD_DETAIL_TICKETINCOME");
        _ticket->SetBonusReward(BonusOf(OrEmpty(tickets).Vip), BonusKey);
    }

    /// Only the parts that paid something; none at all leaves the breakdown out.
    void ShowPayBreakdown(const std::vector<BigInteger>& parts) const {
        constexpr bool ShowAll = true;
        bool anyPaid = false;
        // Runs over the lines and not the parts, so each line is set again and none keeps an
        // amount from an earlier match. Lines beyond the parts count as zero and are hidden. If
        // only the second part paid 500, only the second line shows.
        for (std::size_t line = 0; line < _payLines->size(); ++line) {
            const BigInteger part = line < parts.size() ? parts[line] : BigInteger();
            const bool paid = part != BigInteger();
            anyPaid = anyPaid || paid;
            _payLines->at(line)->SetActive(paid);
            if (paid)
                _payLines->at(line)->SetKey("$M_MANAGER_MATCHREWARD_DETAIL_MATCHPAY", {FormatCurrency(part, ShowAll)});
        }
        _payBreakdown->SetActive(anyPaid);
    }

    OptionalText BonusOf(const BigInteger& amount, bool showAll = false) const {
        // Nothing is returned for a zero amount even when bonuses are allowed, which hides the
        // label instead of showing a bonus of 0.
        return _isBonusAllowed && amount != BigInteger() ? FormatCurrency(amount, showAll) : OptionalText();
    }

    Bound<MatchEndRewardsItem> _point{this, "point"};
    Bound<MatchEndRewardsItem> _experience{this, "experience"};
    Bound<MatchEndRewardsItem> _expUpPlayer{this, "expUpPlayer"};
    Bound<MatchEndRewardsItem> _pay{this, "pay"};
    Bound<MatchEndRewardsItem> _ticket{this, "ticket"};
    Bound<MatchEndRewardsItem> _fanEvaluation{this, "fanEvaluation"};
    Bound<std::vector<LocalizedText>> _payLines{this, "payLines"};
    Bound<Node> _payBreakdown{this, "payBreakdown"};
    // Set anew by `OnMatchChanged` for each change, from the VIP and `Igr` fields of the reward.
    bool _isBonusAllowed = false;
};
VEXO_COMPONENT(MatchEndRewards)

} // namespace
} // namespace VEXO::Game::UI
