import QtQuick
import Engine
import "../../kit"

Page {
    title: "赞助"
    time: "dusk"

    component Cumulative: RewardTab {
        id: tab
        property int amount

        name: "累赞" + amount + "奖励"
        shown: false
        condition: "累计发电满" + amount + "元可领"

        Button { name: "领取累赞" + tab.amount + "奖励"; label: tab.claimed ? "已领取" : "领取"; plain: tab.claimed }
    }

    Plate {
        name: "vip特权"
        height: 124

        Icon { x: Theme.padding; anchors.verticalCenter: parent.verticalCenter; icon: "crown"; tint: Theme.brightGold }
        Label { name: "Tvip升级"; x: 110; width: 620; height: parent.height }
        Button { name: "查看VIP特权按钮"; label: "VIP特权"; quiet: true; anchors { right: parent.right; margins: 26; verticalCenter: parent.verticalCenter } }
    }
    Card {
        Actions {
            spacing: 16
            Tab { name: "首赞tab"; label: "首赞"; width: 226 }
            Tab { name: "累赞30tab"; label: "累赞30"; width: 226 }
            Tab { name: "累赞98tab"; label: "累赞98"; width: 226 }
            Tab { name: "累赞198tab"; label: "累赞198"; width: 226 }
        }
        RewardTab {
            name: "首充奖励"
            condition: "发电任意金额即可领取"
            preview: "查看乌鞘剑详情"

            Panel { name: "赞助奖励面板"; anchors.fill: parent; Button { name: "领取首充奖励"; label: "领取" } }
        }
        Later { width: parent.width; Cumulative { amount: 30; preview: "查看玄武戒详情" } }
        Later { width: parent.width; Cumulative { amount: 98; preview: "查看神雕面具详情" } }
        Later { width: parent.width; Cumulative { amount: 198 } }
    }
    Cells {
        columns: 3
        Tier { place: 0; amount: 6; icon: "cut-diamond" }
        Tier { place: 1; amount: 30; icon: "gems" }
        Tier { place: 2; amount: 98; icon: "crystal-cluster" }
        Tier { place: 3; amount: 198; icon: "swap-bag" }
        Tier { place: 4; amount: 328; icon: "locked-chest" }
        Tier { place: 5; amount: 648; icon: "open-treasure-chest" }
    }
    Tier { name: "898"; place: 6; amount: 898; icon: "gold-mine"; width: parent.width; height: 128 }

    Later {
        Dialog {
            name: "特权页面"
            title: "VIP特权"
            closeName: "关闭特权页面"

            ScrollView {
                name: "特权父物体"
                height: 1060

                Prototype {
                    Panel {
                        name: "特权预制体"
                        shown: false
                        width: 832
                        height: privileges.height + 40

                        Well { anchors.fill: parent }
                        Label { name: "VIP等级"; width: 240; height: parent.height; centred: true; size: Theme.titleText; color: Theme.brightGold }
                        Paragraph { id: privileges; name: "特权文字"; x: 260; y: 20; width: 550; size: Theme.captionText }
                    }
                }
            }
            Heading { text: "礼包预览" }
            ScrollView {
                horizontal: true
                height: Theme.touch

                Repeater {
                    model: 19
                    Button { name: "礼包" + (index + 2); label: "VIP" + (index + 2); quiet: true; width: 170; call: "预览礼包"; argument: index + 2 }
                }
            }
        }
    }
    Later {
        Dialog {
            name: "礼包预览页面"
            titleName: "T礼包名字"
            closeName: "关闭礼包预览按钮"

            Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 160; icon: "present"; tint: Theme.brightGold }
            Paragraph { name: "T礼包内容"; align: Text.AlignHCenter }
        }
    }
    Later {
        Dialog {
            name: "装备详情"
            titleName: "装备名字"
            closeName: "关闭装备详情页面"

            Seal { name: "装备图"; details: false; size: 200; anchors.horizontalCenter: parent.horizontalCenter }
            Actions {
                Picture { name: "装备详情品质白字图"; size: 64 }
                Picture { name: "攻防血内白字图"; size: 64 }
                Label { name: "装备详情主数值"; height: 64; size: Theme.largeText }
            }
            Paragraph { name: "描述"; align: Text.AlignHCenter }
            Paragraph { name: "额外描述"; size: Theme.captionText; align: Text.AlignHCenter; color: Theme.brightGold }
        }
    }
}
