import QtQuick
import Engine
import "../../kit"

OlderList {
    width: parent.width
    height: 1000
    cellLength: 110
    shown: false
    emptyText: "此类装备无可用的精炼材料"
    cell: Component {
        Plate {
            anchors.fill: parent
            Picture { name: "icon0"; tag: ""; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 64 }
            // The row's texts fill the parts in the order in which they are written.
            Label { id: stockName; name: "name0"; tag: ""; x: 100; y: 12; color: Theme.brightGold }
            Caption { name: "name1"; tag: ""; x: 100; y: 60; size: Theme.smallText }
            Label { name: "name2"; tag: ""; anchors { left: stockName.right; leftMargin: 16 } y: 12; color: Theme.good }
            Label { name: "name3"; tag: ""; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } }
        }
    }
}
