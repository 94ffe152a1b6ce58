import QtQuick
import "../../kit"

Popup {
    title: "真气升级"
    cardWidth: 960

    Item {
        width: parent.width
        height: 170

        Label { id: quality; name: "品质"; opacity: 0 }
        Picture {
            size: 150
            source: "图集/真气底图/" + ({ "3": 0, "0": 1 }[quality.text] ?? 2)

            Icon { anchors.centerIn: parent; size: 96; icon: "fluffy-swirl" }
        }
        Label { name: "真气name"; x: 180; y: 16; width: 500; size: Theme.titleText }
        Stat { name: "真气等级"; label: "等级"; x: 180; y: 96 }
    }
    Well {
        height: 380

        Column {
            x: 24; y: 25
            width: parent.width - 48

            UpgradeLine { index: 0 }
            UpgradeLine { index: 1 }
            UpgradeLine { index: 2 }
        }
    }
    Actions {
        Stat { name: "T剩余气海"; label: "气海"; color: Theme.brightGold }
        Row {
            spacing: 12
            Caption { name: "下一级"; text: "升至下一级" }
            Caption { id: need; name: "需"; text: "需" }
            Label { name: "T需要气海"; visible: need.shown; color: Theme.brightGold }
        }
    }
    Actions { Button { name: "强化按钮"; label: "升级"; components: "不连点按钮" } }
}
