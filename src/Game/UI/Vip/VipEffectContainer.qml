import Vexo
import QtQuick.Layouts

// One benefit in force: where it applies, which way it goes, and by how much.
Rectangle {
    implicitHeight: 100
    radius: Theme.radiusSmall
    color: Theme.card

    Script { type: "VipEffectContainer" }

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gapSmall }
        spacing: Theme.gapSmall

        Picture { id: platformImage; Layout.preferredWidth: 48; Layout.preferredHeight: 48 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Caption { id: summary; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
            HStack {
                spacing: Theme.gapSmall
                Label { id: benefitValue; weight: Font.Bold; color: Theme.accent }
                Icon { id: upArrow; name: "arrow_upward"; size: 32; color: Theme.accent }
                Icon { id: downArrow; name: "arrow_downward"; size: 32; color: Theme.blue; visible: false }
                Spacer {}
            }
        }
    }
}
