import QtQuick
import Engine
import "../../kit"

// Feeding the sacred tree's fruits: the choice of fruits, the choice of a beast, and the result.
Item {
    Later {
        Dialog {
            name: "果实页面"
            title: "神树果实"
            closeName: "关闭果实按钮"
            cardWidth: 980

            Well {
                height: 190

                Picture { x: 20; y: 20; size: 150; source: "pic/参拜/空位" }
                Seal { id: eater; name: "品质头像"; x: 20; y: 20; shown: false; details: false }
                Caption { x: 194; width: 400; height: parent.height; wrap: true; middle: true; text: eater.shown ? "勾选果实，每种服用一枚" : "请先选择服用果实的灵兽" }
                Button { name: "选择服丹弟子"; label: eater.shown ? "更换灵兽" : "选择灵兽"; quiet: true; x: parent.width - width - 24; y: 51 }
            }
            Item {
                width: parent.width
                height: 660

                ScrollView { anchors.fill: parent; Cells { id: fruits; name: "果实父物体"; spacing: 16 } }
                EmptyNote { visible: fruits.height === 0; text: "还没有果实，祈雨可使神树结果" }
            }
            Actions { Button { name: "服用果实按钮"; label: "服用"; width: 340 } }

            Prototype {
                Pressable {
                    name: "果实预制体"
                    tag: "UI面板"
                    shown: false
                    call: "选择果实方法"
                    width: 210
                    height: 272

                    Well { anchors.fill: parent }
                    Seal { name: "品质图"; x: 30; y: 18; details: false }
                    Badge { name: "果实数量"; x: 192 - width; y: 136 }
                    Label { name: "果实名字"; x: 8; y: 180; width: 194; centred: true; size: Theme.captionText }
                    Caption { name: "果实效果"; x: 8; y: 222; width: 194; centred: true; size: Theme.smallText; color: Theme.good }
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
            name: "选择弟子页面"
            title: "选择灵兽"
            closeName: "退出选择弟子页面"
            cardWidth: 980

            PagedList {
                source: 3007
                rows: 6
                emptyText: "还没有灵兽"
                row: ListRow {
                    height: 164

                    Seal { name: "品质头像"; x: 20; y: 17; size: 130 }
                    Label { name: "弟子名字"; x: 176; y: 28; width: 440; size: Theme.largeText }
                    Stat { name: "弟子等级"; label: "等级"; x: 176; y: 92 }
                    Caption { name: "T上阵情况"; x: 400; y: 96; color: Theme.good }
                    Button { name: "操作0"; label: "选择"; width: 180; x: parent.width - width - 24; y: 38 }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "服用果实结果"
            title: "服用成功"
            closeName: ""

            ScrollView { height: Math.min(lines.height, 900); Stack { id: lines; name: "服用结果父物体" } }
            Actions { Button { name: "确认服用结果"; label: "确定" } }

            Prototype { Label { name: "T服用结果"; shown: false; width: parent?.width ?? 0; centred: true; color: Theme.good } }
        }
    }
}
