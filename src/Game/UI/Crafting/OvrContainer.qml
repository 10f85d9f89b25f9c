import Vexo

CraftStatRow {
    key: "$M_PLAYERCRAFT_INFO_OVR"

    Script { type: "OvrContainer" }

    CraftStatDash { id: dash }
    Item {
        implicitWidth: ovr.implicitWidth
        implicitHeight: ovr.implicitHeight
        Label { id: ovr; weight: Font.Bold; size: Theme.fontHeading; color: Theme.gold; visible: false }
        // The same figure, which a result's clip may swell over the first.
        Label { id: animatedOvr; anchors.fill: ovr; weight: Font.Bold; size: Theme.fontHeading; color: Theme.gold; opacity: 0; visible: false }
    }
    CraftStatIncrease { id: additionalText }
}
