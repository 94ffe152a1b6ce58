import QtQuick
import Engine
import "../../kit"

// One chapter's stages, two to a row. The tutorial's arrows point at the "闯" of the first two.
Page {
    tag: "UI面板"
    shown: false
    titleName: "T副本名字"
    closeName: "退出关卡选择"
    time: "dusk"

    Well {
        height: 110
        radius: Theme.radius
        color: Theme.shade

        Row {
            x: Theme.padding
            anchors.verticalCenter: parent.verticalCenter

            Icon { icon: "round-star"; size: 60; tint: Theme.brightGold }
            Item { width: 14; height: 1 }
            Label { name: "T当前星"; height: 60; size: Theme.titleText; color: Theme.brightGold }
            Caption { name: "T总星"; height: 66 }
        }
        Caption { anchors { right: parent.right; margins: Theme.padding; verticalCenter: parent.verticalCenter } text: "点击关卡可查看掉落、十连闯" }
    }
    ScrollView {
        name: "关卡列表"
        height: 1046

        Group {
            name: "关卡父物体"
            tag: "UI面板"
            holder: flow
            width: parent.width
            height: flow.height

            Flow { id: flow; x: 4; width: parent.width - 2 * x; spacing: 16 }
        }
    }
    Prototype { StageCard { name: "关卡模板"; shown: false } }

    footer: Plate {
        height: 220

        Bar { id: bar; name: "进度条"; x: 40; y: 166; width: 850; height: 26; color: Theme.gold }
        Repeater {
            model: ["绿", "蓝", "紫"]

            StarChest { number: index + 1; colour: modelData; x: bar.x + bar.width * number / 3 - width / 2; y: 10 }
        }
        Label { x: 44; y: 56; text: "集星宝箱"; color: Theme.brightGold }
    }
}
