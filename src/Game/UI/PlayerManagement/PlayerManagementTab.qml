import Vexo
import QtQuick.Layouts

// One list of the player management screen: its sorters, the focused card of a swap or a comparison, and the rows.
Item {
    id: tab

    property Component rowTemplate: PlayerManagementScrollItem {}
    property Component selectedRowTemplate: PlayerManagementSelectedScrollItem {}
    property real itemSize: 184
    property real selectedItemSize: 476
    property alias sorters: sorters
    property alias emptyKey: scroll.emptyKey
    // Room under the last row, for a button that floats over the list's end.
    property alias bottomPadding: scroll.bottomPadding
    readonly property bool opened: canvas.visible

    Layout.fillWidth: true
    Layout.fillHeight: true

    Script { type: "PlayerManagementTab" }

    ColumnLayout {
        id: canvas

        anchors.fill: parent
        spacing: Theme.gap
        visible: false

        PlayerManagementSorters { id: sorters }
        Card {
            id: focusedPlayerPanel

            Layout.fillWidth: true
            padding: Theme.gap
            color: Theme.wash(Theme.accent, 0.1)
            visible: false

            VStack {
                spacing: Theme.gapSmall

                HStack {
                    spacing: Theme.gapSmall

                    Picture { id: focusedPlayerIcon; Layout.preferredWidth: 48; Layout.preferredHeight: 48; color: Theme.accent }
                    Overline { key: "$M_PLAYERLIST_FOCUS_PICK_PARTNER"; Layout.fillWidth: true; color: Theme.accent }
                    CloseButton { id: focusedPlayerCancelButton }
                }
                PlayerManagementScrollItem {
                    id: focusedPlayerObject
                    Layout.fillWidth: true
                    Layout.preferredHeight: tab.itemSize
                }
            }
        }
        AdaptiveScroll {
            id: scroll

            itemTemplate: tab.rowTemplate
            spacing: 0
            emptyIcon: "groups"
            emptyKey: "$M_PLAYERLIST_EMPTY"
        }
    }
    Item { id: poolParent; visible: false }
}
