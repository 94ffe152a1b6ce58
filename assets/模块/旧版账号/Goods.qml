import QtQuick
import "../../kit"

OlderList {
    y: 240
    width: parent.width
    height: page.bodyHeight - 240
    oneLineNum: 2
    cellLength: 240
    shown: false
    点击监听方法: ["查看道具详情", "点击执行方法"]
    cell: Component {
        Well {
            radius: Theme.radius
            anchors.fill: parent
            Pressable {
                name: "点击0"; tag: ""
                anchors.fill: parent
                // The row's mark.
                Picture { name: "icon0"; tag: ""; x: 0; width: 12; height: parent.height; fit: "stretch" }
            }
            Column {
                x: 24; y: 20
                width: parent.width - 48
                spacing: 6
                Label { name: "name0"; tag: ""; color: Theme.brightGold }
                Caption { name: "name1"; tag: ""; width: parent.width; wrap: true; size: Theme.captionText }
            }
            Button { name: "点击1"; tag: ""; label: "使用"; quiet: true; width: 150; height: 56; x: parent.width - 174; y: parent.height - 72 }
        }
    }
}
