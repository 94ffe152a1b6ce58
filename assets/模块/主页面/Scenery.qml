import QtQuick
import Engine
import "../../kit"

// The landscape, the city, and the pasture on which the lineup stands.
Panel {
    id: scenery
    readonly property alias seen: motion.seen
    // From the left view to the right one.
    property var backdrops: ["scene/dusk", "scene/day", "scene/night"]
    property bool inCity: false
    name: "景色"
    components: "主页景色"
    anchors.fill: parent

    Motion { id: motion; x: 440; y: 900; width: 200; height: 200 }

    // A landscape goes on as its own mirror image. The night is turned round so that its moon is not seen twice.
    Landscape {
        id: backdrop
        name: "背景"
        Item {
            anchors.fill: parent
            transform: Scale { origin.x: backdrop.width / 2; xScale: backdrop.source === "scene/night" ? -1 : 1 }
            Repeater {
                model: [-1, 0, 1]
                Landscape {
                    x: modelData * (width - 1)
                    source: backdrop.source
                    transform: Scale { origin.x: backdrop.width / 2; xScale: modelData ? -1 : 1 }
                }
            }
        }
    }
    ScrollView {
        name: "横向视图"
        horizontal: true
        anchors.fill: parent
        Item { width: 3 * Theme.canvasWidth; height: 1 }
    }
    ScrollView {
        name: "纵向视图"
        y: 790
        height: 480
        interactive: false
        Picture { width: Theme.canvasWidth; height: 480; source: "scene/city" }
        Item { width: 1; height: 480 }
    }

    Group {
        name: "主页背景图"
        y: 26.13
        width: parent.width
        height: parent.height

        Repeater {
            model: [[540, 452], [256, 600], [824, 600], [540, 820], [236, 980], [844, 980]]
            Portrait { slot: index; x: modelData[0] - width / 2; y: modelData[1] }
        }
    }

    Actions {
        y: 1362
        spacing: 16

        component Turn: Pressable {
            id: turn
            property string label
            property string icon
            width: label ? 160 : Theme.touch
            Well { anchors { fill: parent; topMargin: 14; bottomMargin: 14 } radius: height / 2; color: Theme.shade }
            Label { anchors.centerIn: parent; size: Theme.captionText; text: turn.label }
            Icon { anchors.centerIn: parent; size: 26; icon: turn.icon; tint: Theme.gold }
        }
        Turn { name: "向左看"; call: "切到阵容"; icon: "play-button"; rotation: 180 }
        Turn { name: "远近按钮"; call: scenery.inCity ? "切到牧场" : "切到主城"; label: scenery.inCity ? "回牧场" : "望主城" }
        Turn { name: "向右看"; call: "切到阵容2"; icon: "play-button" }
    }
}
