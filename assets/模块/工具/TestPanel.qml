import QtQuick
import Engine
import "../../kit"
import "../战斗/effects"
import "../战斗/parts"

// The developers' test components, each started and stopped by hand; nothing starts by itself.
ToolTab {
    components: "测试台C"

    Card {
        width: parent.width

        Heading { text: "测试组件" }
        Repeater {
            model: [
                ["技能测试", "技能特效（方向键）"], ["测试战斗", "测试战斗（K）"], ["文字抓取", "文字抓取（B、M）"],
                ["测试发消", "测试发消"], ["注册压测", "注册压测"], ["加密压测", "加密压测"],
                ["性能测试", "性能测试（A）"], ["UDP", "UDP测试（空格）"]
            ]
            Row {
                required property var modelData
                spacing: Theme.gap

                Label { width: 432; height: Theme.touch; text: modelData[1] }
                Button { name: modelData[0] + "开始"; label: "开始"; quiet: true; width: 240 }
                Button { name: modelData[0] + "停止"; label: "停止"; plain: true; width: 240 }
            }
        }
    }
    Card {
        width: parent.width

        Heading { text: "性能测试" }
        Grid {
            columns: 4
            spacing: Theme.gap
            Button { name: "异步请求按钮"; label: "异步请求"; quiet: true; width: 223 }
            Button { name: "阻塞请求按钮"; label: "阻塞请求"; quiet: true; width: 223 }
            Button { name: "HttpPost按钮"; label: "HttpPost"; quiet: true; width: 223 }
            Button { name: "清理按钮"; label: "清理"; plain: true; width: 223 }
        }
        Well {
            width: parent.width
            height: 120
            Label { name: "rsl"; anchors { fill: parent; margins: 24 } literal: true }
        }
    }

    // Where the skill tester places its effects: (0, 400) and (0, −400) from the canvas's centre.
    Node {
        name: "特效台"
        overlay: true
        width: Theme.canvasWidth
        height: Theme.canvasHeight

        Group { name: "技能测试位" }
        Group {
            name: "特效池"
            components: "poolMgr"
            anchors.fill: parent

            Prototype { SkillEffect { name: "技能特效模板"; shown: false } }
            Prototype {
                Group {
                    name: "特效字模板"
                    shown: false
                    Word { name: "文字"; size: 50; dy: -60; width: Math.min(implicitWidth, 330); to: Hues.sun }
                }
            }
            Prototype {
                Group {
                    name: "闪字模板"
                    shown: false
                    SpriteNode { name: "Child"; source: "battle/streak"; fit: "stretch"; width: 320; height: 60; tint: Hues.frost }
                    Word { text: "闪避"; size: 64; to: Hues.jade }
                }
            }
            SkyCleaver { name: "盘古动画"; shown: false; anchors.fill: parent }
            DemonTide { name: "天魔技能动画"; shown: false; anchors.fill: parent }
        }
    }
}
