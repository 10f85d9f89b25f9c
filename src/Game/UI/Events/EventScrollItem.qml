import Vexo
import QtQuick.Layouts

CardButton {
    id: row

    // Set by code.
    property string status
    property bool paysCurrency
    readonly property color statusColor: status === "Started" ? Theme.accent : status === "Finished" ? Theme.gold : Theme.muted

    implicitHeight: 248
    padding: Theme.gap

    Script { type: "EventScrollItem" }

    Rectangle {
        implicitWidth: 200
        implicitHeight: 200
        radius: Theme.radiusSmall
        color: Theme.raised

        Picture { id: eventIcon; anchors { fill: parent; margins: row.paysCurrency ? 4 : 16 } }
        Icon { id: eventBoostImage; anchors.centerIn: parent; name: "auto_awesome"; size: 120; color: Theme.gold }
    }
    VStack {
        spacing: 16

        Label { id: eventName; Layout.fillWidth: true; size: Theme.fontButton; weight: Font.Bold }
        HStack {
            ProgressBar { id: progressLine }
            // A count has the room of two figures on each side, so that every row's bar ends where the others do.
            Label {
                id: eventStatus
                Layout.preferredWidth: progressLine.visible ? Math.max(implicitWidth, widestCount.width) : implicitWidth
                horizontalAlignment: Text.AlignRight
                size: Theme.fontSmall
                weight: Font.Bold
                color: row.statusColor

                TextMetrics { id: widestCount; font: eventStatus.font; text: "00/00" }
            }
        }
        HStack {
            spacing: Theme.gapSmall

            EventRemainingTime { id: timeContainer }
            Spacer {}
            Badge { id: craftIcon; key: "$M_EVENT_MARK_BOOST"; color: Theme.gold; implicitHeight: 40 }
            Badge { id: pcImage; key: "$M_EVENT_MARK_PC"; color: Theme.blue; implicitHeight: 40 }
            EventVipEmblems { id: vipEmblemContainer }
            PlatformMark { id: deviceImage }
        }
    }
    Icon { name: "chevron_right"; color: Theme.faint }
}
