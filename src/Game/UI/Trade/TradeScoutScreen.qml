import Vexo
import QtQuick.Layouts

// The scouters' slots.
ScreenFrame {
    titleKey: "$M_TRADE_MENU_NAME"

    Script { type: "TradeScoutScreen" }

    HStack {
        spacing: Theme.gap

        Label { id: scoutersCounter; Layout.fillWidth: true; size: Theme.fontBody; weight: Font.Bold }
        CheckBox { id: conditionsCheckbox; key: "$M_TRADE_SCOUTER_SHOW_CONDITIONS"; label.size: Theme.fontSmall }
    }
    LinkButton { id: probNoticeLink; Layout.alignment: Qt.AlignRight; key: "$M_TRADE_PROB_NOTICE_LINK"; visible: false }
    AdaptiveScroll {
        id: list
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap
        itemTemplate: Component { TradeScoutScrollItem {} }
        emptyIcon: "person_search"
        emptyKey: "$M_TRADE_SCOUTER_EMPTY_SLOT"
    }
}
