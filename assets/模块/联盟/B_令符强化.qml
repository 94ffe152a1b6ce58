import QtQuick
import Engine
import "../../kit"

// A token's talisman: first the attribute it strengthens, then its levels, paid in sect stones.
Page {
    title: "令符强化"
    time: "dusk"

    Card {
        name: "选择令符属性"
        Heading { text: "选择令符属性" }
        Caption { width: parent.width; centred: true; wrap: true; text: "令符只能强化一种属性，选定后可花费灵石还原重选" }
        Grid {
            columns: 2; spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            Button { name: "符位选择血"; label: "血量"; quiet: true; width: 360 }
            Button { name: "符位选择攻"; label: "攻击"; quiet: true; width: 360 }
            Button { name: "符位选择防"; label: "防御"; quiet: true; width: 360 }
            Button { name: "符位选择内"; label: "法力"; quiet: true; width: 360 }
        }
    }
    Later {
        width: parent.width
        Card {
            name: "强化令符属性"
            width: parent.width
            shown: false
            Heading { text: "强化令符" }
            Row {
                spacing: 40
                anchors.horizontalCenter: parent.horizontalCenter
                Column {
                    spacing: 12
                    Picture { name: "令符强化属性"; size: 120; anchors.horizontalCenter: parent.horizontalCenter }
                    Stat { label: "令位"; name: "令位等级" }
                    Stat { label: "加成"; name: "令符强化加成" }
                }
                Label { text: "→"; size: Theme.titleText; color: Theme.gold; height: 120 }
                Column {
                    spacing: 12
                    Picture { name: "令符强化属性1"; size: 120; anchors.horizontalCenter: parent.horizontalCenter }
                    Stat { label: "令位"; name: "强化后令位等级"; color: Theme.good }
                    Stat { label: "加成"; name: "升级后令符强化加成"; color: Theme.good }
                }
            }
            Label { name: "升级所需功勋"; width: parent.width; centred: true; color: Theme.brightGold }
            Actions {
                Button { name: "还原令符"; label: "还原"; plain: true }
                Button { name: "强化令符"; label: "强化" }
            }
        }
    }
    Later {
        Dialog {
            name: "还原令符面板"
            title: "还原令符"
            closeName: "取消还原令符按钮"
            Paragraph { width: parent.width; text: "还原后令符回到未选属性、1级的状态，可重新选择要强化的属性。" }
            Actions { spacing: 16; Caption { height: 60; text: "花费灵石" } Chip { source: "pic/yuanbao"; text: "50"; width: 170; color: Theme.well } }
            Actions { Button { name: "确认还原令符按钮"; label: "还原" } }
        }
    }
}
