import QtQuick
import Engine

// Shows the pictures at the paths of `表情ary` in turn, one every `切换time_` seconds.
Picture {
    property var 表情ary: []
    property real 切换time_: 0.15
    readonly property bool seen: motion.seen

    components: "表情控制C"

    Motion { id: motion; anchors.fill: parent }
}
