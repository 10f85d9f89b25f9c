import Vexo

// The grade range of a buy tab; its grid lies where the host puts it.
AgentFilterButtonFace {
    id: face

    property Item grid

    captionKey: "$M_AGENT_GROWTH_UX_FILTER_003"

    Script { type: "AgentCraftLevelFilter"; property Item button: face.button }

    Grade2 { id: minGrade; enabled: false; dimmable: false; implicitWidth: 97; implicitHeight: 56 }
    Icon { id: tilde; name: "arrow_right_alt"; size: 36; color: Theme.muted }
    Grade2 { id: maxGrade; enabled: false; dimmable: false; implicitWidth: 97; implicitHeight: 56 }
    Spacer {}
    Icon { name: "expand_more"; size: 40; color: Theme.muted }
}
