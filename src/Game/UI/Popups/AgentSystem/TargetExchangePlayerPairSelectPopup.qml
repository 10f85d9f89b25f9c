import Vexo
import QtQuick.Layouts

DialogFrame {
    titleKey: "$M_SPID_AGENT_PAIR_SELECT_TITLE"

    Script { type: "TargetExchangePlayerPairSelectPopup" }

    AdaptiveScroll {
        id: list
        Layout.preferredHeight: 900
        spacing: Theme.gapSmall
        itemTemplate: Component { PlayerExchangePairItem {} }
        emptyIcon: "swap_horiz"
        emptyKey: "$M_SPID_AGENT_LIST_EMPTY"
    }
    HStack {
        SecondaryButton { id: cancelButton; key: "$M_AGENT_INSIDE_POPUP_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: selectButton; key: "$M_SPID_AGENT_PAIR_SELECT_CONFIRM"; Layout.fillWidth: true }
    }
}
