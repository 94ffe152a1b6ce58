import QtQuick
import Engine
import "../../kit"

// The three manual slots of one art: fit a manual into an empty slot, take one out of a filled slot.
Page {
    title: "仙法秘诀"
    closeName: "BTN_返回"

    Card {
        Label { name: "TEXT_武功名字"; size: Theme.titleText; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40
            Row {
                spacing: 10
                Caption { text: "品质" }
                Label { name: "TEXT_武功品质" }
            }
            Row {
                spacing: 10
                Caption { text: "精研等级" }
                Label { name: "TEXT_武功精研等级"; color: Theme.brightGold }
            }
        }
    }
    Repeater {
        model: 3
        Pressable {
            name: "秘诀槽" + index
            width: parent ? parent.width : 0; height: 200
            Well {
                radius: Theme.radius
                anchors.fill: parent
                color: Theme.shade
                Caption { text: "秘诀栏" + (index + 1); x: 24; y: 16 }
                Label { name: "TEXT_当前状态" + index; anchors.centerIn: parent; color: Theme.paper }
                Group {
                    name: "IMG_装备显示" + index
                    anchors.fill: parent
                    Column {
                        x: 24; y: 64
                        spacing: 10
                        Row {
                            spacing: 20
                            Label { name: "TEXT_秘诀名字" + index; color: Theme.brightGold }
                            Caption { name: "TEXT_秘诀品质" + index }
                        }
                        Label { name: "TEXT_秘诀描述" + index; color: Theme.good }
                    }
                }
            }
        }
    }
    Card {
        Paragraph { text: "点击空的秘诀栏装备秘诀，点击已装备的秘诀栏回收秘诀。同类秘诀只能装备一本。" }
    }

    Later {
        Dialog {
            name: "IMG_武功秘诀页"
            title: "装备秘诀"
            closeName: "BTN_武功秘诀页obj"

            Label { name: "TEXT_武功名字1"; anchors.horizontalCenter: parent.horizontalCenter }
            Caption { width: parent.width; centred: true; text: "选一本秘诀装入此栏；其他仙法装着的，可在此回收" }
            Repeater {
                model: 6
                Pressable {
                    name: "秘诀装备" + index
                    width: parent ? parent.width : 0; height: 120
                    Well {
                        radius: Theme.radius
                        anchors.fill: parent
                        // Read by order: the action, the bonus, the name.
                        Label { name: "动作"; tag: ""; anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter } }
                        Caption { name: "加成"; tag: ""; x: 24; y: 66 }
                        Label { name: "名字"; tag: ""; x: 24; y: 14; color: Theme.brightGold }
                    }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "IMG_回收"
            title: "回收秘诀"
            closeName: "BTN_回收obj"

            Label { name: "TEXT_回收秘诀"; anchors.horizontalCenter: parent.horizontalCenter }
            Actions {
                Button { name: "BTN_取消回收"; label: "取消"; quiet: true }
                Button { name: "BTN_确定回收"; label: "确定回收" }
            }
        }
    }
}
