import Vexo

Rectangle {
    id: emblem

    // 0 is the top VIP, 1 the partner's, 2 the mobile one.
    property int vipType
    property bool held

    implicitWidth: vipText.visible ? vipText.implicitWidth + 24 : 56
    implicitHeight: 40
    radius: 8
    color: Theme.raised

    Script { type: "VipEmblemHolder" }

    Picture { id: vipIcon; anchors.fill: parent }
    Label {
        id: vipText
        anchors.centerIn: parent
        size: Theme.fontCaption
        weight: Font.Bold
        color: emblem.held ? Theme.gold : Theme.faint
    }
    Icon { anchors.centerIn: parent; name: "smartphone"; size: 30; color: vipText.color; visible: !vipText.visible }
}
