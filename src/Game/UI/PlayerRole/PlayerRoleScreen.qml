import Vexo
import QtQuick.Layouts

// The captain and the set-piece takers of the selected squad.
ScreenFrame {
    titleKey: "$M_PLAYERROLE_TITLE"

    actions: SquadPresetButtons { id: presetRadioButtons; chipSize: 88 }

    Script {
        type: "PlayerRoleScreen"
        property bool consumeAndroidBackButton: true
        property Component rowTemplate: PlayerRoleScrollItem {}
        property real rowSize: 268
    }

    Caption { key: "$M_PLAYERROLE_HINT"; Layout.fillWidth: true }
    AdaptiveScroll {
        id: list
        spacing: 0
        emptyIcon: "sports_soccer"
        emptyKey: "$M_PLAYERROLE_EMPTY"
    }
    Item { id: poolParent; visible: false }
}
