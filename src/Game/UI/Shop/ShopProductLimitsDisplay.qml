import Vexo
import QtQuick.Layouts

// A product's limits: its time left, what the user may still buy, and what is left on the server.
ColumnLayout {
    property alias timeLimitText: timeLimitText
    property alias accountCountLimitText: accountCountLimitText
    property alias serverCountLimitText: serverCountLimitText

    Layout.fillWidth: true
    Layout.fillHeight: false
    spacing: 2

    Script { type: "ShopProductLimitsDisplay" }

    HStack {
        id: timeLimit
        spacing: 6
        visible: false

        Icon { name: "schedule"; size: Theme.fontCaption; color: Theme.muted }
        Caption { id: timeLimitText; Layout.fillWidth: true; size: Theme.fontCaption; elide: Text.ElideRight }
    }
    HStack {
        id: accountCountLimit
        spacing: 6
        visible: false

        Icon { name: "person"; size: Theme.fontCaption; color: Theme.muted }
        Caption { id: accountCountLimitText; Layout.fillWidth: true; size: Theme.fontCaption; elide: Text.ElideRight }
    }
    HStack {
        id: serverCountLimit
        spacing: 6
        visible: false

        Icon { name: "public"; size: Theme.fontCaption; color: Theme.muted }
        Caption { id: serverCountLimitText; Layout.fillWidth: true; size: Theme.fontCaption; elide: Text.ElideRight }
    }
}
