import Vexo
import QtQuick.Layouts

HStack {
    property Component emblemTemplate: VipEmblemHolder {}

    Layout.fillWidth: false
    spacing: 8

    Script { type: "EventVipEmblems" }
}
