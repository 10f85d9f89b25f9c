import Vexo

// The publisher's support services, as buttons that open a page or a service of the platform.
Card {
    color: Theme.raised

    Script { type: "ServiceSection" }

    LinkButton { id: customerSupportButton; key: "$M_OPTION_CUSTOMER_SUPPORT"; icon: "support_agent" }
    LinkButton { id: couponButton; key: "$M_OPTION_COUPON"; icon: "confirmation_number" }
    LinkButton { id: restorePurchaseButton; key: "$M_OPTION_RESTORE_PURCHASE"; icon: "restore" }
    LinkButton { id: oneOneInquiryButton; key: "$M_OPTION_INQUIRY"; icon: "chat" }
    LinkButton {
        id: serviceRobotButton
        key: "$M_OPTION_SERVICE_ROBOT"
        icon: "smart_toy"

        // Its page is where a newer privacy agreement is confirmed.
        RedDot { x: parent.width; y: (parent.height - height) / 2 }
    }
    LinkButton { id: termsOfServiceClickableLink; key: "$M_OPTION_TERM_SERVICE" }
    LinkButton { id: privacyTermsClickableLink; key: "$M_OPTION_TERM_PRIVACY" }
    LinkButton { id: operationTermsClickableLink; key: "$M_OPTION_TERM_OPS" }
    LinkButton { id: thirdPartyClickableLink; key: "$M_OPTION_TERM_3RD_PARTY" }
    LinkButton { id: productNumberLink; key: "$M_OPTION_TERM_BACKUP_NUMBER" }
}
