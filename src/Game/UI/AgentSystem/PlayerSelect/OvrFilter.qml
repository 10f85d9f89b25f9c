import Vexo
import QtQuick.Layouts

// A lower and an upper OVR bound, each typed in the number popup.
VStack {
    Layout.fillWidth: true
    spacing: 4

    Script { type: "OvrFilter"; property color emptyColor: Theme.muted; property color hasValueColor: Theme.text }

    Caption { key: "$M_AGENT_GROWTH_UX_FILTER_007"; color: Theme.muted }
    HStack {
        spacing: Theme.gapSmall

        Pressable {
            id: minInputField
            Layout.fillWidth: true
            implicitHeight: 88

            Surface { radius: Theme.radiusSmall; color: Theme.raised }
            Label { id: minInputText; anchors.centerIn: parent; weight: Font.Bold }
        }
        Icon { name: "arrow_right_alt"; size: 36; color: Theme.muted }
        Pressable {
            id: maxInputField
            Layout.fillWidth: true
            implicitHeight: 88

            Surface { radius: Theme.radiusSmall; color: Theme.raised }
            Label { id: maxInputText; anchors.centerIn: parent; weight: Font.Bold }
        }
    }
}
