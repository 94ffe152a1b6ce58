import QtQuick
import Engine
import "../../kit"

// The weekly tournament: sign-up, the first day's screening, the five brackets, bets, rewards and worship.
Page {
    id: page
    title: "大师赛"
    time: "dusk"

    component Track: Pressable {
        property int track
        property alias label: title.text
        property alias bonus: bonus.text
        name: "赛道" + track
        width: 196
        height: 240
        call: "选择赛道"
        argument: track

        Lacquer {}
        Panel {
            name: "赛道选择框" + parent.track; shown: false; anchors.fill: parent
            Box { anchors.fill: parent; radius: Theme.radius; color: "transparent"; border { width: 6; color: Theme.brightGold } }
        }
        Label { id: title; y: 40; width: parent.width; centred: true; size: Theme.largeText; color: Theme.brightGold }
        Label { id: bonus; y: 110; width: parent.width; centred: true; size: Theme.titleText }
        Caption { y: 176; width: parent.width; centred: true; text: "全队加成" }
    }
    component RoundTab: Tab {
        property alias arrow: arrow.name
        width: 180
        size: Theme.captionText
        Picture { id: arrow; shown: false; source: "pic/紫禁之巅/箭头"; size: 36; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -4 } }
    }
    component Tier: Row {
        property alias text: tier.text
        property alias buttonName: claim.name
        spacing: 40
        Label { id: tier; width: 520; height: Theme.touch; middle: true; size: Theme.largeText }
        Button { id: claim; shown: false; label: "领取"; width: 260 }
    }
    component BracketPanel: Panel {
        property alias rows: list.name
        width: parent.width
        height: 1180
        ScrollView { id: list; anchors.fill: parent; spacing: 16 }
    }

    Card {
        spacing: 28
        Actions { Icon { icon: "laurels-trophy"; size: 240; tint: Theme.brightGold } }
        Heading { text: "大师赛 · 跨服争锋" }
        Paragraph {
            centred: true
            text: "每周一报名，当晚20:00筛选出三十二强；周一至周五每晚一轮，胜者晋级，直至决出冠军。周六、周日可参见冠军。"
        }
        Actions {
            Label { name: "已报名"; text: "本周已报名"; color: Theme.good }
            Label { name: "未报名"; text: "本周未报名"; color: Theme.muted; shown: false }
        }
        Actions {
            Button { name: "报名按钮"; label: "报名"; width: 260 }
            Button { name: "赛程按钮"; label: "赛程"; quiet: true; width: 260 }
        }
        Actions {
            Button { name: "查看奖励按钮"; label: "晋级奖励"; quiet: true; width: 260; RedDot { name: "奖励红点"; tag: "UI面板" } }
            Button { name: "参拜领奖按钮"; label: "参见冠军"; quiet: true; width: 260 }
            Button { name: "荣耀之巅说明按钮"; label: "规则"; plain: true; width: 200 }
        }
    }

    Later {
        Dialog {
            name: "报名页面"; title: "报名大师赛"; closeName: "关闭报名页面"; cardWidth: 1000
            Paragraph { centred: true; text: "选择一条赛道，本届比赛中全队获得对应加成。报名后不可更改。" }
            Row {
                spacing: 20
                Track { track: 1; label: "血量"; bonus: "+18%" }
                Track { track: 2; label: "攻击"; bonus: "+12%" }
                Track { track: 3; label: "防御"; bonus: "+15%" }
                Track { track: 4; label: "内力"; bonus: "+16%" }
            }
            Actions { Button { name: "报名参加按钮"; label: "确认报名" } }
        }
    }
    Later {
        Dialog {
            name: "荣耀之巅报名说明页面"; title: "大师赛规则"; closeName: "关闭荣耀之巅报名说明页面按钮"
            HelpText {
                text: "一、每周一00:03起可以报名，须持有天梯排名。报名时选择一条赛道：血量、攻击、防御或内力，本届比赛中全队获得该项加成。\n\n"
                    + "二、周一20:00，系统按天梯跨服排位从报名者中筛选出三十二强，排位越靠前，晋级机会越大。\n\n"
                    + "三、周一至周五每晚各赛一轮：三十二进十六、十六进八、八进四、四进二，周五决出冠军。每轮比赛结束后可查看对阵结果，当日还可观看回放。\n\n"
                    + "四、比赛开始前可为尚未开战的对阵押注，每轮最多三次，20:50至21:00停止押注。押中者可领取押注奖励。\n\n"
                    + "五、每晋级一轮即可领取一档晋级奖励。周六、周日可参见冠军，每日一次，参见亦有奖励。"
            }
        }
    }
    Later {
        Dialog {
            name: "第一天比赛页面"; title: "系统筛选"; closeName: "关闭第一天比赛页面"
            Grid {
                columns: 2; columnSpacing: 80; rowSpacing: 16
                anchors.horizontalCenter: parent.horizontalCenter
                Stat { label: "血量加成"; name: "T血量加成" }
                Stat { label: "攻击加成"; name: "T攻击加成" }
                Stat { label: "防御加成"; name: "T防御加成" }
                Stat { label: "内力加成"; name: "T内力加成" }
            }
            Divider { width: parent.width }
            Paragraph { name: "T晋级结果"; centred: true }
            Well {
                width: parent.width; height: 190
                Label { name: "T比赛开始倒计时"; anchors { fill: parent; margins: 20 } wrap: true; middle: true; centred: true; color: Theme.brightGold }
                Label { name: "T比赛进行倒计时"; anchors { fill: parent; margins: 20 } wrap: true; middle: true; centred: true; color: Theme.brightGold }
                Label { name: "T决赛倒计时"; anchors { fill: parent; margins: 20 } wrap: true; middle: true; centred: true; color: Theme.brightGold }
            }
        }
    }
    Later {
        Dialog {
            name: "无人报名页面"; title: "大师赛"; closeName: "关闭无人报名页面"; cardWidth: 800
            Actions { Icon { icon: "bamboo"; size: 160; tint: Theme.muted } }
            Paragraph { centred: true; text: "本周无人报名，大师赛暂停一届。\n下周一记得及时报名哦！" }
        }
    }
    Later {
        Dialog {
            name: "对阵场次页面"; title: "对阵表"; closeName: "关闭对阵场次页面"; cardWidth: 1040
            Row {
                spacing: 12
                RoundTab { name: "32进16分页"; label: "32进16"; arrow: "32强箭头" }
                RoundTab { name: "16进8分页"; label: "16进8"; arrow: "16强箭头" }
                RoundTab { name: "8进4分页"; label: "8进4"; arrow: "8强箭头" }
                RoundTab { name: "4进2分页"; label: "4进2"; arrow: "4强箭头" }
                RoundTab { name: "决赛分页"; label: "决赛"; arrow: "决赛箭头" }
            }
            Item {
                width: parent.width; height: 1180
                BracketPanel { name: "32进16对阵表"; rows: "32进16对阵场次父物体" }
                BracketPanel { name: "16进8对阵表"; rows: "16进8对阵场次父物体"; shown: false }
                BracketPanel { name: "8进4对阵表"; rows: "8进4对阵场次父物体"; shown: false }
                BracketPanel { name: "4进2对阵表"; rows: "4进2对阵场次父物体"; shown: false }
                BracketPanel { name: "决赛对阵表"; rows: "决赛对阵场次父物体"; shown: false }
                Panel { name: "暂无对阵"; shown: false; anchors.fill: parent; EmptyNote { text: "本轮对阵尚未排定" } }
            }
        }
    }
    Later {
        Dialog {
            name: "押注页面"; title: "押注"; closeName: "退出押注页面"; cardWidth: 860
            Actions { Caption { text: "押注对象" } Label { name: "T押注人"; size: Theme.largeText; color: Theme.brightGold } }
            Label { name: "T剩余押注次数"; width: parent.width; centred: true }
            Row {
                spacing: 40
                anchors.horizontalCenter: parent.horizontalCenter
                Column {
                    spacing: 12
                    Chip { source: "pic/玄玉"; text: "100000"; anchors.horizontalCenter: parent.horizontalCenter }
                    Button { name: "玄石押注按钮"; label: "押注"; width: 300 }
                }
                Column {
                    spacing: 12
                    Chip { source: "pic/yuanbao"; text: "100"; anchors.horizontalCenter: parent.horizontalCenter }
                    Button { name: "灵石押注按钮"; label: "押注"; width: 300 }
                }
            }
            Caption { width: parent.width; centred: true; text: "押中者比赛结束后可在对阵表中领取奖励" }
        }
    }
    Later {
        Dialog {
            name: "查看奖励页面"; title: "晋级奖励"; closeName: "关闭查看奖励页面"
            Caption { width: parent.width; centred: true; text: "本届比赛每晋级一轮，即可领取一档奖励" }
            Tier { text: "晋级三十二强"; buttonName: "领取奖励按钮0" }
            Tier { text: "晋级十六强"; buttonName: "领取奖励按钮1" }
            Tier { text: "晋级八强"; buttonName: "领取奖励按钮2" }
            Tier { text: "晋级四强"; buttonName: "领取奖励按钮3" }
            Tier { text: "晋级决赛"; buttonName: "领取奖励按钮4" }
            Tier { text: "夺得冠军"; buttonName: "领取奖励按钮5" }
        }
    }
    Later {
        Dialog {
            name: "参拜页面"; title: "本届冠军"; closeName: "关闭参拜页面"; cardWidth: 800
            Actions { Seal { name: "参拜品质图"; size: 220 } }
            Label { name: "T冠军姓名"; width: parent.width; centred: true; size: Theme.titleText; color: Theme.brightGold }
            Caption { width: parent.width; centred: true; text: "周六、周日每日可参见冠军一次，沾一沾冠军的气运" }
            Actions { Button { name: "参拜"; labelName: "T参拜文字"; label: "参见"; width: 300 } }
        }
    }

    Prototype { MatchRow { name: "对阵场次预制体" } }
}
