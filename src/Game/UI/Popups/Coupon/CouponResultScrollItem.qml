import Vexo
import QtQuick.Layouts

// A granted product: its icon, its name and how many.
Card {
    color: Theme.raised

    Script { type: "CouponResultScrollItem" }

    HStack {
        Picture { id: image; Layout.preferredWidth: 88; Layout.preferredHeight: 88 }
        Label { id: itemName; Layout.fillWidth: true; weight: Font.Bold }
        Label { id: itemCount; color: Theme.gold; size: Theme.fontTitle; weight: Font.Bold }
    }
}
