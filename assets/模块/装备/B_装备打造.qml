import QtQuick
import Engine
import "../../kit"

// The tutorial's arrows point at the button, and then at the bottom bar. The steward stands in the middle of the
// plate meanwhile, so the level and its value keep above her.
Page {
    title: "装备强化"
    time: "dusk"
    onTriggered: strike.restart()

    Plate {
        height: 1010

        Box { id: glow; anchors.centerIn: piece; width: 380; height: width; radius: width / 2; color: Theme.brightGold; opacity: 0.08 }
        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 180; size: 170; icon: "anvil"; tint: Theme.gold }
        Seal { id: piece; name: "品质头像"; anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 200 }
        Picture { name: "品质白字图"; x: 36; y: 36; size: 72 }
        Caption { name: "T装备于"; anchors { right: parent.right; margins: 36 } y: 44 }
        Heading { name: "名字_进阶"; y: 350; size: Theme.titleText }
        Well {
            x: 60; y: 420; width: parent.width - 2 * x; height: 110

            Stat { name: "等级"; label: "等级"; size: Theme.titleText; x: 240 - width / 2; anchors.verticalCenter: parent.verticalCenter }
            Row {
                x: 648 - width / 2
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16

                Picture { name: "攻防血内白字图"; size: 60 }
                Label { name: "主数值"; height: 60; size: Theme.titleText; color: Theme.good }
            }
        }
        Actions {
            y: 736
            spacing: 16

            Caption { text: "消耗碧玉"; height: 60 }
            Chip { name: "需要银两"; source: "pic/玄玉"; width: 280; color: Theme.well }
        }
        Button { name: "强化按钮"; label: "强化装备"; size: Theme.largeText; x: 504 - width / 2; y: 916 - height / 2; width: 380; height: 104 }

        ParallelAnimation {
            id: strike
            NumberAnimation { target: glow; property: "opacity"; from: 0.7; to: 0.08; duration: 500 }
            NumberAnimation { target: glow; property: "scale"; from: 0.6; to: 1; duration: 300; easing.type: Easing.OutBack }
        }
    }
    Card {
        Heading { text: "强化须知" }
        Paragraph { size: Theme.captionText; text: "· 强化必定成功，触发暴击时可连升数级。" }
        Paragraph { size: Theme.captionText; text: "· 装备等级越高，每次消耗的碧玉越多。" }
        Paragraph { size: Theme.captionText; text: "· 装备等级超过训练师等级的3倍后，暂时不能再强化。" }
    }
}
