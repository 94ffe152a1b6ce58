import QtQuick
import Engine
import "../../kit"

Group {
    stage: true
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Page {
        title: "主线"

        // The trail passes under this plate.
        Column {
            width: parent.width

            Plate {
                height: 176

                Actions {
                    height: parent.height
                    spacing: 170

                    Medallion { name: "通关奖励按钮"; label: "通关奖励"; icon: "laurels-trophy"; size: 104; face: Theme.cinnabar; RedDot { y: 0 } }
                    Medallion { name: "精英副本按钮"; label: "精英副本"; icon: "daemon-skull"; size: 104; face: Theme.violet }
                    FeatureButton { name: "开区冲关"; label: "开区冲关"; icon: "flying-flag"; size: 104; face: Theme.jade }
                }
            }
            ChapterMap { name: "副本地图"; height: 1260 }
        }
    }

    Later { StageBoard { name: "关卡选择板" } }

    Later {
        Dialog {
            name: "关卡详情面板"
            titleName: "T关卡名字"
            closeName: "关闭关卡详情"
            cardWidth: 840

            Stars { name: "关卡详情得星"; size: 76; x: (parent.width - width) / 2 }
            Heading { text: "通关可得"; size: Theme.text }
            Actions {
                spacing: 70

                Row { spacing: 10; Picture { source: "pic/奖励/23"; size: 56 } Stat { label: "经验"; name: "T经验获得"; y: 6 } }
                Row { spacing: 10; Picture { source: "pic/玄玉"; size: 56 } Stat { label: "碧玉"; name: "T银两获得"; y: 6 } }
            }
            Stack {
                name: "概率获得"

                Heading { text: "概率获得碎片"; size: Theme.text }
                Actions { Repeater { model: 4; Seal { name: "掉落"; tag: "" } } }
            }
            Caption { width: parent.width; centred: true; text: "三星通关后可十连闯,每闯一次消耗1点体力" }
            Actions { Button { name: "十连闯按钮"; label: "十连闯"; width: 320 } }
        }
    }

    Later {
        Dialog {
            name: "增加关卡挑战次数"
            title: "挑战次数已用完"
            closeName: "关闭增加关卡次数"
            cardWidth: 840

            Picture { source: "pic/道具图/254"; size: 150; x: (parent.width - width) / 2 }
            Paragraph { centred: true; text: "使用1枚行动令,本关今日可再挑战30次" }
            Actions { Stat { label: "剩余行动令"; name: "T剩余行动令"; spacing: 0 } }
            Actions { Button { name: "确认增加挑战次数"; label: "使用"; width: 320 } }
        }
    }

    Later {
        Dialog {
            name: "通关奖励面板"
            title: "通关奖励"
            closeName: "退出通关奖励"
            cardWidth: 1000

            Caption { width: parent.width; centred: true; text: "本服有人首次通关后,每位训练师都可领取一份奖励" }
            Item {
                width: parent.width
                height: 1080

                ScrollView { name: "区服首通列表"; height: parent.height; spacing: 14 }
                Panel { name: "暂无通关奖励"; anchors.fill: parent; EmptyNote { text: "暂无通关奖励" } }
                Prototype { FirstClearRow { name: "区服首通预制体"; shown: false } }
            }
        }
    }
}
