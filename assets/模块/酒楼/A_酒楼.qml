import QtQuick
import Engine
import "../../kit"

Page {
    time: "dusk"
    header: [
        Tab { name: "分页0"; label: "常驻捕捉"; width: 280 },
        Tab { name: "分页1"; label: "灵兽秘境"; width: 280 },
        Tab { name: "分页2"; label: "玄兵秘境"; width: 280 }
    ]

    component Rule: Label { width: parent.width; centred: true }
    component Guest: Picture {
        property string beast
        source: "图集/抽卡品质框图/0/round"
        Picture { anchors.centerIn: parent; size: parent.size * 0.7; source: "pic/怪物/怪物_抠图/金色怪/" + parent.beast }
    }
    component Feature: Item {
        property alias sealName: seal.name
        property alias textName: words.name
        anchors.fill: parent

        Floating { x: 340 - width / 2; y: 370 - height / 2; Seal { id: seal; size: 300 } }
        Well {
            x: 640; y: 200; width: 330; height: 340
            Label { id: words; anchors.centerIn: parent; width: parent.width - 24; wrap: true; centred: true; size: Theme.largeText }
        }
    }

    Pool {
        name: "常驻面板"
        prefix: "常驻"
        banner: "capture/standing"
        motto: "澜墟万灵 · 有缘者得"
        token: 60
        stockName: "T抽卡令"
        preview: "查看灵兽预览方法"
        rules: [Rule { name: "常驻规则0" }, Rule { name: "常驻规则1" }, Rule { name: "常驻规则2" }, Rule { name: "常驻规则3" }]
        tenCost: [
            Panel { name: "折扣十连"; anchors.fill: parent; Cost { token: 60; text: "x8"; Badge { x: parent.width - 50; y: 8; text: "八折"; color: Theme.cinnabar } } },
            Panel { name: "正常十连"; anchors.fill: parent; Cost { token: 60; text: "x10" } }
        ]

        Floating { x: 70; y: 400; Guest { beast: "九尾狐"; size: 190 } }
        Floating { x: parent.width - width - 70; y: 400; Guest { beast: "朱雀"; size: 190 } }
        Floating { x: (parent.width - width) / 2; y: 370 - height / 2; Guest { beast: "青龙"; size: 300 } }
        Row {
            x: 28; y: 34; spacing: 12
            Caption { text: "累计捕捉"; color: Theme.paper }
            Caption { name: "T自选进度"; color: Theme.brightGold }
        }
    }
    Later {
        Reveal {}
    }
    Later {
        Dialog {
            name: "抽卡令不足面板"
            title: "购买"
            closeName: ""

            Actions { Seal { name: "所缺抽卡令"; details: false } }
            Paragraph { name: "T抽卡令不足提示"; centred: true }
            Actions {
                Button { name: "取消购买抽卡令"; label: "取消"; plain: true }
                Button { name: "确定购买抽卡令"; label: "购买" }
            }
        }
    }
    Later {
        width: parent.width
        Pool {
            name: "灵兽活动面板"
            shown: false
            prefix: "灵兽"
            banner: "capture/beast"
            motto: "秘境开启 · 神兽现世"
            centre: 340
            stockName: "T抽卡金令_灵兽"
            preview: "查看活动灵兽预览方法"
            rules: [Rule { name: "灵兽规则1" }, Rule { name: "灵兽规则2" }]
            tenCost: Cost { text: "x10" }

            Feature { sealName: "活动金卡"; textName: "T灵兽说明" }
        }
    }
    Later {
        width: parent.width
        Pool {
            name: "玄兵活动面板"
            shown: false
            prefix: "玄兵"
            verb: "探索"
            banner: "capture/weapon"
            motto: "地火淬炼 · 玄兵出鞘"
            centre: 340
            stockName: "T抽卡金令_玄兵"
            rules: [Rule { name: "玄兵规则1" }, Rule { name: "玄兵规则2" }]
            tenCost: Cost { text: "x10" }

            Feature { sealName: "玄兵金卡"; textName: "T玄兵说明" }
        }
    }

    Later {
        Preview {}
    }
}
