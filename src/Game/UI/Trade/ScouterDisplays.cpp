/*
 * Turns a scouter's server record into texts, icons and check marks for the trade screens. The
 * free functions read the clock, the feature switches and the odds link from shared services; the
 * displays use that clock for cooldowns and for picking the condition in force. On the condition
 * displays SetData comes before SetPlayers, because it stores the part that the players are then
 * checked against.
 */
#include "Game/UI/Trade/ScouterDisplays.h"

#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

using CurrencyFormatHandler::FormatCurrency;
using TradeEnums::ConditionType;
using TradeEnums::LimitType;

std::string TwoDigits(int value) {
    return fmt::format("{:02}", value);
}

// The time is converted to the user's zone before it is split. Only hour and minute are padded, so
// 9:05 on 3 May passes 5, 3, "09" and "05".
std::string DateText(const std::string& key, DateTime utc) {
    const DateTime local = utc.ToLocalTime();
    return LocalizeKey(key,
                       {local.Year(), local.Month(), local.Day(), TwoDigits(local.Hour()), TwoDigits(local.Minute())});
}

// An absent number gives an empty text, not "0".
std::string PlayerNumText(const Server::ScouterConditionPart& part) {
    return part.PlayerNum ? std::to_string(*part.PlayerNum) : std::string();
}

// For the condition types that hold a single number; an empty list counts as 0.
std::int64_t FirstValue(const Server::ScouterConditionPart& part) {
    return part.Value.empty() ? 0 : part.Value.front();
}

} // namespace

DateTime TradeNow() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetStore<SyncTimeState::Store>().SynchronizedDate();
}

bool IsTradeClockKnown() {
    return Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetStore<SyncTimeState::Store>().IsReady();
}

void ShowTradeOddsLink(LinkButton& link) {
    const auto& links =
        Core::ServiceLocator::Get<Core::Store::StoreRegistry>().GetState<StaticDataState>().ContentsProbLink.Get();
    // A missing table and a missing entry both end as an empty text, which hides the link and
    // replaces an earlier address.
    const std::string odds = links ? links->ValueOr("RECYCLE") : "";
    link.SetActive(!odds.empty());
    link.SetLink(odds);
}

TradeFeatureOptions TradeOptions() {
    using namespace FeatureSetConstants;
    // The last switch works the other way round: on means that the trade is blocked.
    return {.IsClubFeatureSetEnabled = IsFeatureOn(FeatureSetIdRecycleClub),
            .IsGroupFeatureSetEnabled = IsFeatureOn(FeatureSetIdRecycleGroup),
            .IsFeatureSetBlocked = IsFeatureOn(FeatureSetIdBlockTrade)};
}

void TradeScoutPropertiesDisplay::SetData(const Ref<Server::Scouter>& scouter) {
    if (!scouter) {
        _name->SetText("");
        _description->SetKey("$M_TRADE_SCOUTER_EMPTY_SLOT");
        // Lines filled for an earlier scouter would otherwise stay under the empty slot's text.
        for (const auto& line : *_limits)
            line->GetNode().SetActive(false);
        return;
    }
    _name->SetText(scouter->Name);
    _description->SetText(scouter->Desc);
    // Moves on only for lines in use: with a period and two limits, the maximum lands on index 3;
    // without a period, on 2.
    std::size_t index = 0;
    if (scouter->StartDate || scouter->EndDate)
        AddProperty(*scouter, index++, LimitType::Period, 0);
    for (const auto& limit : scouter->Limits)
        AddProperty(*scouter, index++, TradeEnums::StringToLimitType(limit->Type), limit->Value);
    AddProperty(*scouter, index, LimitType::MaxInputValue, 0);
}

void TradeScoutPropertiesDisplay::AddProperty(const Server::Scouter& scouter, std::size_t index, LimitType limitType,
                                              std::int64_t limitValue) const {
    // Limits beyond the available lines are dropped. The maximum is added last, so it is the first
    // to go.
    if (index >= _limits->size())
        return;
    LocalizedText& line = *_limits->at(index);
    line.GetNode().SetActive(true);
    const auto value = static_cast<std::int32_t>(limitValue);
    switch (limitType) {
    case LimitType::Period:
        line.SetMarkup(PeriodText(scouter));
        return;
    case LimitType::DailyCount:
        // Shows the uses left, not those made: a limit of 5 with 2 used reads "3/5".
        line.SetText(LocalizeKey("M_TRADE_SCOUTER_DAILY_COUNT_TEXT") +
                     fmt::format("{}/{}", value - scouter.DailyUsedCount, value));
        return;
    case LimitType::TotalCount:
        line.SetText(LocalizeKey("M_TRADE_SCOUTER_TOTAL_COUNT_TEXT") +
                     fmt::format("{}/{}", value - scouter.TotalUsedCount, value));
        return;
    case LimitType::CoolTime: {
        const int remaining = TradeHandler::GetRemainingCoolTimeMinutes(scouter, TradeNow());
        // With less than a minute left, the line gives the full cooldown that a use would start;
        // otherwise it gives the minutes still to wait.
        if (remaining < 1)
            line.SetKey("$M_TRADE_SCOUTER_COOLTIME_BEFORE_USE", {value});
        else
            line.SetKey("$M_TRADE_SCOUTER_COOLTIME_AFTER_USE", {remaining});
        return;
    }
    case LimitType::MaxInputValue:
        // The maximum arrives as text and is parsed as a BigInteger, so it may exceed 64 bits.
        // Text that is no number shows as 0.
        line.SetText(LocalizeKey("M_TRADE_SCOUTER_LIMIT_COUNT_TEXT") +
                     LocalizeKey("M_TRADE_SCOUTER_LIMIT_COUNT_NUMBER",
                                 {FormatCurrency(BigInteger::TryParse(scouter.MaximumLimit).value_or(BigInteger(0)))}));
        return;
    }
}

