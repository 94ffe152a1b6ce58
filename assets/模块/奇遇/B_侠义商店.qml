import QtQuick
import Engine
import "../../kit"

// The star shops: goods of the month for 灵鳞 and for 灵羽, the scales and feathers that captured beasts shed.
Page {
    id: page
    title: "岚誉商店"

    Actions {
        id: tabs
        Tab { name: "星辉商店tab"; label: "灵鳞商店"; width: 300 }
        Tab { name: "星尘商店tab"; label: "灵羽商店"; width: 300 }
    }
    Group {
        width: parent.width
        height: page.bodyHeight - y

        Plate {
            id: purse
            width: parent.width
            height: 130
            Row {
                anchors.centerIn: parent
                spacing: 80  // room for the currency's picture, which stands left of its count
                Label { name: "T商店名"; size: Theme.largeText; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter }
                Label { name: "T库存灵鳞"; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter
                    Picture { size: 56; source: "pic/道具图/248"; x: -60; anchors.verticalCenter: parent.verticalCenter } }
                Label { name: "T库存灵羽"; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter
                    Picture { size: 56; source: "pic/道具图/247"; x: -60; anchors.verticalCenter: parent.verticalCenter } }
            }
            Button { name: "查看侠义商店规则"; label: "?"; plain: true; width: Theme.touch; x: parent.width - width - 20; y: 21 }
        }
        PagedList {
            name: "商城列表"
            y: purse.height + Theme.gap
            width: parent.width
            source: 4421
            rows: 5
            emptyText: "本月商品尚未上架"
            row: ListRow {
                height: 190
                Seal { name: "品质头像"; x: 24; y: 20; size: 150 }
                Label { name: "兑换物名字"; x: 200; y: 24; width: 420 }
                Row { x: 200; y: 84; spacing: 10; Caption { text: "数量" } Label { name: "兑换物数量"; size: Theme.captionText } }
                Caption { name: "T剩余兑换数量"; x: 200; y: 136; width: 420; size: Theme.smallText }
                Row {
                    x: 660; y: 24; spacing: 6
                    Panel { name: "灵鳞obj"; width: 52; height: 52; Picture { size: 52; source: "pic/道具图/248" } }
                    Panel { name: "灵羽obj"; width: 52; height: 52; Picture { size: 52; source: "pic/道具图/247" } }
                    Label { name: "T兑换积分"; height: 52; color: Theme.brightGold }
                }
                Button { name: "操作0"; label: "兑换"; x: 700; y: 100; width: 220 }
            }
        }
    }

    Later {
        Dialog {
            name: "兑换面板"; title: "兑换数量"; closeName: ""; cardWidth: 800
            Stepper { prefix: "兑换" }
            Actions {
                Button { name: "取消兑换按钮"; label: "取消"; plain: true }
                Button { name: "确定兑换按钮"; label: "兑换" }
            }
        }
    }
    Later {
        Dialog {
            name: "侠义商店规则说明"; title: "商店规则"; closeName: "关闭侠义商店详情按钮"
            HelpText {
                text: "灵鳞商店以灵鳞兑换商品，灵羽商店以灵羽兑换商品；灵鳞与灵羽均可在捕捉灵兽时获得。\n\n"
                + "标有本月剩余数量的商品每月限量兑换，次月初重新上架。\n\n"
                + "兑换时可选择数量，所需灵鳞或灵羽按单价乘以数量计算。"
            }
        }
    }
}
