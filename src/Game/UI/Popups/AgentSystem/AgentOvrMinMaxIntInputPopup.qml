import Vexo
import QtQuick.Layouts

// Two optional OVR bounds within limits.
DialogFrame {
    titleKey: "$M_AGENT_GROWTH_UX_FILTER_007"

    Script { type: "AgentOvrMinMaxIntInputPopup" }

    HStack {
        spacing: Theme.gapSmall

        TextField { id: inputFieldMin; digitsOnly: true; characterLimit: 3; key: "$M_AGENT_GROWTH_UX_FILTER_015"; Layout.fillWidth: true }
        Icon { name: "arrow_right_alt"; size: 40; color: Theme.muted }
        TextField { id: inputFieldMax; digitsOnly: true; characterLimit: 3; key: "$M_AGENT_GROWTH_UX_FILTER_016"; Layout.fillWidth: true }
    }
    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM" }
}
