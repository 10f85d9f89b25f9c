import Vexo
import QtQuick.Layouts

// Which cards BP protection is for, until it is closed.
Card {
    color: Theme.raised

    Script { type: "CraftBpProtectClassTooltip" }

    HStack {
        Layout.fillWidth: true
        Icon { name: "info"; size: 36; color: Theme.blue }
        Caption { key: "$M_PLAYERCRAFT_PROTECT_POPUP_BP_PROTECT_TOOLTIP"; Layout.fillWidth: true; wrapMode: Text.WordWrap; elide: Text.ElideNone }
        CloseButton { id: closeButton; glyph.size: 32; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
    }
}
