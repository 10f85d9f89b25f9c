import Vexo
import QtQuick.Layouts

// A held item for a condition: picture, name and the pieces still free.
Item {
    id: row

    property color enoughItemsColor: Theme.text
    property color notEnoughItemsColor: Theme.danger

    width: parent ? parent.width : 0
    implicitHeight: 200

    Script { type: "AgentItemSelectScrollItem" }

    Pressable {
        id: button
        anchors.fill: parent

        Surface {
            radius: Theme.radius
            color: Theme.raised

            HStack {
                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
                spacing: Theme.gap

                Rectangle {
                    Layout.preferredWidth: 150
                    Layout.preferredHeight: 150
                    radius: Theme.radiusSmall
                    color: Theme.card

                    Picture { id: itemIcon; anchors { fill: parent; margins: Theme.gapSmall } }
                }
                Label { id: itemName; Layout.fillWidth: true; weight: Font.DemiBold; elide: Text.ElideRight }
                Label { id: itemCounter; weight: Font.Bold }
            }
        }
    }
}
