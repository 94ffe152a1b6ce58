import QtQuick
import Engine
import "../../kit"

// The butterfly valley: the verse, the day's casts and the familiarity, the catch on the table, the valley's shop and
// the page of disciples that may have their lives extended.
HubPage {
    id: page
    title: "蝶谷医圣"
    time: "dusk"
    header: Button { name: "信息按钮"; label: "说明"; quiet: true }

    component Verse: Label { width: parent.width; centred: true; size: Theme.largeText; color: Theme.paper; rimmed: true }
    component Fact: Row {
        property alias caption: caption.text
        property alias name: value.name
        spacing: 12
        Caption { id: caption; size: Theme.text; anchors.verticalCenter: parent.verticalCenter }
        Label { id: value; size: Theme.largeText; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter }
    }

    Item {
        width: parent.width
        height: 560

        Floating { x: 40; y: 60; Icon { size: 150; icon: "butterfly"; tint: Theme.violet } }
        Floating { x: parent.width - 190; y: 330; Icon { size: 130; icon: "butterfly"; tint: Theme.brightGold } }
        Row {
            anchors.centerIn: parent
            spacing: 90
            Column {
                width: 300
                spacing: 26
                Verse { name: "T古诗1" }
                Verse { name: "T古诗2" }
                Verse { name: "T古诗3" }
                Verse { name: "T古诗4" }
            }
            Column {
                width: 300
                spacing: 26
                Verse { name: "T古诗5" }
                Verse { name: "T古诗6" }
                Verse { name: "T古诗7" }
                Verse { name: "T古诗8" }
            }
        }
    }

    footer: Card {
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 60
            Fact { caption: "今日可捕"; name: "T今日可抛掷次数" }
            Fact { caption: "免费织网"; name: "T免费改运次数" }
            Fact { caption: "蝶谷积分"; name: "T善恶值" }
        }
        Row {
            width: parent.width
            spacing: 20
            Caption { text: "熟络度"; size: Theme.text; anchors.verticalCenter: parent.verticalCenter }
            Label { name: "T熟络度等级"; width: 130; color: Theme.brightGold; anchors.verticalCenter: parent.verticalCenter }
            Bar {
                name: "进度条"
                width: parent.width - 320
                height: 44
                anchors.verticalCenter: parent.verticalCenter
                Label { name: "T熟络度经验"; anchors.centerIn: parent; size: Theme.captionText; rimmed: true }
            }
        }
        Caption { width: parent.width; centred: true; text: "每日可捕蝶5次，捕到的天外蝶越多，收网所得越丰" }
        Actions {
            Button { name: "续命按钮"; label: "灵兽续命"; quiet: true; width: 240 }
            Button { name: "商店按钮"; label: "蝶谷商店"; quiet: true; width: 240 }
            Button { name: "抛掷按钮"; label: "撒网捕蝶"; width: 300 }
        }
    }

    Later {
        Dialog {
            name: "抛掷结果"; title: "本次捕获"; closeName: ""; cardWidth: 1000

            Heading { name: "T结果名字" }
            Cells {
                columns: 3
                spacing: 16
                Repeater {
                    model: 6
                    Well {
                        required property int index
                        width: 290
                        height: 200

                        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 14; size: 110; icon: "butterfly"; tint: Theme.paper }
                        Label { name: "T蝶" + parent.index; anchors.horizontalCenter: parent.horizontalCenter; y: 134; size: Theme.largeText }
                        Panel {
                            name: "天外蝶" + parent.index
                            shown: false
                            anchors.fill: parent
                            Shine {}
                            Badge { x: parent.width - width - 10; y: 10; color: Theme.violet; text: "天外" }
                        }
                    }
                }
            }
            Label { name: "T增加指点经验"; width: parent.width; centred: true; color: Theme.good }
            Label { name: "T增加善恶值"; width: parent.width; centred: true; color: Theme.brightGold }
            Panel {
                name: "元宝改运"
                shown: false
                width: parent.width
                height: 60
                Row {
                    anchors.centerIn: parent
                    spacing: 10
                    Caption { text: "织网一次需"; size: Theme.text }
                    Label { name: "T元宝改运所需"; color: Theme.brightGold }
                    Caption { text: "灵石"; size: Theme.text }
                }
            }
            Actions {
                Button { name: "查看改运规则"; label: "规则"; plain: true; width: 160 }
                Button { name: "改运按钮"; labelName: "T改运文字"; label: "粗麻布网"; quiet: true; width: 280 }
                Button { name: "确定结果按钮"; label: "收网"; width: 280 }
            }
        }
    }

    Later {
        Dialog {
            name: "商店页面"; title: "蝶谷商店"; closeName: "关闭商城"; cardWidth: 1000

            Label { name: "T善恶值2"; width: parent.width; centred: true; color: Theme.brightGold }
            PagedList {
                name: "商城列表"
                source: 4410
                rows: 4
                emptyText: "商店暂未上架"
                row: ListRow {
                    Label { name: "兑换物名字"; x: 28; y: 20; width: 640 }
                    Caption { name: "T简介"; x: 28; y: 70; width: 660; height: 80; wrap: true; size: Theme.smallText }
                    Label { name: "T兑换积分"; x: 28; y: 160; size: Theme.captionText; color: Theme.brightGold }
                    Caption { name: "T剩余兑换数量"; x: 400; y: 160 }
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
            name: "续命页面"; title: "灵兽续命"; closeName: "关闭续命页面"; cardWidth: 1064

            Caption { width: parent.width; centred: true; text: "70级以上的金色灵兽可在蝶谷医圣处续命" }
            PagedList {
                source: 3006
                rows: 4
                emptyText: "还没有可以续命的灵兽"
                row: ListRow {
                    Seal { name: "品质头像"; x: 28; y: 30; size: 160; details: false }
                    Label { name: "弟子名字"; x: 212; y: 48; size: Theme.largeText }
                    Stat { name: "弟子等级"; label: "等级"; x: 212; y: 122 }
                    Button { name: "操作0"; label: "续命"; x: 716; y: 66; width: 170 }
                }
            }
        }
    }

    Later {
        Dialog {
            name: "蝶谷医圣信息页面"; title: "蝶谷医圣"; closeName: "关闭蝶谷医圣信息"

            HelpText {
                text: "蝶谷深处住着一位医圣，以百蝶入药，能为年迈的灵兽续命。\n\n"
                    + "训练师每日可在谷中撒网捕蝶五次，每网捕得六只蝴蝶。收网后按天外蝶的数量获得灵兽指点经验，"
                    + "捕到三只以上天外蝶还能得到蝶谷积分，用于蝶谷商店兑换。"
            }
            Actions { Button { name: "查看蝶谷医圣规则"; label: "详细规则"; quiet: true; width: 260 } }
        }
    }
    Later {
        Dialog {
            name: "蝶谷医圣规则说明"; title: "捕蝶规则"; closeName: "关闭蝶谷医圣规则说明"

            HelpText {
                text: "一、每日可撒网五次，每次捕得六只蝴蝶：日耀蝶、皓月蝶、翡冷蝶、剑影蝶、烟雨蝶与天外蝶。\n\n"
                    + "二、收网所得的指点经验按天外蝶数量而定，0只至6只依次为10150、16256、27075、43526、56150、66695、77925，"
                    + "熟络度1至9级每级再加5%，10级起每级再加15%。\n\n"
                    + "三、捕到3、4、5、6只天外蝶，分别获得10、20、30、50蝶谷积分。\n\n"
                    + "四、每次织网增加5点熟络度经验，经验满后熟络度升级。"
            }
        }
    }
    Later {
        Dialog {
            name: "改运规则"; title: "织网规则"; closeName: "关闭改运规则"

            HelpText {
                text: "收网之前可以重新织网，六只蝴蝶全部重捕。\n\n"
                    + "每日前五次用粗麻布网，不收分文；此后改用乾坤织网，每次需5灵石，每织四次价格再涨5灵石。\n\n"
                    + "最后一只已是天外蝶时，无需再织网。"
            }
        }
    }
}
