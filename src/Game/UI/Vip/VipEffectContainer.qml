import Vexo

// One benefit in force: where it applies, which way it goes, and by how much.
Rectangle {
    implicitHeight: 112
    radius: Theme.radiusSmall
    color: Theme.card

    Script { type: "VipEffectContainer" }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gapSmall

        Picture { id: platformImage; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
        Label { id: summary; Layout.fillWidth: true; size: Theme.fontSmall; elide: Text.ElideRight }
        Label { id: benefitValue; size: Theme.fontSmall; weight: Font.Bold; color: Theme.accent }
        Icon { id: upArrow; name: "arrow_upward"; size: 36; color: Theme.accent }
        Icon { id: downArrow; name: "arrow_downward"; size: 36; color: Theme.blue; visible: false }
    }
}
