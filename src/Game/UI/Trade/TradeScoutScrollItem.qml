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
                spacing: Theme.gapSmall

                HStack {
                    id: badges

                    readonly property bool any: timeLabelImminent.visible || timeLabelAvailable.visible
                                                || pcRequirementLabel.visible || vipRequirementLabel.visible

                    spacing: Theme.gapSmall

                    Badge { id: timeLabelImminent; key: "$M_TRADE_SCOUTER_IMMINENT"; color: Theme.danger; visible: false }
                    Badge { id: timeLabelAvailable; key: "$M_TRADE_SCOUTER_AVAILABLE"; visible: false }
                    Badge { id: pcRequirementLabel; key: "$M_TRADE_SCOUTER_PC"; color: Theme.blue; visible: false }
                    VipEmblemHolder { id: vipRequirementLabel; visible: false }
                }
                TradeScoutPropertiesDisplay { id: properties; Layout.fillWidth: true; spareLines: badges.any ? 0 : 1 }
                TradeScoutConditionsDisplay { id: conditions; Layout.fillWidth: true; visible: false }
            }
        }
        Rectangle {
            id: unavailableOverlay
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.scrim
            visible: false

            // An unavailable scouter's status stands in the bottom corner, below his lines, which keep their width.
            HStack {
                id: restingStatus
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.padding }
                spacing: 6

                Icon { id: waitIcon; name: "hourglass_top"; size: 36; color: Theme.muted }
                Icon { id: barIcon; name: "lock"; size: 36; color: Theme.muted; visible: false }
                Label { id: unavailableStatus; key: "$M_TRADE_SCOUTER_UNAVAILABLE"; size: Theme.fontCaption; color: Theme.muted }
            }
        }
    }
}
