import QtQuick
import Engine
import "../../kit"

Page {
    title: "秘诀兑换"

    component Manuals: PagedList { source: 2003; spacing: 24; emptyText: "没有可分解的秘诀" }

    Panel {
        name: "秘诀列表单选"
        width: parent.width
        height: single.height

        Manuals {
            id: single
            name: "单选兑换列表"
            row: ManualRow { priced: true; Button { name: "点击兑换按钮"; label: "分解"; x: 820; y: 58; width: 164 } }
        }
    }
    Later {
        width: parent.width

        Panel {
            name: "秘诀列表多选"
            shown: false
            width: parent.width
            height: batch.height

            Manuals {
                id: batch
                name: "兑换列表"
                row: ManualRow {
                    priced: true

                    CheckBox { name: "操作0"; x: 872; y: 58; width: Theme.touch; height: Theme.touch }
                    Panel {
                        name: "已选兑换"
                        x: 872; y: 58
                        width: Theme.touch; height: Theme.touch

                        CheckBox { name: "操作1"; source: "图集/选中/0"; anchors.fill: parent }
                    }
                }
            }
        }
    }
    footer: Actions {
        Button { name: "切换模式"; labelName: "T切换模式"; quiet: true; width: 280 }
        Button { name: "确认兑换按钮"; label: "分解所选"; width: 280 }
    }
    Later {
        Dialog {
            name: "确认兑换提示"
            title: "分解秘诀"
            closeName: ""

            Paragraph { text: "分解后秘诀将化为秘诀令，无法找回。"; centred: true }
            Paragraph { name: "T含有甲秘诀提示"; visible: text; centred: true; color: Theme.brightGold }
            Actions {
                Button { name: "BTN取消兑换"; label: "取消"; plain: true }
                Button { name: "BTN确定兑换"; label: "分解" }
            }
        }
    }
    Later {
        Dialog {
            name: "兑换结果"
            title: "分解所得"
            closeName: ""
            cardWidth: 720

            Actions { Picture { source: "pic/奖励/17"; size: 160 } }
            Paragraph { name: "兑换所得"; centred: true; size: Theme.largeText }
            Actions { Button { name: "确定兑换结果按钮"; label: "确定" } }
        }
    }
}
