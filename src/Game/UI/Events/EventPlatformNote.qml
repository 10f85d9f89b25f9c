import Vexo
import QtQuick.Layouts

// Marks an event that playing here does not advance.
HStack {
    Layout.fillWidth: false
    spacing: 8

    Icon { name: "computer"; size: 36; color: Theme.blue }
    Label { key: "$M_EVENT_DETAIL_OTHER_PLATFORM"; size: Theme.fontCaption; color: Theme.blue }
}
