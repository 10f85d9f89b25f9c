import Vexo
import QtQuick.Layouts

PreOpenFrame {
    Script { type: "TeamPackagePreOpenScreen" }

    Caption { key: "$M_TEAMPACKAGE_PLAYERS"; color: Theme.muted }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_TEAMPACKAGE_PLAYERS"
        itemTemplate: Component { PlayerPackRow {} }
    }
}
