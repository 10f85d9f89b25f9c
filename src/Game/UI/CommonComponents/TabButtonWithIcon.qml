import Vexo

TabFace {
    property alias icon: glyph.name
    property bool isDisabled

    implicitHeight: 148
    label.topPadding: 52

    Script { type: "TabButtonWithIcon" }

    Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; y: 18; color: Theme.muted }
}
