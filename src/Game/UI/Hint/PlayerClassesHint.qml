import Vexo
import QtQuick.Layouts

HintFrame {
    property Component iconTemplate: Picture { width: 104; height: 76 }

    Script { type: "PlayerClassesHint" }

    Flow { id: icons; Layout.fillWidth: true; spacing: 16 }
}
