import Vexo
import QtQuick.Layouts

// The stage of a craft's clip: the card swells, turns and flashes as the clip runs. A recovery lifts the card to make
// room below it for its caption and the grade that it reveals.
Item {
    id: stage

    default property alias content: holder.data
    // What stands behind the card and stays still while it turns, centred on the card.
    property alias backdrop: backdropSlot.data
    // The recovery's caption, above its grade.
    property alias caption: captionSlot.data
    // Set by code: the clip that plays and how far it has run.
    property string clip
    property real progress
    property real turn
    property bool recovered
    property real skipAnimationTiming: 2
    // The card's height with the plate behind it and the room it swells into.
    property real cardRoom: 580

    readonly property bool recovering: clip === "Recover"
    readonly property real liftedHeight:
        height - captionSlot.implicitHeight - gradeIcon.implicitHeight - 2 * Theme.gapSmall
    readonly property real fit: Math.min(1, cardArea.height / cardRoom)

    Script { type: "CraftingResultAnimationPlayer" }

    Item {
        id: cardArea
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: stage.recovering ? stage.liftedHeight : stage.height
        Behavior on height { NumberAnimation { duration: Theme.transition; easing.type: Easing.OutCubic } }
    }
    Item {
        id: backdropSlot
        anchors.centerIn: cardArea
        width: stage.width
        height: stage.height
        scale: stage.fit
    }
    Rectangle {
        anchors.centerIn: holder
        width: holder.width * 1.3 * stage.fit
        height: width
        radius: width / 2
        color: stage.clip === "Fail" ? Theme.danger : stage.recovering ? Theme.blue : Theme.gold
        opacity: stage.clip === "" ? 0 : 0.35 * Math.sin(stage.progress * Math.PI)
    }
    Item {
        id: holder
        anchors.centerIn: cardArea
        width: 360
        height: 500
        scale: stage.fit * (stage.clip === "" ? 1 : 1 + (stage.clip === "Critical" ? 0.14 : 0.08) * Math.sin(stage.progress * Math.PI))
        transform: Rotation {
            origin.x: holder.width / 2
            axis { x: 0; y: 1; z: 0 }
            angle: stage.turn
        }
    }
    VStack {
        id: recoveryFooter
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gapSmall
        // Once the card has risen clear of it, and shows the grade recovered.
        visible: stage.recovering && stage.recovered && cardArea.height <= stage.liftedHeight + 0.5

        Item {
            id: captionSlot
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
        GradeIcon { id: gradeIcon; Layout.alignment: Qt.AlignHCenter }
    }
}
