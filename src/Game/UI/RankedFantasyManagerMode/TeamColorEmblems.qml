import Vexo
import QtQuick.Layouts

HStack {
    id: emblems

    Layout.fillWidth: false
    spacing: 0

    Script { type: "TeamColorEmblems" }

    TeamColorCategoryEmblemContainer { size: 88; visible: false }
    TeamColorCategoryEmblemContainer { size: 88; visible: false }
    TeamColorCategoryEmblemContainer { size: 88; visible: false }
}
