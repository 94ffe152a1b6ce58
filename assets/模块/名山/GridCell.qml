import QtQuick
import "../../kit"

// A cell of the grid. It opens by turning half round, so its face is drawn mirrored.
Pressable {
    id: cell

    property bool beaten: false

    tag: ""
    call: "点击九宫格方法"
    width: 300
    height: 330
    fit: "stretch"

    Item {
        anchors.fill: parent
        opacity: cell.beaten ? 0.45 : 1
        transform: Scale { origin.x: cell.width / 2; xScale: -1 }

        Picture { visible: !chest.shown; x: 70; y: 36; size: 160; source: "pic/名山/恶徒" }
        Label { name: "名字"; tag: ""; x: 24; y: 204; width: cell.width - 2 * x; centred: true; rimmed: true }
        Group {
            name: "胜场"
            y: 258
            width: cell.width

            Actions { spacing: 8; Repeater { model: 3; StarMark { name: "点" + index; tag: ""; size: 44 } } }
        }
        Picture { id: chest; name: "宝箱"; tag: ""; x: 65; y: 30; size: 170; source: "图集/名山宝箱图/1" }
    }
    Plate {
        name: "封面"
        tag: ""
        anchors.fill: parent

        Icon { anchors.centerIn: parent; size: 160; icon: "fluffy-cloud"; tint: Theme.hairline }
    }
}
