pragma Singleton
import QtQuick

// The bright colours of light: for the effects of a battle.
QtObject {
    readonly property color fire: "#ff7a2e"
    readonly property color sun: "#ffd24a"
    readonly property color blood: "#ff4545"
    readonly property color blossom: "#ff8fc7"
    readonly property color spirit: "#c583ff"
    readonly property color shadow: "#8a63ff"
    readonly property color thunder: "#7fa8ff"
    readonly property color water: "#35b4ff"
    readonly property color frost: "#a8ecff"
    readonly property color jade: "#52e8a0"
    readonly property color earth: "#e0a35c"
    readonly property color steel: "#d5e0ea"
    readonly property color flash: "#ffffff"
    readonly property color dark: "#0b0d16"
}
