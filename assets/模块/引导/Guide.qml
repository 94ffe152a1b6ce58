import QtQuick
import "../../kit"

// The forced tutorial: all is dimmed and blocked but one spot.
Group {
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Group {
        name: "引导模块"
        shown: false
        anchors.fill: parent
        blocks: true
        hole: spot
        clip: true
        onTriggered: steward.enter()

        Group {
            id: spot
            name: "可点的按钮"
            width: Theme.touch
            height: Theme.touch

            // The light's picture ends in the colour of the four shades around it.
            component Shade: Rectangle { color: "black"; opacity: 0.5; width: 2 * Theme.canvasHeight; height: width }
            Picture { id: light; anchors.centerIn: parent; size: 400; source: "guide/spotlight" }
            Shade { anchors { bottom: light.top; horizontalCenter: light.horizontalCenter } }
            Shade { anchors { top: light.bottom; horizontalCenter: light.horizontalCenter } }
            Shade { anchors { right: light.left; top: light.top; bottom: light.bottom } }
            Shade { anchors { left: light.right; top: light.top; bottom: light.bottom } }
        }
        Steward { id: steward; name: "宗门管家对话板"; lineName: "T管家对话" }
        Pointer { name: "引导标志" }
    }
}
