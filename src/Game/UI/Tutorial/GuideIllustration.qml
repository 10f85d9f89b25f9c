import Vexo
import QtQuick.Layouts

// What a guide's step shows in its popup: a row of things that rises into view.
Rectangle {
    id: illustration

    default property alias content: row.data
    property int guideId
    property int stepIndex: 1

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 2 * Theme.padding
    radius: Theme.radius
    color: Theme.background
    visible: false

    Script { type: "GuideStepInfo" }

    HStack { id: row; x: Theme.gap; y: Theme.padding; width: parent.width - 2 * Theme.gap; spacing: Theme.gapSmall }
    Sequence {
        id: animationController
        Step { target: row; property: "opacity"; from: 0; to: 1; at: 150; duration: 500 }
        Step { target: row; property: "y"; from: Theme.padding + 32; to: Theme.padding; at: 150; duration: 500 }
    }
}
