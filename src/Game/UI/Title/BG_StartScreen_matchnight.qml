import Vexo

// The stadium on a big night, for the server's theme to put up on chosen days.
Picture {
    anchors.fill: parent
    source: "brand/stadium"
    fillMode: Picture.Crop

    Picture { anchors.fill: parent; source: "brand/confetti"; fillMode: Picture.Crop }
}
