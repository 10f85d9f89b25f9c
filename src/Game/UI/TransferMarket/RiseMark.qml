import Vexo

// The mark before a rise of price: the glyph fills only the middle of its box, so it stands larger than the text.
Icon {
    property int textSize: Theme.fontCaption

    name: "arrow_drop_up"
    color: Theme.accent
    size: textSize * 1.6
}
