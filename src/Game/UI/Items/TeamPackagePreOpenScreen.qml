import Vexo
import QtQuick.Layouts

PreOpenFrame {
    Script { type: "TeamPackagePreOpenScreen" }

    Overline { key: "$M_TEAMPACKAGE_PLAYERS" }
    AdaptiveScroll {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyKey: "$M_TEAMPACKAGE_PLAYERS"
        itemTemplate: Component { PlayerPackRow {} }
    }
}
