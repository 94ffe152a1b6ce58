import QtQuick
import "../../kit"

// One side of the advance: the qi's name, advance and level, and its bonus lines.
Well {
    property string prefix
    property string heading
    width: 420
    height: 470

    Caption { x: 24; y: 18; text: heading }
    Label { name: prefix + (prefix ? "后真气name" : "进阶真气name"); x: 24; y: 64; width: parent.width - 48; size: Theme.largeText }
    Row {
        x: 24; y: 124
        spacing: 20

        Label { name: prefix + (prefix ? "后真气进阶等级" : "进阶真气进阶等级"); color: Theme.brightGold }
        Label { name: prefix + (prefix ? "后真气等级" : "进阶真气等级"); color: Theme.muted }
    }
    Column {
        x: 24; y: 190
        width: parent.width - 48

        AdvanceLine { prefix: parent.parent.prefix; index: 0 }
        Panel { name: prefix + "类型1开关"; width: parent.width; height: 90; AdvanceLine { prefix: parent.parent.parent.prefix; index: 1 } }
        Panel { name: prefix + "类型2开关"; width: parent.width; height: 90; AdvanceLine { prefix: parent.parent.parent.prefix; index: 2 } }
    }
}
