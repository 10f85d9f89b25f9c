#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/LinkButton.h"

namespace VEXO::Game::UI {

/// The synchronized server time.
DateTime TradeNow();
/// Whether the server's time is known: from a sign-in on, and no longer once a sign-out has cleared it, while the
/// screens still wait to be replaced.
bool IsTradeClockKnown();
/// The three switches that gate the trade, as the server has set them.
TradeFeatureOptions TradeOptions();
/// Shows the link to the odds of the trade's rewards where the server gives one, and hides it otherwise.
void ShowTradeOddsLink(LinkButton& link);

/// The scouter of each slot from 1 to the highest used, but at least four: an active one, else the one that starts
/// soonest; none when a blocked one stands first in its slot.
std::vector<Ref<Server::Scouter>> GetScoutersData(const std::vector<Ref<Server::Scouter>>& scouters, DateTime now);

/// A scouter's name, description and one line for each of its limits.
class TradeScoutPropertiesDisplay final : public Core::UI::ComponentEx {
public:
    /// Without a scouter, the empty slot.
    void SetData(const Ref<Server::Scouter>& scouter);
    void SetVisible(bool isVisible) const { GetNode().SetActive(isVisible); }

private:
    void AddProperty(const Server::Scouter& scouter, std::size_t index, TradeEnums::LimitType limitType,
                     std::int64_t limitValue) const;
    std::string PeriodText(const Server::Scouter& scouter) const;

    Bound<LocalizedText> _name{this, "name"};
    Bound<LocalizedText> _description{this, "description"};
    Bound<std::vector<LocalizedText>> _limits{this, "limits"};
};

/// One part of a scouter's condition, ticked when the given players meet it.
class TradeScoutConditionPartDisplay final : public Core::UI::ComponentEx {
public:
    void SetData(const Ref<Server::ScouterConditionPart>& part);
    void SetPlayers(const PlayerList& players) const;
    void SetVisible(bool isVisible) const { GetNode().SetActive(isVisible); }

private:
    Bound<LocalizedText> _conditionDescription{this, "conditionDescription"};
    Bound<Node> _classList{this, "classList"};
    Bound<Node> _classesParent{this, "classesParent"};
    Bound<Template> _classIcon{this, "classIcon"};
    Bound<Node> _fulfilledCheckmark{this, "fulfilledCheckmark"};
    Bound<Color> _fulfilledColor{this, "fulfilledColor"};
    Bound<Color> _notFulfilledColor{this, "notFulfilledColor"};
    Ref<Server::ScouterConditionPart> _condition;
};

/// The parts of the condition in force, or a line that says that any player will do.
class TradeScoutConditionsDisplay final : public Core::UI::ComponentEx {
public:
    void SetData(const Ref<Server::Scouter>& scouter);
    void SetPlayers(const PlayerList& players) const;
    void SetVisible(bool isVisible) const { GetNode().SetActive(isVisible); }

private:
    void SetNoConditions() const;

    Bound<Node> _noConditionsPlaceholder{this, "noConditionsPlaceholder"};
    Bound<std::vector<TradeScoutConditionPartDisplay>> _conditionsList{this, "conditionsList"};
};

} // namespace VEXO::Game::UI
