import QtQuick
import "../../kit"

// One bonus line of a side: a primary or a secondary icon, and its value.
Item {
    property string prefix
    property int index
    width: parent.width
    height: 90

    Panel {
        name: prefix + "类型" + index + "一级开关"
        width: 90; height: 90
        Picture { name: prefix + "类型" + index + "一级"; anchors.centerIn: parent; size: 80 }
    }
    Panel {
        name: prefix + "类型" + index + "二级开关"
        width: 90; height: 90
        Picture { name: prefix + "类型" + index + "二级"; anchors.centerIn: parent; width: 90; height: 57 }
    }
    Label { name: prefix + "当前加成" + index; x: 100; width: parent.width - 100; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText }
}
