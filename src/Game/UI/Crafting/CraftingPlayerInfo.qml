import Vexo
import QtQuick.Layouts

// The target's stat panel: name and class, then a line each for grade, OVR, trait slots, skill moves, value and
// intensive training.
VStack {
    Layout.fillWidth: true
    spacing: 2

    Script { type: "CraftingPlayerInfo" }

    HStack {
        Layout.fillWidth: true
        spacing: Theme.gapSmall
        PlayerClassIcon { id: playerClassImage; size: 36; visible: false }
        Heading { id: playerName; Layout.fillWidth: true; elide: Text.ElideRight }
    }
    // Clear of the grade badge below it, which stands taller than the lines of text.
    Divider { Layout.bottomMargin: Theme.gapSmall }
    CraftLevelContainer { id: craftLevelContainer }
    OvrContainer { id: ovrContainer }
    TraitContainer { id: traitContainer }
    SkillContainer { id: skillContainer }
    PlayerValueContainer { id: playerValueContainer }
    IntensiveTrainingContainer { id: intensiveTrainingContainer }
}
