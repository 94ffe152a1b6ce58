import QtQuick
import Engine
import "../../kit"

// The five battles of a mountain: a sword for each guardian, then the boss.
Plate {
    id: trail

    height: 260

    Rectangle { x: 120; y: 106; width: trail.width - 2 * x; height: 6; color: Theme.hairline }
    Repeater {
        model: ["丁守卫", "丙守卫", "乙守卫", "甲守卫", "山主"]

        Item {
            x: 40 + index * 194
            y: 34
            width: 152
            height: 152

            Box { anchors.fill: parent; radius: width / 2; color: Theme.ink; border { width: Theme.edge; color: Theme.stone } }
            Panel {
                name: "名山进度底" + index
                anchors.fill: parent

                Box { anchors.fill: parent; radius: width / 2; color: Theme.lacquer; border { width: 6; color: Theme.brightGold } }
            }
            Picture { name: index < 4 ? "丁丙乙甲剑" + index : ""; anchors.centerIn: parent; size: 108; source: index < 4 ? "" : "pic/名山/山主" }
            Label { y: 162; width: parent.width; centred: true; size: Theme.captionText; text: modelData }
        }
    }
}
