import Vexo

PlayerPackResultFrame {
    Script { type: "TeamPackageResultScreen" }
}
