import Vexo
import QtQuick.Layouts

// One scouter's slot: its portrait, its limits or its condition, and what keeps it from being used now.
Pressable {
    id: buttonOverlay

    width: parent ? parent.width : 0
    // Room for a badge, two lines of description, a date and three limits, with the padding kept below.
    implicitHeight: 440

    Script { type: "TradeScoutScrollItem" }

    Surface {
        id: surface
        radius: Theme.radiusLarge
        color: Theme.card

        RowLayout {
            anchors { fill: parent; margins: Theme.padding }
            spacing: Theme.gap

            Rectangle {
                Layout.preferredWidth: 220
                Layout.fillHeight: true
                radius: Theme.radius
                color: Theme.raised

                Picture { id: image; anchors.fill: parent; anchors.margins: 8 }
            }
            VStack {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                // A resting scouter's status stands in the top corner, clear of his lines.
                Layout.rightMargin: unavailableOverlay.visible ? restingStatus.width + Theme.gapSmall : 0
                spacing: Theme.gapSmall

                HStack {
                    spacing: Theme.gapSmall

                    Badge { id: timeLabelImminent; key: "$M_TRADE_SCOUTER_IMMINENT"; color: Theme.danger; visible: false }
                    Badge { id: timeLabelAvailable; key: "$M_TRADE_SCOUTER_AVAILABLE"; visible: false }
                    Badge { id: pcRequirementLabel; key: "$M_TRADE_SCOUTER_PC"; color: Theme.blue; visible: false }
                    VipEmblemHolder { id: vipRequirementLabel; visible: false }
                }
                TradeScoutPropertiesDisplay { id: properties; Layout.fillWidth: true }
                TradeScoutConditionsDisplay { id: conditions; Layout.fillWidth: true; visible: false }
            }
        }
        Rectangle {
            id: unavailableOverlay
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.scrim
            visible: false

            HStack {
                id: restingStatus
                anchors { right: parent.right; top: parent.top; margins: Theme.padding }
                spacing: 6

                Icon { name: "hourglass_top"; size: 36; color: Theme.muted }
                Label { key: "$M_TRADE_SCOUTER_UNAVAILABLE"; size: Theme.fontCaption; color: Theme.muted }
            }
        }
    }
}
