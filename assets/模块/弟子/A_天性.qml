import QtQuick
import Engine
import "../../kit"

Page {
    title: "灵兽天性"

    Card {
        Cells { name: "弟子条目"; columns: 6; spacing: 22 }
        Divider {}
        Actions {
            spacing: 48

            Label { name: "弟子名字"; size: Theme.titleText }
            Label { name: "现有魂魄"; y: 8 }
            Label { name: "现有觉醒令"; y: 8 }
        }
    }
    Repeater { model: 3; NatureEntry {} }

    Prototype {
        Pressable {
            id: entry

            property bool chosen

            name: "条目模板"; tag: ""; shown: false
            call: "查看弟子天性"
            width: 138; height: width

            Seal { name: "头像"; tag: ""; size: entry.width; details: false }
            Box {
                anchors { fill: parent; margins: -8 }
                visible: entry.chosen
                radius: width / 2
                color: "transparent"
                border { width: 5; color: Theme.paper }
            }
            Badge { name: "重数"; anchors { right: parent.right; bottom: parent.bottom } }
        }
    }
}
