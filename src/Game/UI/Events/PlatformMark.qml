import Vexo

// Where an event or a mission counts.
Icon {
    property bool mobile
    property bool pc

    name: mobile && pc ? "devices" : mobile ? "smartphone" : pc ? "computer" : ""
    size: 36
    color: Theme.muted
}
