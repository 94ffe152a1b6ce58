import QtQuick
import Engine
import "../../kit"

FullScreen {
    Card {
        anchors.centerIn: parent
        width: Theme.canvasWidth - 2 * Theme.margin
        spacing: 32

        Heading { text: "塑造容貌"; size: Theme.titleText }
        Actions { Avatar { id: avatar; size: 560 } }
        Actions {
            Tab { name: "选择男按钮"; label: "男" }
            Tab { name: "选择女按钮"; label: "女" }
        }
        Divider { width: parent.width }
        Actions {
            spacing: 8
            Repeater {
                model: ["脸型", "眼睛", "眉毛", "头发", "鼻子", "嘴巴", "胡子"]
                Tab { name: "选择" + modelData + "按钮"; label: modelData; labelName: "T" + modelData; width: 128 }
            }
        }
        Item {
            width: parent.width; height: 440
            // Each sex's tables, and each table, are built when they are first shown.
            Repeater {
                model: ["男", "女"]
                Later {
                    width: parent?.width ?? 0
                    holds: modelData + "选择表"
                    Group {
                        id: table
                        readonly property string sex: modelData
                        name: sex + "选择表"; width: parent?.width ?? 0
                        Repeater {
                            model: Object.keys(avatar.variants)
                            Later {
                                width: parent?.width ?? 0
                                holds: table.sex + modelData + "选择表"
                                Cells {
                                    id: options
                                    readonly property string part: modelData
                                    property int chosen
                                    name: table.sex + part + "选择表"; tag: "UI不检查"
                                    Repeater {
                                        model: avatar.variants[options.part]
                                        Pressable {
                                            name: "选项" + index; call: options.part + "组选择"; argument: index
                                            width: 210; height: 210
                                            Box {
                                                anchors.fill: parent; radius: Theme.smallRadius; color: Theme.muted
                                                border { width: options.chosen === index ? 10 : 0; color: Theme.cinnabar }
                                            }
                                            Picture { size: 210; source: "pic/脸/脸型/0"; visible: options.part !== "脸型" }
                                            Picture { size: 210; source: avatar.picture(table.sex, options.part, index) }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        Actions {
            Button { name: "随机按钮"; label: "随机"; quiet: true }
            Button { name: "确认捏脸按钮"; label: "确定" }
        }
    }
    CloseButton { x: parent.width - width - 28; y: 28 }
}
