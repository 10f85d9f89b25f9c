import Vexo
import QtQuick.Layouts

// A coach's card: the portrait over the card of a normal or a special coach, the name, the grade, the level and the
// traits. `compact` lays it out as a row; `faceless` leaves out the card under it, for a row that has a face of its own.
Item {
    id: card

    property bool compact
    property bool faceless
    property int traitCount: 4

    implicitWidth: compact ? 900 : 360
    implicitHeight: compact ? 200 : 500

    Script { type: "CoachInfoDisplay" }

    Item {
        id: agentCardBackground
        anchors.fill: parent
        visible: !card.faceless

        Rectangle {
            id: normalCardBackground
            anchors.fill: parent
            radius: Theme.radiusLarge
            color: Theme.raised
            border { color: Theme.line; width: Theme.stroke }
        }
        Rectangle {
            id: specialCardBackground
            anchors.fill: parent
            radius: Theme.radiusLarge
            visible: false
            border { color: Theme.gold; width: Theme.stroke }
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.wash(Theme.gold, 0.35) }
                GradientStop { position: 0.6; color: Theme.raised }
            }
        }
    }

    Grid {
        anchors { fill: parent; margins: Theme.gap }
        columns: card.compact ? 2 : 1
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapSmall

        Item {
            width: card.compact ? 150 : parent.width
            height: card.compact ? 150 : 220

            Picture { id: portrait; anchors.centerIn: parent; width: Math.min(parent.width, parent.height); height: width }
            Badge {
                anchors { right: parent.right; top: parent.top }
                implicitWidth: 56
                color: Theme.gold
                textColor: Theme.ink

                Label { id: grade; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold }
            }
        }
        // As a row it keeps the traits, level badges included, within the card's 200.
        VStack {
            width: card.compact ? parent.width - 150 - Theme.gap : parent.width
            spacing: card.compact ? 4 : Theme.gapSmall

            CoachNameDisplay { id: nameDisplay; Layout.fillWidth: true }
            Caption { id: level; color: Theme.muted }
            TraitsDisplay { id: traits; count: card.traitCount; traitType: 1; size: card.compact ? 56 : 64 }
        }
    }
}
