import Vexo
import QtQuick.Layouts

// One slot of a request's step.
Rectangle {
    id: card
    implicitWidth: 300
    implicitHeight: 420
    radius: Theme.radiusSmall
    color: "transparent"

    Script {
        type: "MaterialCard"
        property list<Item> rowHeaders: [header2, header1, header0]
        property list<Item> rowValues: [value2, value1, value0]
        property list<Item> rowClassIcons: [valueIcon2, valueIcon1, valueIcon0]
        property list<Item> classIcons: [classIcon0, classIcon1, classIcon2, classIcon3, classIcon4, classIcon5]
    }

    // A player's or item's slot, and a coach's.
    Rectangle {
        id: playerAndItemBackground
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.raised
    }
    Rectangle {
        id: coachBackground
        anchors.fill: parent
        radius: Theme.radiusSmall
        visible: false
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.raised }
            GradientStop { position: 1; color: Theme.card }
        }
        border { width: 2; color: Theme.line }
        Icon { name: "sports"; size: 120; color: Theme.line; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall } }
    }
    Pressable { id: cardSurface; anchors.fill: parent }

    VStack {
        anchors { fill: parent; margins: Theme.gapSmall }
        spacing: Theme.gapSmall

        AgentMaterialIdentifier { id: materialIdentifier }
        VStack {
            id: conditionRows
            spacing: 2
            Caption { id: header2; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
            HStack {
                spacing: 6
                Picture { id: valueIcon2; Layout.preferredWidth: 72; Layout.preferredHeight: 36; fillMode: Picture.Fit; visible: false }
                Label { id: value2; Layout.fillWidth: true; weight: Font.DemiBold; elide: Text.ElideRight }
            }
            Caption { id: header1; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
            HStack {
                spacing: 6
                Picture { id: valueIcon1; Layout.preferredWidth: 72; Layout.preferredHeight: 36; fillMode: Picture.Fit; visible: false }
                Label { id: value1; Layout.fillWidth: true; weight: Font.DemiBold; elide: Text.ElideRight }
            }
            Caption { id: header0; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
            HStack {
                spacing: 6
                Picture { id: valueIcon0; Layout.preferredWidth: 72; Layout.preferredHeight: 36; fillMode: Picture.Fit; visible: false }
                Label { id: value0; Layout.fillWidth: true; weight: Font.DemiBold; elide: Text.ElideRight }
            }
            // The card seasons that a class condition takes, by their icons.
            Flow {
                id: classConditionParent
                Layout.fillWidth: true
                spacing: 6
                visible: false
                Picture { id: classIcon0; width: 96; height: 48; fillMode: Picture.Fit; visible: false }
                Picture { id: classIcon1; width: 96; height: 48; fillMode: Picture.Fit; visible: false }
                Picture { id: classIcon2; width: 96; height: 48; fillMode: Picture.Fit; visible: false }
                Picture { id: classIcon3; width: 96; height: 48; fillMode: Picture.Fit; visible: false }
                Picture { id: classIcon4; width: 96; height: 48; fillMode: Picture.Fit; visible: false }
                Picture { id: classIcon5; width: 96; height: 48; fillMode: Picture.Fit; visible: false }
            }
        }
        // In a short slot the picture gives up its height, so the texts stay inside.
        VStack {
            id: itemOnly
            Layout.fillHeight: true
            spacing: 2
            HStack {
                Layout.fillWidth: true
                Layout.minimumHeight: implicitHeight
                Caption { id: itemOnlyHeader; Layout.fillWidth: true; color: Theme.muted }
                IconButton { id: itemOnlyTooltipButton; implicitWidth: 64; implicitHeight: 64; icon: "info"; tint: Theme.muted; visible: false }
            }
            Picture {
                id: itemOnlyImage
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 140
                Layout.preferredHeight: 140
                Layout.maximumHeight: 140
                Layout.minimumHeight: 0
                Layout.fillHeight: true
                fillMode: Picture.Fit
            }
            Label { id: itemOnlyName; Layout.fillWidth: true; Layout.minimumHeight: implicitHeight; weight: Font.DemiBold; wrapMode: Text.WordWrap; maximumLineCount: 2 }
            Label { id: itemOnlyAmount; Layout.minimumHeight: implicitHeight; color: Theme.accent; weight: Font.Bold }
        }
        Item { Layout.fillHeight: true; visible: !itemOnly.visible }
    }
    PlayerCardContainer { id: playerCard; anchors { fill: parent; margins: 4 } }
    CoachCard { id: coachDisplay; anchors { fill: parent; margins: 4 } traitCount: 2 }
    Picture { id: itemImage; anchors { fill: parent; margins: 48 } }
    Label {
        id: duplicatesText
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapSmall }
        size: Theme.fontCaption
        weight: Font.Bold
        color: Theme.accent
    }
    Rectangle { id: denyOverlay; anchors.fill: parent; radius: Theme.radiusSmall; color: Theme.scrim }
    IconButton { id: denyButton; icon: "close"; anchors { right: parent.right; top: parent.top } }
}
