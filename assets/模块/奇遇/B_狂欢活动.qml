import QtQuick
import Engine
import "../../kit"

// The carnival: the time left, its four panels (the activity rewards and three exchanges) and the screens of the
// sponsorship events and the login rewards.
HubPage {
    id: page
    title: "三界狂欢"
    time: "night"

    component Stock: Label { size: Theme.largeText; color: Theme.brightGold }

    Item {
        width: parent.width
        height: 420

        Floating { anchors.centerIn: parent; Icon { size: 300; icon: "firework-rocket"; tint: Theme.brightGold } }
        Label { name: "T活动结束倒计时"; anchors.horizontalCenter: parent.horizontalCenter; y: 370; size: Theme.largeText; color: Theme.brightGold; rimmed: true }
    }
    Card {
        Heading { text: "狂欢兑换" }
        Actions {
            Medallion { name: "活跃有礼按钮"; icon: "laurels-trophy"; label: "活跃有礼"; face: Theme.jade }
            Medallion { name: "福利兑换按钮"; icon: "wrapped-sweet"; label: "福利兑换"; face: Theme.jade }
            Medallion { name: "豪华兑换按钮"; icon: "crown-coin"; label: "豪华兑换"; face: Theme.violet }
            Medallion { name: "集字兑换按钮"; icon: "scroll-unfurled"; label: "集字兑换"; face: Theme.azure }
        }
    }
    Card {
        Heading { text: "狂欢福利" }
        Actions {
            Medallion { name: "单笔赞助按钮"; icon: "cut-diamond"; label: "单笔赞助"; face: Theme.cinnabar }
            Medallion { name: "累计赞助按钮"; icon: "gems"; label: "累计赞助"; face: Theme.cinnabar }
            Medallion { name: "全民福利按钮"; icon: "present"; label: "全民福利"; face: Theme.jade }
        }
    }
    footer: Card {
        Paragraph {
            align: Text.AlignHCenter
            text: "完成活跃任务、参与赞助可得九天金印、九天印\n与“九天剑魔”四字，在狂欢兑换中换取珍稀道具。"
        }
    }

    Later {
        Dialog {
            name: "活跃有礼面板"; components: "狂欢活跃有礼C"; title: "活跃有礼"; closeName: "关闭活跃有礼"; cardWidth: 1040

            PagedList {
                source: 4417
                rows: 4
                emptyText: "本期暂无活跃任务"
                row: ListRow {
                    Label { name: "T任务名字"; x: 28; y: 18; width: 460; color: Theme.brightGold }
                    Caption { name: "T任务进度"; x: 500; y: 22; width: 170; align: Text.AlignRight }
                    Label { name: "T奖励内容"; x: 28; y: 80; width: 660; height: 100; wrap: true; size: Theme.captionText }
                    Panel {
                        name: "领取按钮开关"
                        x: 716; y: 50
                        Button { name: "操作0"; labelName: "T领取文字"; label: "领取"; width: 170 }
                    }
                    Panel {
                        name: "不领取按钮开关"
                        x: 716; y: 50
                        Button { name: "操作1"; label: "未完成"; plain: true; width: 170 }
                    }
                }
            }
        }
    }
    Later {
        CarnivalShop {
            kind: "福利"; source: 4415
            Stock { name: "T福利库存金令" }
            Stock { name: "T福利库存令" }
        }
    }
    Later {
        CarnivalShop {
            kind: "豪华"; source: 4414
            Stock { name: "T豪华库存金令" }
            Stock { name: "T豪华库存令" }
        }
    }
    Later {
        CarnivalShop {
            kind: "集字"; source: 4416
            Stock { name: "T库存集字0" }
            Stock { name: "T库存集字1" }
            Stock { name: "T库存集字2" }
            Stock { name: "T库存集字3" }
        }
    }
}
