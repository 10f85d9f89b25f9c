import Vexo
import QtQuick.Layouts

Flow {
    id: traitButtons

    // The most that it can show.
    property int count: 5
    // 0 for a player's, 1 for a coach's.
    property int traitType
    property int size: Theme.touch
    property bool hasPlaceholders
    property bool hideTraitLevel
    property bool showsNames
    property bool wrapsNames

    Layout.fillWidth: true
    spacing: size / 7

    Script { type: "TraitsDisplay" }

    Repeater {
        model: traitButtons.count

        TraitButton {
            size: traitButtons.size
            hasPlaceholder: traitButtons.hasPlaceholders
            hideTraitLevel: traitButtons.hideTraitLevel
            showsNames: traitButtons.showsNames
            wrapsNames: traitButtons.wrapsNames
            shown: false
        }
    }
}
