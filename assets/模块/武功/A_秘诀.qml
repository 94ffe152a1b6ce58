import QtQuick
import Engine
import "../../kit"

Page {
    title: "秘诀"

    component Grade: Button {
        id: grade
        property string word
        property alias countName: count.name
        name: "查看" + word
        width: 325

        Row {
            anchors.centerIn: parent
            spacing: 6

            Label { text: grade.word }
            Label { id: count }
        }
    }

    header: Button { name: "查看秘诀说明按钮"; label: "说明"; plain: true; width: 160 }
    Row {
        spacing: 16

        Grade { word: "甲"; countName: "T甲秘诀数量"; source: "图集/甲选中/0" }
        Grade { word: "乙"; countName: "T乙秘诀数量"; source: "图集/乙选中/1" }
        Grade { word: "丙"; countName: "T丙秘诀数量"; source: "图集/丙选中/1" }
    }
    PagedList {
        source: 2004
        spacing: 28
        emptyText: "还没有这类秘诀"
        row: ManualRow { Button { name: "操作0"; label: "查看"; quiet: true; x: 820; y: 58; width: 164 } }
    }
    Later {
        Dialog {
            name: "操作面板"
            title: "秘诀详情"

            Row {
                spacing: 32

                Seal { name: "品质头像"; size: 170; details: false }
                Column {
                    y: 24
                    spacing: 24

                    Label { name: "秘诀名字"; width: 620; size: Theme.titleText }
                    Row {
                        Label { name: "T装备于"; size: Theme.captionText; color: Theme.brightGold }
                        Caption { name: "T拥有仙法" }
                    }
                }
            }
            Stat { name: "T秘诀加成"; label: "秘诀效果"; color: Theme.good }
            Stat { name: "T秘诀令价格"; label: "分解可得秘诀令" }
            Actions { Button { name: "秘诀兑换"; tag: "UI大功能按钮"; label: "前往分解" } }
        }
    }
    Later {
        Dialog {
            name: "秘诀说明详情"
            title: "秘诀说明"
            closeName: "关闭秘诀说明详情按钮"

            HelpText {
                text: "一、每本秘诀只对应一门仙法，装备在该仙法上才会生效。\n\n"
                    + "二、一门仙法最多装备三本秘诀，同类秘诀不能重复装备。\n\n"
                    + "三、秘诀分甲、乙、丙三品，甲品加成最高。\n\n"
                    + "四、用不上的秘诀可在“秘诀兑换”中分解为秘诀令：甲品600，乙品300，丙品50。装备中的秘诀不能分解。"
            }
        }
    }
}
