import QtQuick
import Engine
import "../../kit"

// The brackets of the contest's second evening: the sixteen of each track with the rounds they won, and the four
// track winners with the two finalists. Pressing an alliance shows its members.
Dialog {
    title: "对阵表"
    closeName: "退出查看对阵按钮"
    cardWidth: 1020

    Panel {
        name: "16强对阵表"
        width: parent.width
        height: sixteen.height

        Column {
            id: sixteen
            width: parent.width
            spacing: 18

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                RoadTab { name: "查看东对阵"; label: "东路" }
                RoadTab { name: "查看西对阵"; label: "西路" }
                RoadTab { name: "查看南对阵"; label: "南路" }
                RoadTab { name: "查看北对阵"; label: "北路" }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                Label { name: "T路第一"; size: Theme.largeText; color: Theme.brightGold }
                Label { name: "T第一联盟"; width: 560; size: Theme.largeText }
            }
            Grid {
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 2
                columnSpacing: 12
                rowSpacing: 12

                Repeater {
                    model: 16

                    Entry {
                        required property int index

                        name: "对阵表" + index
                        call: "查看16强联盟详情"
                        argument: index

                        titleName: "T对阵表" + index
                        Mark { name: "对阵" + index + "第一轮晋级"; text: "8强"; face: Theme.jade }
                        Mark { name: "对阵" + index + "第二轮晋级"; text: "4强"; face: Theme.jade }
                        Mark { name: "对阵" + index + "第三轮晋级"; text: "路决赛"; face: Theme.jade }
                        Mark { name: "对阵" + index + "淘汰"; text: "淘汰"; face: Theme.stone }
                    }
                }
            }
        }
    }

    Panel {
        name: "4强对阵表"
        shown: false
        width: parent.width
        height: four.height

        Column {
            id: four
            width: parent.width
            spacing: 20

            Heading { width: parent.width; text: "四路冠军 · 争夺决赛" }
            Repeater {
                model: 4

                Entry {
                    required property int index

                    x: parent ? (parent.width - width) / 2 : 0
                    name: "四强对阵表" + index
                    width: 760
                    call: "查看4强联盟详情"
                    argument: index

                    titleName: "T四强对阵表" + index
                    titleX: 100
                    titleWidth: 420
                    titleSize: Theme.largeText
                    Mark { name: "四强对阵" + index + "晋级"; text: "晋级决赛"; face: Theme.jade }
                    Mark { name: "四强对阵" + index + "淘汰"; text: "淘汰"; face: Theme.stone }
                }
            }
        }
    }
}