std::string TradeScoutPropertiesDisplay::PeriodText(const Server::Scouter& scouter) const {
    std::string text;
    // Either end may be absent: with a start alone, the text stops after the period word.
    if (scouter.StartDate)
        text += DateText("M_TRADE_SCOUTER_TIME_SHOW_START_YEAR", *scouter.StartDate);
    text += LocalizeKey("M_TRADE_SCOUTER_TIME_SHOW_PERIOD");
    if (scouter.EndDate)
        text += DateText("M_TRADE_SCOUTER_TIME_SHOW_END_YEAR", *scouter.EndDate);
    const Color color = Core::ServiceLocator::Get<ColorTheme>().GetRecyclePeriodConditionColor("group");
    // The result contains a color tag, which is why the caller uses SetMarkup where the other
    // lines use SetText or SetKey.
    return "<color=#" + color.ToHex() + ">" + text + "</color>";
}

void TradeScoutConditionPartDisplay::SetData(const Ref<Server::ScouterConditionPart>& part) {
    // Kept for SetPlayers, which gets only the players. The part must not be null, as its type is
    // read at once.
    _condition = part;
    const ConditionType type = TradeEnums::StringToConditionType(part->Type);
    _classList->SetActive(type == ConditionType::Class);
    // Runs for every type, so icons of an earlier part do not pile up or outlive it.
    _classesParent->DestroyChildren();
    switch (type) {
    case ConditionType::Class:
        _conditionDescription->SetKey("$M_TRADE_SCOUTER_CON_CLASS_NUMBER", {PlayerNumText(*part)});
        // Unlike the other types, this one uses the whole list, with one icon for each class.
        for (const std::int64_t classId : part->Value)
            _classIcon->Instantiate<PlayerClassIcon>(*_classesParent)->SetData(classId);
        return;
    case ConditionType::MinimumValue:
        _conditionDescription->SetKey("$M_TRADE_SCOUTER_CON_PLAYER_VALUE",
                                      {FormatCurrency(BigInteger(FirstValue(*part)), true), PlayerNumText(*part)});
        return;
    case ConditionType::Grade:
        _conditionDescription->SetKey("$M_TRADE_SCOUTER_CON_GRADE_NUMBER",
                                      {std::to_string(FirstValue(*part)), PlayerNumText(*part)});
        return;
    case ConditionType::TotalValue:
        _conditionDescription->SetKey("$M_TRADE_SCOUTER_CON_TOTAL_VALUE",
                                      {FormatCurrency(BigInteger(FirstValue(*part)), true)});
        return;
    }
}

void TradeScoutConditionPartDisplay::SetPlayers(const PlayerList& players) const {
    // Before the first SetData there is nothing to check, and the mark stays as it is.
    if (!_condition)
        return;
    const bool fulfilled = TradeHandler::IsConditionFulfilled(*_condition, players);
    _fulfilledCheckmark->SetColor(fulfilled ? *_fulfilledColor : *_notFulfilledColor);
    _fulfilledCheckmark->Set("fulfilled", fulfilled);
}

void TradeScoutConditionsDisplay::SetData(const Ref<Server::Scouter>& scouter) {
    // No scouter and no condition at the present time both lead to the placeholder.
    const auto condition = scouter ? TradeHandler::GetCurrentConditions(*scouter, TradeNow()) : nullptr;
    if (!condition) {
        SetNoConditions();
        return;
    }
    _noConditionsPlaceholder->SetActive(false);
    // Runs over the displays, not the parts: with three displays and two parts the third is
    // hidden, and a fourth part would not be shown.
    for (std::size_t index = 0; index < _conditionsList->size(); ++index) {
        auto& display = _conditionsList->at(index);
        const bool shown = index < condition->ConditionParts.size();
        display->SetVisible(shown);
        if (shown)
            display->SetData(condition->ConditionParts.at(index));
    }
}

void TradeScoutConditionsDisplay::SetNoConditions() const {
    _noConditionsPlaceholder->SetActive(true);
    for (const auto& display : *_conditionsList)
        display->SetVisible(false);
}

// Hidden displays are updated too; this has no visible effect, and SetData gives them a new part
// before they are shown again.
void TradeScoutConditionsDisplay::SetPlayers(const PlayerList& players) const {
    for (const auto& display : *_conditionsList)
        display->SetPlayers(players);
}

VEXO_COMPONENT(TradeScoutPropertiesDisplay)
VEXO_COMPONENT(TradeScoutConditionPartDisplay)
VEXO_COMPONENT(TradeScoutConditionsDisplay)

} // namespace VEXO::Game::UI
