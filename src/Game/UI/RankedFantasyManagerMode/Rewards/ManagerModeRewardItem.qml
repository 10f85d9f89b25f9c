import Vexo
import QtQuick.Layouts

SmallRewardFrame {
    Layout.fillWidth: true

    Script { type: "ManagerModeRewardItem" }
}
