import Vexo
import QtQuick.Layouts

// A row of an agent's result: picture, the player's class and name or the item's name, and the quantity.
Item {
    id: row

    property bool highlighted

    implicitHeight: 137

    Script { type: "AgentSystemResultPlayerRewardItem" }

    ResultRowFace { highlighted: row.highlighted }
    Pressable { id: button; anchors.fill: parent }
    HStack {
        anchors { fill: parent; margins: 16; bottomMargin: 16 + Theme.gapSmall }

        Picture { id: icon; Layout.preferredWidth: 96; Layout.preferredHeight: 96 }
        VStack {
            spacing: 4
            Layout.fillWidth: true

            Item {
                id: playerClassTransform
                Layout.fillWidth: true
                implicitHeight: playerClassNameDisplay.implicitHeight

                PlayerClassNameDisplay { id: playerClassNameDisplay; width: parent.width; shrinks: true }
            }
            Label { id: name; Layout.fillWidth: true; weight: Font.DemiBold; visible: !playerClassTransform.visible }
        }
        Label { id: quantity; color: Theme.gold; weight: Font.Bold }
    }
}
