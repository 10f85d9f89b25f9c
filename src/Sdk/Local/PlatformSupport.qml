import Vexo
import QtQuick.Layouts

SheetFrame {
    id: sheet

    property bool isConfirming

    titleKey: isConfirming ? "$PLATFORM_DELETE_TITLE" : "$PLATFORM_SUPPORT_TITLE"

    Script {
        type: "PlatformSupport"

        property var topics: ({ "accounts": accountsButton, "purchases": purchasesButton, "privacy": privacyButton })
    }

    VStack {
        visible: !sheet.isConfirming

        MenuTile { id: accountsButton; color: Theme.raised; icon: "account_circle"; key: "$PLATFORM_SUPPORT_ACCOUNTS"; detail.key: "$PLATFORM_SUPPORT_ACCOUNTS_INFO" }
        MenuTile { id: purchasesButton; color: Theme.raised; icon: "receipt"; key: "$PLATFORM_SUPPORT_PURCHASES"; detail.key: "$PLATFORM_SUPPORT_PURCHASES_INFO" }
        MenuTile { id: privacyButton; color: Theme.raised; icon: "lock"; key: "$PLATFORM_SUPPORT_PRIVACY"; detail.key: "$PLATFORM_SUPPORT_PRIVACY_INFO" }
        TextButton { id: deleteButton; Layout.alignment: Qt.AlignHCenter; key: "$PLATFORM_DELETE"; label.color: Theme.danger }
    }
    VStack {
        visible: sheet.isConfirming

        Paragraph { key: "$PLATFORM_DELETE_WARNING"; size: Theme.fontButton; color: Theme.muted }
        HStack {
            Layout.topMargin: Theme.gap

            SecondaryButton { id: keepButton; key: "$PLATFORM_DELETE_KEEP" }
            DangerButton { id: confirmDeleteButton; key: "$PLATFORM_DELETE_CONFIRM" }
        }
    }
}
