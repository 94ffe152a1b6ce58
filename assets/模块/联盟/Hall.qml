import QtQuick
import "../../kit"

// What a member sees: the alliance's banner and notice, and the doors to what it offers.
Panel {
    Column {
        width: parent.width
        spacing: Theme.gap

        Plate {
            height: 300

            Picture { x: 36; y: 36; size: 220; source: "pic/联盟/盟旗" }
            Badge { name: "T联盟等级"; x: 146 - width / 2; y: 228; size: Theme.text; color: Theme.ink }
            Label { name: "T联盟名字"; x: 296; y: 36; width: 520; height: 64; size: Theme.titleText; color: Theme.brightGold }
            Caption { name: "T联盟ID"; y: 50; anchors { right: parent.right; rightMargin: 36 } }
            Divider { x: 296; y: 118; width: 676 }
            Stat { name: "T联盟人数"; label: "成员"; x: 296; y: 146 }
            Stat { name: "T联盟经验"; label: "经验"; x: 296; y: 210 }
        }
        Plate {
            height: 330

            Heading { x: Theme.padding; y: 40; width: parent.width - 2 * x; text: "宗盟公告" }
            Well {
                x: Theme.padding; y: 120; width: parent.width - 2 * x; height: 182

                Label { name: "T联盟公告"; anchors { fill: parent; margins: 20 } wrap: true; middle: true; centred: true }
            }
            Medallion { name: "联盟公告按钮"; icon: "quill-ink"; size: Theme.touch; face: Theme.jade; x: 892; y: 20 }
        }
        Grid {
            columns: 3
            spacing: Theme.gap

            Door { name: "紫禁之巅按钮"; shown: false; label: "大师赛"; note: "每周论道，群雄争锋"; picture: "pic/联盟/大师赛" }
            Door { name: "参拜盟主按钮"; label: "参拜盟主"; note: "宗盟2级开启"; picture: "pic/联盟/参拜" }
            Door { name: "点睛按钮"; label: "宗盟事务"; note: "为宗盟出一份力"; picture: "pic/联盟/事务" }
            Door { name: "猜拳按钮"; label: "宗盟猜拳"; note: "老虎、棒子、鸡"; picture: "pic/联盟/猜拳" }
            Door { name: "打开面板_紫金之巅面板"; shown: false; label: "逍遥之巅"; note: "宗盟争锋，四路逐鹿"; picture: "pic/联盟/逍遥之巅" }
            Door { name: "联盟商店"; tag: "UI二级功能按钮"; label: "宗盟商店"; note: "兑换珍宝，打造令牌"; picture: "pic/联盟/商店" }
        }
    }
    Actions {
        anchors { bottom: parent.bottom; bottomMargin: 12 }

        Button { name: "审批按钮"; label: "入盟审批"; quiet: true; width: 300; RedDot {} }
        Button { name: "成员按钮"; label: "宗盟成员"; width: 300 }
    }
}
