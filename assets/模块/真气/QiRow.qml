import QtQuick
import "../../kit"

// An owned qi: its level, name, bonuses and wearer. The list adds the buttons.
ListRow {
    height: 222

    // Unseen: the orb takes its colour from the number.
    Label { id: quality; name: "品质"; opacity: 0 }
    Picture {
        x: 24; y: 26
        size: 150
        source: "图集/真气底图/" + ({ "3": 0, "0": 1 }[quality.text] ?? 2)

        Icon { anchors.centerIn: parent; size: 96; icon: "fluffy-swirl" }
    }
    Label { id: level; name: "真气等级"; opacity: 0 }
    Badge { x: 99 - width / 2; y: 160; text: level.text + "级" }
    Label { name: "真气name"; x: 198; y: 22; width: 580; size: Theme.largeText }
    Row {
        x: 198; y: 92
        spacing: 28

        Repeater {
            model: 3
            Row {
                spacing: 8

                Picture { id: kind; name: "类型" + index; width: 64; height: 44 }
                Label { name: "当前加成" + index; visible: kind.shown; color: Theme.brightGold }
            }
        }
    }
    Caption { name: "T装备于"; x: 198; y: 156; width: 560 }
}
