import Vexo
import QtQuick.Layouts

// A draw that cannot be paid, with the way to what is missing.
DialogFrame {
    titleKey: "$M_CASHSHOP_WEBMALL_CHARGE_TITLE"
    spacing: Theme.gap

    Script {
        type: "GachaInsufficientResourcesPopup"
        property Item chargeButtonText: chargeButton.label
    }

    IconTile { Layout.alignment: Qt.AlignHCenter; name: "account_balance_wallet" }
    Heading { id: rollTimesText; Layout.fillWidth: true; centered: true }
    Paragraph { id: rollDescriptionText; Layout.fillWidth: true; color: Theme.muted; centered: true }
    HStack {
        Layout.fillHeight: false

        SecondaryButton { id: cancelButton; key: "$COMMON_CANCEL"; Layout.fillWidth: true }
        PrimaryButton { id: chargeButton; Layout.fillWidth: true }
        PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; Layout.fillWidth: true }
    }
}
