import QtQuick
import Engine
import "../../kit"

Page {
    header: [
        Tab { name: "练气tab"; label: "练气"; width: 212 },
        Tab { name: "已有真气tab"; label: "真气"; width: 212 },
        Tab { name: "进阶真气tab"; label: "进阶"; width: 212 },
        Tab { name: "真气碎片tab"; label: "碎片"; width: 212 }
    ]

    component Sheet: Panel { width: parent.width; height: 1410 }

    Sheet {
        name: "练气面板"

        Practice {}
        Later { width: parent.width; SecretRoom {} }
    }
    Later {
        width: parent.width

        Sheet {
            name: "已有真气面板"
            shown: false

            PagedList {
                name: "真气列表"
                source: 7002
                emptyText: "没有符合条件的真气"
                row: QiRow {
                    Button { name: "升级真气"; label: "升级"; x: 808; y: 18; width: 176 }
                    Button { name: "锁定真气"; labelName: "T锁定文字"; quiet: true; x: 808; y: 116; width: 176 }
                }
            }
            Actions {
                anchors.bottom: parent.bottom

                Button { name: "筛选按钮"; label: "筛选"; quiet: true; width: 320 }
                Button { name: "真气分解"; tag: "UI二级功能按钮"; label: "真气分解"; quiet: true; width: 320 }
            }
        }
    }
    Later {
        width: parent.width

        Sheet {
            name: "进阶真气面板"
            shown: false

            PagedList {
                name: "进阶真气列表"
                source: 7003
                emptyText: "还没有可进阶的真气"
                row: QiRow { Button { name: "进阶真气"; label: "进阶"; x: 808; y: 67; width: 176 } }
            }
            Actions { y: 1340; Badge { size: Theme.captionText; edged: false; text: "部分金色双属性真气可以进阶，最高三阶" } }
        }
    }
    Later {
        width: parent.width

        Sheet {
            name: "真气碎片面板"
            shown: false

            PagedList {
                name: "真气碎片列表"
                source: 7005
                emptyText: "还没有碎片，去密室练气吧"
                row: ListRow {
                    height: 222

                    Picture { x: 24; y: 36; size: 150; source: "pic/奖励/24" }
                    Label { name: "真气name"; x: 198; y: 22; width: 580; size: Theme.largeText }
                    Row {
                        x: 198; y: 92
                        spacing: 8

                        Stat { name: "数量"; label: "碎片"; color: Theme.brightGold }
                        Label { text: "/" }
                        Label { name: "所需数量" }
                    }
                    Panel { id: lacking; name: "合成不足开关"; x: 198; y: 156; Caption { name: "T合成还差" } }
                    Panel { name: "是否满足合成条件"; x: 198; y: 156; Caption { text: "可以合成"; color: Theme.good } }
                    Button { name: "合成真气"; label: "合成"; plain: lacking.shown; x: 808; y: 67; width: 176 }
                }
            }
            Actions { anchors.bottom: parent.bottom; Button { name: "碎片交换按钮"; label: "碎片坊"; quiet: true; width: 320 } }
        }
    }

    Later { QiFilter {} }
    Later {
        Dialog {
            name: "真气分解提示"
            title: "真气过多"
            closeName: ""

            Paragraph { centred: true; text: "真气已积攒了许多，\n不妨将用不上的分解为气海。" }
            Actions { Button { name: "确认真气分解提示"; label: "知道了" } }
        }
    }
    Later {
        Dialog {
            name: "练气结果面板"
            title: "练气有成"
            closeName: ""
            cardWidth: 760

            Actions {
                Picture { size: 150; source: "pic/奖励/10" }
                Picture { size: 150; source: "pic/奖励/25" }
            }
            Paragraph { name: "T练气结果"; centred: true; size: Theme.largeText }
            Actions { Button { name: "确认结果按钮"; label: "确定" } }
        }
    }
}
