import Vexo
import QtQuick.Layouts

PreOpenFrame {
    id: frame

    // A trait the coach is known to have, or a placeholder for one that the pack draws.
    component TraitSlot: Item {
        property alias known: known
        property alias unknown: unknown

        width: 96
        height: 96

        TraitButton { id: known; size: 88; shown: false }
        Rectangle {
            id: unknown
            anchors { fill: parent; margins: 4 }
            visible: false
            radius: width / 4
            color: Theme.raised
            border { color: Theme.line; width: Theme.stroke }

            Icon { anchors.centerIn: parent; name: "help"; color: Theme.muted; size: Theme.fontHeading }
        }
    }

    Script {
        type: "CoachPackPreOpenScreen"
        property Component listElementTemplate: Card {
            id: element

            Layout.fillWidth: true
            padding: Theme.gap

            Script {
                type: "CoachPackPreOpenListElement"
                property list<Item> traits: [slot0.known, slot1.known, slot2.known, slot3.known]
                property list<Item> unknownTraits: [slot0.unknown, slot1.unknown, slot2.unknown, slot3.unknown]
            }

            HStack {
                spacing: Theme.gap

                Icon { name: "sports"; size: Theme.fontHeading; color: Theme.gold }
                Label { id: nameText; Layout.fillWidth: true; weight: Font.Bold; color: Theme.gold }
                Badge {
                    implicitWidth: 64
                    color: Theme.gold

                    Label { id: gradeText; anchors.centerIn: parent; color: Theme.ink; weight: Font.Bold }
                }
            }
            Row {
                spacing: Theme.gapSmall

                TraitSlot { id: slot0 }
                TraitSlot { id: slot1 }
                TraitSlot { id: slot2 }
                TraitSlot { id: slot3 }
            }
        }
    }

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        VStack { id: coachPackPreOpenList; Layout.fillWidth: true; spacing: Theme.gapSmall }
        EmptyState { id: emptyList; key: "$M_COACHPACKAGE_NO_COACHES"; Layout.fillWidth: true }
    }
}
