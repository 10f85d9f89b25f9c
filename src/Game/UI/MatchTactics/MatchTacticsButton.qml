import Vexo

MenuTile {
    icon: "tune"
    key: "$M_TACTICS_TITLE"

    Script { type: "MatchTacticsButton" }
}
