import QtQuick
import Engine
import "../../kit"

HubPage {
    title: "御兽决"

    Card { Paragraph { text: "以多余的灵兽魂魄参悟六道字诀，魄力圆满即可升级，每级为全体上阵灵兽增添属性。抗、伤二诀需训练师达到20级。" } }
    Grid {
        columns: 2
        spacing: Theme.gap

        Repeater {
            model: [["血字诀", "血量", "hearts"], ["攻字诀", "攻击", "broadsword"], ["防字诀", "防御", "shield"],
                ["内字诀", "内力", "fire-ring"], ["抗字诀", "抗性", "bell-shield"], ["伤字诀", "伤害", "sword-wound"]]
            Plate {
                width: 486
                height: 300

                Seal { x: 24; y: 28; size: 132; details: false; source: "图集/抽卡品质框图/1"; figure: "icon/" + modelData[2] }
                Label { x: 176; y: 24; size: Theme.largeText; color: Theme.brightGold; text: modelData[0] }
                Stat { x: 176; y: 84; label: "等级"; name: "T" + modelData[0] + "等级"; size: Theme.captionText }
                Stat { x: 176; y: 130; label: modelData[1] + "+"; name: "T" + modelData[0] + "加成"; size: Theme.captionText; color: Theme.good }
                Stat { x: 24; y: 180; label: "魄力"; name: "T" + modelData[0] + "魄力"; size: Theme.captionText }
                Button { name: "升级" + modelData[0]; label: "参悟"; x: 486 - width - 24; y: 196; width: 160 }
            }
        }
    }

    Later {
        Dialog {
            name: "选择魂魄页面"
            title: "选择魂魄"
            closeName: "放弃升级字诀"
            cardWidth: 980

            Well {
                height: 120

                Label { name: "T升级诀"; x: 28; width: 220; height: parent.height; middle: true; size: Theme.largeText; color: Theme.brightGold }
                Stat { x: 260; y: 40; label: "等级"; name: "T升级诀等级" }
                Stat { x: 480; y: 40; label: "魄力"; name: "T升级诀魄力" }
            }
            Caption { width: parent.width; align: Text.AlignHCenter; text: "选中一种魂魄，该灵兽的魂魄将全部化为魄力" }
            Item {
                width: parent.width
                height: 700

                ScrollView { anchors.fill: parent; Cells { name: "魂魄父物体"; spacing: 16 } }
                Panel {
                    name: "魂魄空提示"
                    shown: false
                    anchors.fill: parent
                    EmptyNote { text: "没有可参悟的紫色或蓝色魂魄" }
                }
            }
            Actions {
                Button { name: "使用所有魂魄按钮"; label: "一键参悟"; quiet: true; width: 300 }
                Button { name: "升级字诀"; label: "参悟"; width: 340 }
            }

            Prototype {
                Pressable {
                    name: "魂魄预制体"
                    tag: "UI面板"
                    shown: false
                    call: "选择魂魄"
                    width: 210
                    height: 272

                    Well { anchors.fill: parent }
                    Seal { name: "品质图"; x: 30; y: 18; details: false }
                    Badge { name: "魂魄数量"; x: 192 - width; y: 136 }
                    Label { name: "弟子名字"; x: 8; y: 190; width: 194; centred: true; size: Theme.captionText }
                    Group {
                        name: "选中"
                        shown: false
                        anchors.fill: parent

                        Box { anchors.fill: parent; radius: Theme.smallRadius; color: "transparent"; border { width: 4; color: Theme.brightGold } }
                        Picture { x: 146; y: 8; size: 56; source: "图集/选中/0" }
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "一键使用魂魄操作面板"
            title: "一键参悟"
            closeName: "关闭一键使用魂魄操作面板"

            Caption { width: parent.width; align: Text.AlignHCenter; wrap: true; text: "观看一段视频，将所选品质的魂魄全部参悟进当前字诀" }
            Actions {
                Button { name: "一键_乙级按钮"; label: "紫色魂魄"; quiet: true; width: 300; Picture { name: "勾"; tag: ""; shown: false; x: 6; y: 16; size: 56; source: "图集/选中/0" } }
                Button { name: "一键_丙级按钮"; label: "蓝色魂魄"; quiet: true; width: 300; Picture { name: "勾"; tag: ""; shown: false; x: 6; y: 16; size: 56; source: "图集/选中/0" } }
            }
            Actions { Button { name: "确定一键使用按钮"; label: "观看视频"; width: 340 } }
        }
    }
}
