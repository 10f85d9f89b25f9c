import Vexo

CraftStatRow {
    key: "$M_PLAYERCRAFT_INFO_OVR"

    Script { type: "OvrContainer" }

    CraftStatDash { id: dash }
    Label {
        id: ovr
        weight: Font.Bold
        size: Theme.fontHeading
        color: Theme.gold
        visible: false
        // The same figure, which a result's clip may swell over the first, shown and hidden with it.
        Label { id: animatedOvr; anchors.fill: parent; weight: Font.Bold; size: Theme.fontHeading; color: Theme.gold; opacity: 0; visible: false }
    }
    CraftStatIncrease { id: additionalText }
}
