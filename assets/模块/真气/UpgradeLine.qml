import QtQuick
import "../../kit"

// One bonus line: its icon and value now, and at the next level.
Item {
    property int index
    width: parent.width
    height: 110

    Item {
        width: 120; height: 110
        Picture { id: kind; name: "真气加成类型" + index; anchors.centerIn: parent }
    }
    Label { name: "T当前加成" + index; x: 130; width: 200; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText }
    Label { visible: kind.shown; anchors.centerIn: parent; text: "→"; size: Theme.largeText; color: Theme.gold }
    Item {
        x: 460; width: 120; height: 110
        Picture { name: "真气加成类型" + index + "_1"; anchors.centerIn: parent }
    }
    Label { name: "T下一级加成" + index; x: 590; width: 200; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText; color: Theme.good }
}
