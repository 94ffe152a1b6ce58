import QtQuick
import Engine
import "../../kit"

// 后台测试C: grants to one player, and compensation letters.
ToolTab {
    components: "后台测试C"

    Card {
        width: parent.width

        AccountFields {}
        DropDown { name: "IPURL"; options: ["本机", "外网"] }
        Grid {
            columns: 4
            spacing: Theme.gap
            Button { name: "GM账号按钮"; label: "全部资源"; width: 223 }
            Button { name: "发月卡按钮"; label: "月卡"; quiet: true; width: 223 }
            Button { name: "发终身卡按钮"; label: "终身卡"; quiet: true; width: 223 }
            Button { name: "发放神秘码按钮"; label: "神秘码"; quiet: true; width: 223 }
            Repeater {
                model: [6, 30, 98, 198, 328, 648, 898]
                Button { required property int modelData; name: "充值" + modelData; label: "充值" + modelData; quiet: true; width: 223 }
            }
            Button { name: "充值升级基金30"; label: "升级基金30"; quiet: true; width: 223 }
            Button { name: "充值升级基金98"; label: "升级基金98"; quiet: true; width: 223 }
            Button { name: "充值主线基金"; label: "主线基金"; quiet: true; width: 223 }
            Button { name: "充值爬塔基金"; label: "爬塔基金"; quiet: true; width: 223 }
        }
        Row {
            spacing: Theme.gap
            Panel { name: "发放成功页面"; shown: false; width: 300; height: 60; Label { anchors.fill: parent; text: "发放成功"; color: Theme.good } }
            Panel { name: "发放失败页面"; shown: false; width: 300; height: 60; Label { anchors.fill: parent; text: "发放失败"; color: Theme.alarm } }
        }
    }
    Card {
        width: parent.width

        Heading { text: "传书补偿" }
        Caption { text: "奖励类型" }
        DropDown { name: "补偿类型" }
        Row {
            spacing: Theme.gap
            Input { name: "Inp_补偿ID"; width: 466; hint: "奖励ID"; allowed: "0-9" }
            Input { name: "Inp_补偿数量"; width: 466; hint: "数量"; allowed: "0-9" }
        }
        Input { name: "Inp_补偿文字"; hint: "传书文字" }
        Grid {
            columns: 4
            spacing: Theme.gap
            Button { name: "查看补偿ID说明按钮"; label: "查看ID"; plain: true; width: 223 }
            Button { name: "奖励加入列表按钮"; label: "加入列表"; quiet: true; width: 223 }
            Button { name: "清空奖励列表按钮"; label: "清空列表"; plain: true; width: 223 }
            Button { name: "传书放补偿按钮"; label: "传书发放"; width: 223 }
        }
    }

    Dialog {
        name: "确认发放页面"
        title: "确认发放"
        closeName: ""

        Label { name: "T当前是外网"; width: parent.width; centred: true; text: "注意：当前是外网服务器"; color: Theme.alarm }
        Well {
            width: parent.width
            height: Math.max(140, list.height + 48)
            Label { id: list; name: "T补偿列表"; x: 24; y: 24; width: parent.width - 48; wrap: true }
        }
        Actions {
            Button { name: "取消发放按钮"; label: "取消"; plain: true }
            Button { name: "确认发放按钮"; label: "确认发放" }
        }
    }
    Dialog {
        name: "补偿ID说明详情"
        title: "奖励ID"
        closeName: "关闭道具补偿ID说明详情按钮"

        ScrollView {
            height: 1200
            spacing: 8
            Stack { name: "道具补偿父物体"; spacing: 8 }
        }
        Prototype {
            Panel {
                name: "补偿预制体"
                shown: false
                width: 832
                height: 64
                Label { name: "文字"; tag: ""; anchors.fill: parent }
            }
        }
    }
}
