import Vexo
import QtQuick.Layouts

// The parts of a scouter's condition in force.
VStack {
    spacing: 6

    Script { type: "TradeScoutConditionsDisplay"; property list<Item> conditionsList: [part0, part1, part2, part3] }

    Label { id: noConditionsPlaceholder; Layout.fillWidth: true; key: "$M_TRADE_SCOUTER_NO_CONDITION"; size: Theme.fontCaption; color: Theme.muted }
    TradeScoutConditionPartDisplay { id: part0 }
    TradeScoutConditionPartDisplay { id: part1 }
    TradeScoutConditionPartDisplay { id: part2 }
    TradeScoutConditionPartDisplay { id: part3 }
}
