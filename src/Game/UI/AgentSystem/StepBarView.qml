import Vexo
import QtQuick.Layouts

// One step of a chain.
Pressable {
    id: view
    property bool available: false
    property bool selected: false
    property bool inactive: false
    readonly property color stepColor: view.available ? (view.selected ? Theme.accent : Theme.raised) : (view.selected ? Theme.line : Theme.card)
    implicitWidth: 180
    implicitHeight: 120

    Script { type: "StepBarView"; property Item button: view }

    Rectangle {
        id: stepImage
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: view.stepColor
    }
    // The last step, where the chain's reward waits, has a look of its own.
    Rectangle {
        id: unavailableStepImage
        anchors.fill: parent
        radius: height / 2
        color: view.stepColor
        border { width: 3; color: Theme.gold }
    }
    VStack {
        anchors.centerIn: parent
        spacing: 2
        Icon { id: checkmarkTransform; name: "check"; color: Theme.text; Layout.alignment: Qt.AlignHCenter }
        Label { id: stepText; weight: Font.Bold; color: view.inactive ? Theme.muted : Theme.text; Layout.alignment: Qt.AlignHCenter }
        Caption { id: timerText; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
    }
    Rectangle {
        id: stepCornerTransform
        anchors { left: parent.right; verticalCenter: parent.verticalCenter }
        width: Theme.gapSmall
        height: 6
        color: Theme.line
    }
}
