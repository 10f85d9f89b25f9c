import Vexo
import QtQuick.Layouts

VStack {
    id: bar

    property color playersCountColorText: Theme.text
    // Set by code.
    property int capacity
    property int forwards
    property int midfielders
    property int defenders
    property int goalkeepers

    Layout.fillWidth: true
    spacing: Theme.gapSmall

    Script { type: "RegisteredPlayersBar" }

    HStack {
        Overline { Layout.fillWidth: true; key: "$M_REGISTERED_PLAYERS_BAR" }
        Label { id: playersCount; weight: Font.Bold; color: Theme.muted }
    }
    Item {
        id: track
        Layout.fillWidth: true
        implicitHeight: 92

        Rectangle { width: parent.width; height: 48; radius: 14; color: Theme.raised }
        Row {
            Segment { id: fwCounter; count: bar.forwards; tint: Theme.danger; nameKey: "$COMMON_POSITIONGROUP_FW" }
            Segment { id: mfCounter; count: bar.midfielders; tint: Theme.accent; nameKey: "$COMMON_POSITIONGROUP_MF" }
            Segment { id: dfCounter; count: bar.defenders; tint: Theme.blue; nameKey: "$COMMON_POSITIONGROUP_DF" }
            Segment { id: gkCounter; count: bar.goalkeepers; tint: Theme.gold; nameKey: "$COMMON_POSITION_0" }
        }
    }

    // Never narrower than its number or its name.
    component Segment: Column {
        property int count
        property color tint
        property string nameKey

        width: Math.max(count / Math.max(bar.capacity, 1) * track.width, 56)
        spacing: 8

        Badge { width: parent.width - 4; color: parent.tint; text: parent.count }
        Label { width: parent.width - 4; centered: true; size: Theme.fontCaption; weight: Font.Bold; color: parent.tint; key: parent.nameKey }
    }
}
