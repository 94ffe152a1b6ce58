import QtQuick
import Engine
import "../../kit"

FullScreen {
    id: screen
    name: "登录注册"

    Landscape { name: "登录背景" }
    Picture { name: "云"; components: "云控制"; source: "scene/cloud"; x: 60; y: 794; width: 720; height: 200 }

    Panel {
        name: "LOGO"
        y: 250
        width: parent.width
        height: 520

        Picture { id: emblem; x: (parent.width - width) / 2; size: 260; source: "图集/抽卡品质框图/0/round" }
        Icon { anchors.centerIn: emblem; size: 180; icon: "sea-dragon" }
        GradientLabel { y: 270; width: parent.width; size: 150; text: "Dremaunt" }
        Badge { y: 470; x: (parent.width - width) / 2; size: Theme.largeText; text: "  御灵兽 · 立宗门 · 闯山海  " }
    }

    Column {
        x: 130
        y: 1330 - height / 2
        width: parent.width - 2 * x

        Card {
            name: "登录注册面板"
            spacing: 28

            Heading { text: "欢迎，训练师"; size: Theme.titleText }
            Actions {
                Button { name: "打开注册面板"; label: "注册账号"; quiet: true; width: 300 }
                Button { name: "打开登录面板"; label: "账号登录"; width: 300 }
            }
        }
        LoginForm {
            name: "登录面板"; title: "账号登录"
            accountName: "登录账号"; passwordName: "登录密码"
            backName: "关闭登录面板"; submitName: "提交登录"; submitLabel: "登录"
        }
        LoginForm {
            name: "注册面板"; title: "注册账号"
            accountName: "账号"; passwordName: "密码"
            backName: "关闭注册面板"; submitName: "提交注册"; submitLabel: "注册"
        }
        Card {
            name: "进入游戏面板"
            shown: false
            spacing: 28

            Button {
                name: "选区按钮"; labelName: "T当前区"; plain: true; width: parent.width; height: 100; size: Theme.largeText
                Caption { anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter } text: "换区" }
            }
            Button { name: "进入江湖按钮"; label: "进入江湖"; width: parent.width; height: 130; size: Theme.titleText }
            Actions { Button { name: "切换账号"; label: "切换账号"; quiet: true; width: 300 } }
        }
    }

    Badge { name: "icp"; x: (parent.width - width) / 2; y: 1770; edged: false; text: "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。" }
    Badge { name: "T版本号"; x: (parent.width - width) / 2; y: 1826; edged: false }

    Dialog {
        name: "选区面板"
        title: "选择区服"

        Heading { text: "最近登录"; size: Theme.text; visible: recent.height > 0 }
        Cells {
            id: recent
            name: "最近登录区"
            columns: 2
            Repeater { model: 3; ZoneButton { name: "最近区" } }
        }
        Heading { text: "全部区服"; size: Theme.text }
        ScrollView {
            height: Math.min(contentLength, 640)
            Cells {
                name: "选区父物体"
                columns: 2
                Prototype { ZoneButton { name: "区"; shown: false } }
            }
        }
    }
}
