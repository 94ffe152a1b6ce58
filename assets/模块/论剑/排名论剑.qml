import QtQuick
import Engine
import "../../kit"

Page {
    id: page
    title: "论剑"
    time: "dusk"

    Actions {
        id: tabs
        Tab { name: "论剑tab"; label: "论剑"; width: 320 }
        Tab { name: "商店tab"; label: "炼丹炉"; width: 320 }
    }
    Stack {
        name: "论剑页面"
        Plate {
            name: "已拥有排名显示页面"; height: 250
            Row {
                x: Theme.padding; y: 22; spacing: 24
                Label { name: "T门派名字"; size: Theme.largeText; color: Theme.brightGold }
                Stat { y: 6; label: "等级"; name: "T等级" }
            }
            Grid {
                x: Theme.padding; y: 88; columns: 2; rowSpacing: 12
                Label { name: "T当前排名"; width: 330 }
                Label { name: "T元气" }
                Label { name: "T当前积分"; width: 330 }
                Label { name: "T保持排名积分" }
            }
            Stat { x: Theme.padding; y: 194; label: "积分发放"; name: "T积分发放倒计时"; size: Theme.captionText }
            Button {
                name: "刷新排名按钮"; labelName: "T刷新文字"; quiet: true; x: 800; y: 28; width: 180
                Panel { name: "刷新遮罩"; anchors.fill: parent; Well { anchors.fill: parent } }
            }
        }
        Card {
            name: "定级赛显示页面"
            Heading { text: "定级赛" }
            Actions { Label { name: "T门派名字_定级赛" } Stat { label: "等级"; name: "T等级_定级赛" } }
            Caption { width: parent.width; centred: true; text: "依次战胜五位守关人，即可获得排名" }
        }
        ScrollView { name: "论剑父物体"; height: page.bodyHeight - tabs.height - Theme.gap - y; spacing: 12 }
    }
    Later {
        width: parent.width
        Card {
            name: "商店页面"; spacing: 36
            width: parent.width
            shown: false
            Heading { name: "T炼丹炉等级" }
            Actions { Icon { icon: "cauldron"; size: 460; tint: Theme.gold } }
            Slider { name: "S炼丹炉经验条"; height: 48; Label { name: "T炼丹炉经验"; anchors.centerIn: parent } }
            Caption { name: "T距离额外奖励经验"; width: parent.width; centred: true }
            Label { name: "T商店积分"; width: parent.width; centred: true; size: Theme.largeText }
            Paragraph { centred: true; color: Theme.muted; text: "以论剑积分为薪，开炉炼丹。每次炼丹都会增加丹炉经验。" }
            Actions {
                Button { name: "查看炼丹炉奖励按钮"; label: "升级奖励"; quiet: true }
                Button { name: "炼丹按钮"; label: "炼丹"; call: "商品兑换方法"; argument: 0 }
            }
        }
    }

    Prototype {
        ArenaRow {
            name: "论剑Prefab"
            Button { name: "挑战按钮"; label: "挑战"; x: 796; y: 100; width: 188 }
            Button { name: "阵容按钮"; label: "阵容"; quiet: true; shown: false; x: 796; y: 100; width: 188 }
        }
    }
    Prototype { ArenaRow { name: "论剑_自己Prefab"; Badge { x: 836; y: 120; text: "我方"; size: Theme.largeText; textColor: Theme.brightGold } } }

    Later {
        Dialog {
            name: "论剑挑战操作面板"; title: "切磋"; closeName: "关闭论剑挑战操作面板"
            Paragraph { centred: true; text: "挑战名次在你之后的对手，每战消耗1点元气。" }
            Actions { Button { name: "战一次按钮"; label: "战一次" } Button { name: "战十次按钮"; label: "战十次" } }
            Actions { Button { name: "一键论剑按钮"; label: "一键论剑"; quiet: true } Button { name: "一键论剑说明按钮"; label: "说明"; plain: true } }
        }
    }
    Later {
        Dialog {
            name: "一键论剑说明详情"; title: "一键论剑"; closeName: "关闭一键论剑说明详情按钮"
            HelpText { text: "观看一段广告，即可与选中的对手切磋，跳过战斗直接结算，并获得岚誉点。\n\n持有月卡或终身卡时无需观看广告。" }
        }
    }
    Later {
        Dialog {
            name: "其他门派操作面板"; titleName: "查看门派名字"; cardWidth: 700
            Actions { Button { name: "查看阵容按钮"; label: "查看阵容"; quiet: true } }
        }
    }
    Later {
        Dialog {
            name: "炼丹炉升级奖励页面"; title: "升级奖励"; closeName: "关闭炼丹炉升级奖励页面"
            Slider { name: "S炼丹炉升级经验条"; height: 48; Label { name: "T炼丹炉升级经验"; anchors.centerIn: parent } }
            Paragraph { centred: true; text: "经验积满，丹炉升级，额外获得培养丹。" }
            Paragraph { name: "T炼丹炉舍利子"; centred: true; color: Theme.brightGold; text: "丹炉已成气候，升级时还可获得舍利子。" }
        }
    }
    Later {
        Dialog {
            name: "炼丹成功面板"; title: "炼丹成功"; closeName: ""; cardWidth: 700
            Actions { Icon { icon: "cauldron"; size: 200; tint: Theme.brightGold } }
            Actions { Button { name: "关闭炼丹成功"; label: "确定" } }
        }
    }
    Later {
        Dialog {
            name: "定级成功面板"; title: "定级成功"; closeName: ""; cardWidth: 700
            Actions { Icon { icon: "laurels-trophy"; size: 200; tint: Theme.brightGold } }
            Actions { Label { name: "T定级排名"; size: Theme.largeText } }
            Actions { Button { name: "关闭定级成功"; label: "确定" } }
        }
    }
}
