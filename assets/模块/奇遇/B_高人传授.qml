import QtQuick
import Engine
import "../../kit"

HubPage {
    title: "高人传授"

    Card { Paragraph { text: "云游高人登门拜访，答谢之后便会传授经验位上的灵兽。以仙酿相待，高人倾囊相授，经验翻倍。" } }
    PagedList {
        source: 7703
        rows: 4
        spacing: 14
        emptyText: "暂无高人来访，挑战关卡时或有高人慕名而来"
        row: ListRow {
            height: 236

            Seal { x: 24; y: 30; size: 176; details: false; source: "图集/抽卡品质框图/3"; figure: "pic/高人传授/高人" }
            Label { x: 226; y: 26; color: Theme.brightGold; size: Theme.largeText; text: "云游高人" }
            Label { name: "获得经验值"; x: 226; y: 86; width: 520 }
            Label { name: "T女儿红数量"; x: 226; y: 140; width: 300; size: Theme.captionText; color: Theme.muted }
            Button { name: "操作0"; label: "答谢"; quiet: true; x: 780; y: 22; width: 200 }
            Button { name: "操作1"; label: "仙酿答谢"; x: 780; y: 124; width: 200 }
        }
    }

    Later {
        Dialog {
            name: "传授结果"
            title: "高人传授"
            closeName: ""

            Caption { width: parent.width; align: Text.AlignHCenter; text: "高人倾心传授，上阵灵兽修为精进" }
            Cells {
                name: "弟子经验Transform"
                columns: 3
                spacing: 24

                Repeater {
                    model: 6
                    Group {
                        name: "格" + index
                        width: 250
                        height: 310

                        Seal { name: "品质图"; tag: ""; details: false; size: 150; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { name: "name"; tag: ""; y: 160; width: 250; centred: true; color: Theme.brightGold }
                        Label { name: "exp"; tag: ""; y: 206; width: 250; centred: true; size: Theme.captionText; color: Theme.good }
                        Group {
                            name: "levelup"
                            y: 252
                            width: 250
                            height: 50

                            Row {
                                anchors.centerIn: parent
                                spacing: 6
                                Label { name: "level"; tag: ""; size: Theme.captionText; color: Theme.muted }
                                Label { size: Theme.captionText; color: Theme.muted; text: "→" }
                                Label { name: "level_new"; tag: ""; size: Theme.captionText; color: Theme.brightGold }
                            }
                        }
                    }
                }
            }
            Actions { Button { name: "关闭传授结果"; label: "确定"; width: 300 } }
        }
    }
}
