import Vexo

Rectangle {
    id: emblem

    // 0 is the top VIP, 1 the partner's, 2 the mobile one, which alone has no grade to show.
    property int vipType
    property bool held
    // Tighter, to sit on a line of text.
    property bool compact
    readonly property bool isMobile: !vipText.visible
    // A held emblem, and the mobile one always, lie on a plate of their own, which is lighter than the chip: their
    // text reads in the body colour there, so that a greyed mobile emblem stays legible.
    readonly property bool onPlate: held || isMobile

    implicitWidth: content.implicitWidth + (compact ? 12 : 24)
    implicitHeight: compact ? 32 : 40
    radius: 8
    color: Theme.raised

    Script { type: "VipEmblemHolder" }

    Picture { id: vipIcon; anchors.fill: parent }
    HStack {
        id: content
        anchors.centerIn: parent
        spacing: 4

        Icon { name: "smartphone"; size: emblem.compact ? 22 : 26; color: vipText.color; visible: emblem.isMobile }
        Label {
            id: vipText
            size: Theme.fontCaption
            weight: Font.Bold
            color: emblem.onPlate ? Theme.text : Theme.muted
        }
        Label {
            id: mobileVipText
            key: "$VIP_ICON01"
            size: Theme.fontCaption
            weight: Font.Bold
            color: vipText.color
            visible: emblem.isMobile
        }
    }
}
