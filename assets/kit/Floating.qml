import QtQuick
import Engine

// Lets its content drift gently up and down.
Node {
    readonly property bool seen: motion.seen

    name: "悬浮"
    components: "控制物体悬浮移动"
    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    Motion { id: motion }
}
