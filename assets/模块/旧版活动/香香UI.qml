import QtQuick
import Engine
import "../../kit"

// Xiangxiang's points wheel: a pill wheel and a power wheel, six spins each. Every segment shows what it pays; a spin
// runs the light around and stops on one of them.
Page {
    title: "香香"
    closeName: "BTN_返回"

    Card {
        width: parent.width

        Row {
            spacing: Theme.padding
            Well {
                width: 220; height: 220; radius: 110
                Picture { anchors.centerIn: parent; source: "icon/lotus-flower"; size: 170 }
            }
            Paragraph {
                width: parent.parent.width - 220 - Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                text: "香香姑娘设下两座积分转盘：一座出培养丹，一座出功力，各可转六次。转盘停在哪一格，便得那一格的数目。"
            }
        }
        Actions { Button { name: "BTN_积分转盘"; label: "前往转盘" } }
    }

    Later {
        Dialog {
            name: "积分转盘"
            title: "积分转盘"
            closeName: "BTN_关闭积分转盘"

            // The two tabs overlap a little: the wheel shown is drawn over the other.
            Node {
                name: "转盘标签"
                width: parent.width; height: 96
                Panel { name: "标签底"; x: 0; y: 92; width: parent.width; height: 4; Rectangle { anchors.fill: parent; color: Theme.gold } }
                Caption { x: parent.width - 290; y: 26; text: "已转次数" }
                Label { name: "TEXT_转盘今日次数"; x: parent.width - 140; y: 20; color: Theme.brightGold; size: Theme.largeText }
                Tab { name: "BTN_积分功力"; label: "功力转盘"; x: 200; y: 0 }
                Tab { name: "BTN_积分培养丹"; label: "培养丹转盘"; x: 0; y: 0; selected: true }
            }

            Node {
                width: parent.width; height: 700
                Node {
                    name: "培养丹转盘"
                    anchors.fill: parent
                    Node {
                        name: "转盘"
                        x: 66
                        width: 700; height: 700
                        Box { anchors.centerIn: parent; width: 640; height: 640; radius: 320; color: Theme.well; border { width: Theme.edge; color: Theme.gold } }
                        Picture { anchors.centerIn: parent; source: "icon/lotus-flower"; size: 200 }
                        Repeater {
                            model: 8
                            Picture {
                                name: "格" + index
                                source: "icon/circle"
                                size: 170
                                x: 350 - 85 + 255 * Math.sin(index * Math.PI / 4)
                                y: 350 - 85 - 255 * Math.cos(index * Math.PI / 4)
                                Picture {
                                    name: "图标"; tag: ""
                                    anchors.centerIn: parent
                                    source: "icon/pill"
                                    size: 96
                                    Label { name: "数量"; tag: ""; anchors.horizontalCenter: parent.horizontalCenter; anchors.top: parent.bottom; anchors.topMargin: -16; rimmed: true; bold: true }
                                }
                            }
                        }
                    }
                }
                Node { name: "功力转盘"; anchors.fill: parent; shown: false }
            }
            Actions { Button { name: "BTN_转转盘"; label: "转动" } }
        }
    }
}
