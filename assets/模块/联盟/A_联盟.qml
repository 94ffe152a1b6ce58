import QtQuick
import Engine
import "../../kit"

Page {
    id: page

    title: "宗盟"

    Item {
        width: parent.width
        height: page.bodyHeight

        Gate { name: "加入联盟UI"; anchors.fill: parent }
        Hall { name: "联盟UI"; shown: false; anchors.fill: parent }
    }

    Dialog {
        name: "创建联盟面板"
        title: "创建宗盟"
        closeName: "退出创建联盟面板"

        Picture { size: 200; anchors.horizontalCenter: parent.horizontalCenter; source: "pic/联盟/盟旗" }
        // 85 of these characters fill the 255 bytes that a name may have.
        Input { name: "Input联盟名字"; hint: "请输入宗盟名字（仅限汉字）"; allowed: "\u4e00-\u9fa5"; limit: 85 }
        Actions {
            spacing: 16

            Caption { height: 60; text: "花费灵石" }
            Chip { source: "pic/yuanbao"; text: "200"; width: 170; color: Theme.well }
        }
        Actions { Button { name: "确认创建联盟按钮"; label: "创建" } }
    }
    Dialog {
        name: "加入联盟面板"
        title: "加入宗盟"
        closeName: "退出加入联盟面板"
        cardWidth: 1020

        PagedList { name: "加入联盟列表"; source: 8001; rows: 4; emptyText: "暂时没有招人的宗盟"; row: AllianceRow {} }
        Actions {
            Button { name: "换一批联盟按钮"; label: "换一批"; quiet: true }
            Button { name: "一键申请按钮"; label: "一键申请" }
        }
    }
    Dialog {
        name: "人员审批面板"
        title: "入盟审批"
        closeName: "退出人员审批面板"
        cardWidth: 1020

        PagedList {
            name: "申请列表"
            source: 8002
            emptyText: "暂时没有人申请入盟"
            row: ListRow {
                height: 150

                Picture { x: 24; y: 23; size: 104; source: "pic/联盟/宗门" }
                Label { name: "申请人name"; x: 150; y: 26; width: 380; size: Theme.largeText; color: Theme.brightGold }
                Caption { name: "等级"; x: 150; y: 84 }
                Button { name: "拒绝审批"; label: "拒绝"; plain: true; x: 552; y: 31; width: 170 }
                Button { name: "同意审批"; label: "同意"; quiet: true; x: 738; y: 31; width: 170 }
            }
        }
    }
    Dialog {
        name: "成员面板"
        title: "宗盟成员"
        closeName: "退出成员面板"
        cardWidth: 1020

        PagedList { name: "成员列表"; source: 8008; rows: 6; emptyText: "没有读到成员名册"; row: MemberRow {} }
    }
    Dialog {
        name: "修改联盟公告面板"
        title: "修改公告"
        closeName: "关闭修改公告按钮"
        cardWidth: 1020

        Input { name: "Inp_修改公告"; hint: "写几句话给盟中的道友"; limit: 80 }
        Caption { text: "公告最多50字，全盟可见" }
        Actions { Button { name: "确认修改公告按钮"; label: "发布" } }
    }
    ContestPage { name: "紫金之巅面板" }
    BracketsPage { name: "查看对阵页面" }
    ContestLists {}
    Dialog {
        name: "联盟对阵详情"
        title: "宗盟详情"
        closeName: "关闭联盟对阵详情"

        Actions {
            spacing: 16

            Tab { name: "联盟详情按钮"; label: "成员" }
            Tab { name: "联盟对局按钮"; label: "对局" }
        }
        Well {
            height: 760

            EmptyNote { visible: !members.height; text: "没有读到成员" }
            ScrollView {
                anchors { fill: parent; margins: 20 }

                Stack { id: members; name: "联盟成员情况"; spacing: 12 }
            }
            Panel {
                name: "联盟对局情况"
                shown: false
                anchors.fill: parent

                Caption { anchors.centerIn: parent; text: "暂无对局记录" }
            }
        }
    }
    Prototype {
        Group {
            name: "成员血量模板"
            shown: false
            width: 790
            height: 80

            Lacquer {}
            Label { name: "名字"; x: 28; width: 440; anchors.verticalCenter: parent.verticalCenter; color: Theme.brightGold }
            Label { name: "血量"; x: 470; width: 290; align: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Dialog {
        name: "荣耀之巅报名说明页面"
        title: "荣耀之巅"
        closeName: "关闭荣耀之巅报名说明页面按钮"

        HelpText {
            text: "1.每周一为报名日，宗盟成员各自报名，择东、西、南、北四条赛道之一，各有加成；19:00前可提交阵容，以当时阵容出战。\n\n"
                + "2.周一21:00与21:30举行两轮筛选，每条赛道决出十六个宗盟。\n\n"
                + "3.周二21:00起每四分钟一轮，各赛道依次决出8强、4强与路冠军；四路冠军再争两个决赛名额，21:21公布最终名次。\n\n"
                + "4.对阵表公布后，可预测冠军，支持心仪的宗盟。"
        }
    }
    Dialog {
        name: "奖励说明详情"
        title: "奖励说明"
        closeName: "关闭奖励说明详情按钮"

        HelpText {
            text: "1.决赛结束后，按宗盟最终名次发放奖励，名次越高，奖励越丰厚。\n\n"
                + "2.宗盟分天榜、地榜两榜排名，各榜前二十名皆有奖励。\n\n"
                + "3.所支持的宗盟名列前茅，宗主另有竞猜奖励。"
        }
    }
    Question {
        name: "退出联盟确认面板"
        title: "退出宗盟"
        text: "确定要退出宗盟吗？\n再想回来，须重新申请。"
        yes: "确认退出联盟按钮"
        no: "取消退出联盟按钮"
    }
    Question {
        name: "解散联盟确认面板"
        title: "解散宗盟"
        text: "确定要解散宗盟吗？\n所有成员都将离开，且无法恢复。"
        yes: "确认解散联盟按钮"
        no: "取消解散联盟按钮"
    }
    Question {
        name: "除名成员确认面板"
        title: "除名成员"
        subjectName: "T除名成员"
        text: "确定要将这位成员除名吗？"
        yes: "确认除名按钮"
        no: "取消除名按钮"
    }
    Question {
        name: "弹劾盟主确认面板"
        title: "弹劾盟主"
        text: "确定要弹劾盟主吗？\n弹劾成功后，盟主之位将会易主。"
        yes: "确认弹劾按钮"
        no: "取消弹劾按钮"
    }
}
