import Vexo
import QtQuick.Layouts

DialogFrame {
    hasClose: false
    titleKey: "$M_MULTI_ITEM_USE_PROGRESS_OPENING"

    Script { type: "MultiOpenLoadingScreen" }

    CircularProgressBar { id: circularProgressBar; Layout.alignment: Qt.AlignHCenter; size: 320 }
}
