import QtQuick
import Engine
import "../../kit"

// The princess shop: the points in hand and the time left, with a door to the points shop and one to the rebates.
HubPage {
    id: page
    title: "九九圣女积分商店"

    Item {
        width: parent.width
        height: page.bodyHeight

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 460; source: "pic/公主商店/圣女" }
        Label { name: "T活动结束倒计时"; anchors.horizontalCenter: parent.horizontalCenter; y: 520; size: Theme.largeText; color: Theme.brightGold; rimmed: true }
    }
    footer: Card {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12

            Caption { text: "剩余圣女积分"; size: Theme.text }
            Label { name: "T剩余公主积分"; size: Theme.largeText; color: Theme.brightGold }
        }
        Paragraph {
            align: Text.AlignHCenter
            text: "活动期间每赞助1紫灵石得1点圣女积分，\n可在圣女积分商城兑换珍稀道具。"
        }
        Actions {
            Button { name: "查看充值商店规则"; label: "规则"; plain: true; width: 180 }
            Button { name: "积分返利按钮"; label: "积分福利"; quiet: true }
            Button { name: "进入商店按钮"; label: "积分商城" }
        }
    }

    Later {
        Dialog {
            name: "积分商城面板"; title: "圣女积分商城"; closeName: "关闭积分商城"; cardWidth: 1000

            Label { name: "T商店积分"; width: parent.width; centred: true; color: Theme.brightGold }
            PagedList {
                name: "商城列表"
                source: 4408
                rows: 4
                emptyText: "商城暂未上架"
                row: ListRow {
                    Label { name: "兑换物名字"; x: 28; y: 20; width: 640 }
                    Caption { name: "T简介"; x: 28; y: 70; width: 660; height: 80; wrap: true; size: Theme.smallText }
                    Label { name: "T兑换积分"; x: 28; y: 160; size: Theme.captionText; color: Theme.brightGold }
                    Label { name: "T公主道具"; x: 290; y: 160; size: Theme.captionText; color: Theme.brightGold }
                    Caption { name: "T剩余兑换数量"; x: 520; y: 160 }
                    Button { name: "操作1"; label: "兑换"; x: 716; y: 66; width: 170 }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "兑换面板"; title: "兑换数量"; closeName: ""; cardWidth: 800

            Label { name: "T所选商品"; width: parent.width; centred: true }
            Stepper { prefix: "兑换" }
            Actions {
                Button { name: "取消兑换按钮"; label: "取消"; plain: true }
                Button { name: "确定兑换按钮"; label: "兑换" }
            }
        }
    }
    Later {
        Dialog {
            name: "积分福利面板"; title: "积分福利"; closeName: "关闭积分福利"; cardWidth: 1000

            Actions {
                Tab { name: "赞助返利tab"; label: "赞助返利"; width: 260 }
                Tab { name: "积分福利tab"; label: "花瓣换积分"; width: 260 }
            }
            Panel {
                name: "返利面板"
                width: parent.width
                height: rebates.height

                PagedList {
                    id: rebates
                    name: "返利列表"
                    width: parent.width
                    source: 4409
                    rows: 4
                    emptyText: "返利档位尚未公布"
                    row: ListRow {
                        Label { name: "T赞助金额"; x: 28; y: 20; width: 640; color: Theme.brightGold }
                        Caption { name: "T奖励内容"; x: 28; y: 72; width: 660; height: 80; wrap: true; size: Theme.smallText }
                        Caption { name: "T积分"; x: 28; y: 160 }
                        Button { name: "操作0"; labelName: "T领取文字"; label: "领取"; x: 716; y: 66; width: 170 }
                    }
                }
            }
            Panel {
                name: "福利面板"
                shown: false
                width: parent.width
                height: welfare.height

                Column {
                    id: welfare
                    width: parent.width
                    spacing: 24

                    Paragraph {
                        width: parent.width
                        align: Text.AlignHCenter
                        text: "每5片百合花瓣可兑换400圣女积分，\n活动期间最多兑换35次。"
                    }
                    Label { name: "T还可兑换积分次数"; width: parent.width; centred: true; color: Theme.brightGold }
                    Actions { Button { name: "兑换公主积分"; label: "兑换积分" } }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "充值商店规则说明"; title: "活动规则"; closeName: "关闭充值商店详情按钮"

            Paragraph {
                width: parent.width
                text: "一、活动期间每赞助1紫灵石得1点圣女积分，积分可在圣女积分商城兑换道具，部分商品还需百合花瓣。\n\n二、活动期间累计赞助达到各档金额，可在积分福利中领取对应档位奖励，每档限领一次。\n\n三、每5片百合花瓣可兑换400圣女积分，活动期间最多兑换35次。"
            }
        }
    }
}
