import Vexo
import QtQuick.Layouts

// The looks of a coach's card in the management grid: the coach over the player he trains in the current squad, or
// an empty slot. The selected card is outlined.
Item {
    id: card

    property alias agentCardBackground: agentCardBackground
    property alias specialCardBackground: specialCardBackground
    property alias normalCardBackground: normalCardBackground
    property alias cardButton: cardButton
    property alias portrait: portrait
    property alias grade: grade
    property alias nameDisplay: nameDisplay
    property alias level: level
    property alias traits: traits
    property alias teamSquadPlayerDataSynchronizer: teamSquadPlayerDataSynchronizer
    property alias playerInfoParent: playerInfoParent
    property alias noPlayerInfoParent: noPlayerInfoParent
    property bool selected
    // The selected card's buttons, over the top of the portrait.
    default property alias buttons: buttonRow.data

    implicitHeight: 560

    Item {
        id: agentCardBackground
        anchors.fill: parent

        Rectangle {
            id: normalCardBackground
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: cardButton.pressed ? Theme.card : Theme.raised
            border { color: card.selected ? Theme.accent : Theme.line; width: Theme.stroke * (card.selected ? 2 : 1) }
        }
        Rectangle {
            id: specialCardBackground
            anchors.fill: parent
            radius: Theme.radiusLarge
            visible: false
            border { color: card.selected ? Theme.accent : Theme.gold; width: Theme.stroke * (card.selected ? 2 : 1) }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.wash(Theme.gold, 0.35) }
                GradientStop { position: 0.6; color: Theme.raised }
            }
        }
    }
    Pressable { id: cardButton; anchors.fill: parent }
    ColumnLayout {
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gapSmall

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 170

            Picture { id: portrait; anchors.centerIn: parent; width: parent.height; height: width }
            Column {
                id: buttonRow
                anchors { left: parent.left; top: parent.top }
                spacing: Theme.gapSmall
            }
            Badge {
                anchors { right: parent.right; top: parent.top }
                implicitWidth: 56
                color: Theme.gold
                textColor: Theme.ink

                Label { id: grade; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold }
            }
        }
        CoachNameDisplay { id: nameDisplay; Layout.fillWidth: true }
        Caption { id: level; color: Theme.muted }
        TraitsDisplay { id: traits; count: 4; traitType: 1; size: 56 }
        Divider { Layout.fillWidth: true }
        Item {
            id: teamSquadPlayerDataSynchronizer
            Layout.fillWidth: true
            Layout.preferredHeight: 96

            Script { type: "TeamSquadPlayerDataSynchronizer" }

            HStack {
                id: playerInfoParent
                anchors.fill: parent
                spacing: Theme.gapSmall
                visible: false

                PlayerPortrait { size: 88 }
                VStack {
                    Layout.fillWidth: true
                    spacing: 2

                    PlayerNameDisplay {}
                    HStack {
                        spacing: Theme.gapSmall

                        SquadPlayerPositionDisplay {}
                        SquadPlayerOvrDisplay { size: Theme.fontButton }
                        Spacer {}
                    }
                }
            }
            HStack {
                id: noPlayerInfoParent
                anchors.fill: parent
                spacing: Theme.gapSmall

                Icon { name: "person_off"; color: Theme.muted }
                Caption { key: "$M_TR_COACH_MANAGE_NO_PLAYER"; color: Theme.muted; Layout.fillWidth: true; wrapMode: Text.Wrap; elide: Text.ElideNone; maximumLineCount: 2 }
            }
        }
    }
}
