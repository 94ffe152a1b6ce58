pragma Singleton
import QtQuick

// Every colour, size and measure of the game's look.
QtObject {
    readonly property color ink: "#2b2622"
    readonly property color lacquer: "#2f4644"
    readonly property color lacquerDeep: "#1f2f2e"
    readonly property color paper: "#f6ecd4"
    readonly property color gold: "#c9a45c"
    readonly property color brightGold: "#f0c869"
    readonly property color cinnabar: "#b5432f"
    readonly property color jade: "#3f7f6e"
    readonly property color muted: "#b9b59c"
    readonly property color stone: "#5a5047"
    readonly property color azure: "#3d78ad"
    readonly property color violet: "#8657b5"
    readonly property color alarm: "#e8412c"
    readonly property color good: "#8fe0a0"
    readonly property color ember: "#e59a7e"    // tints a plate that glows, as in a secret chamber

    // Translucent.
    readonly property color dim: "#b3120f0c"    // behind a dialog
    readonly property color well: "#59000000"   // a hollow in a card
    readonly property color shade: "#cc2b2622"  // a plate on a landscape
    readonly property color wash: "#40f6ecd4"   // calms a landscape behind cards
    readonly property color hairline: "#59c9a45c"

    readonly property string typeface: "LXGW WenKai"
    readonly property int smallText: 26
    readonly property int captionText: 30
    readonly property int text: 34
    readonly property int largeText: 40
    readonly property int titleText: 46
    readonly property int hugeText: 72

    readonly property int canvasWidth: 1080
    readonly property int canvasHeight: 1920
    readonly property int topBar: 220
    readonly property int bottomBar: 140
    readonly property int hubTabs: 170
    readonly property int margin: 36
    readonly property int padding: 28
    readonly property int gap: 20
    readonly property int radius: 20
    readonly property int smallRadius: 12
    readonly property int edge: 3
    readonly property int touch: 88
}
