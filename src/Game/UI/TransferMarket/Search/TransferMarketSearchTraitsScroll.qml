import Vexo

// The body of the trait list, with its confirm button under the rows.
Item {
    anchors.fill: parent

    Script { type: "TransferMarketSearchTraitsScroll" }

    PrimaryButton { id: confirmButton; key: "$COMMON_CONFIRM"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } }
}
