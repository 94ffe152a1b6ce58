import QtQuick
import Engine
import "../../kit"

Page {
    title: "酒馆"
    time: "night"
    closeName: ""
    header: Button { name: "离开酒馆"; label: "离开"; plain: true; call: "离开"; width: 160 }

    // A string of lanterns, which the reveal lights one by one.
    Group {
        name: "十连抽容器"
        width: parent.width
        height: 130

        Repeater {
            model: 10
            Item {
                x: 4 + index * 100
                y: 34 * Math.sin(index * Math.PI / 9)

                Icon { icon: "asian-lantern"; size: 96; tint: Theme.cinnabar }
                Icon { name: "灯笼"; icon: "asian-lantern"; size: 96; tint: Theme.brightGold }
            }
        }
    }
    Drink { word: "小酌"; motto: "浅斟一盏，可遇乙、丙级灵兽"; icon: "teapot"; tone: Theme.azure; token: 29; price: 30 }
    Drink { word: "痛饮"; motto: "开怀一壶，有缘得见甲级灵兽"; icon: "covered-jar"; tone: Theme.violet; token: 60; price: 100 }
    Drink { word: "豪饮"; motto: "倾尽一坛，甲级灵兽更易现身"; icon: "amphora"; tone: Theme.gold; token: 30; price: 300 }
    Actions {
        Badge { name: "T活动名称" }
        Badge { name: "T活动日期" }
    }
    footer: Actions {
        Pressable {
            name: "跳过动画"; call: "跳过动画方法"; width: 300

            Well { anchors.fill: parent; color: Theme.shade }
            Picture { id: box; x: 16; y: 8; size: 72; source: "图集/选中/1" }
            Picture { name: "跳过动画对勾"; anchors.fill: box; source: "图集/选中/0" }
            Label { text: "跳过动画"; x: 110; height: parent.height }
        }
    }

    Prototype {
        Pressable {
            name: "预览预制体"; shown: false; call: "查看预览弟子详情"; width: 198

            Well { anchors.fill: parent }
            Label { name: "名字"; anchors { fill: parent; margins: 6 } centred: true }
        }
    }

    // Built when a drink is first told, or a preview first opened.
    Later {
        holds: "抽卡提示版"
        Dialog {
            name: "抽卡提示版"; title: "把酒相逢"; closeName: ""

            Paragraph { name: "T抽卡结果信息"; height: 96; centred: true }
            Item {
                width: parent.width
                height: 340

                Group {
                    name: "来客"
                    anchors.centerIn: parent

                    Rays { anchors.centerIn: parent; size: 460; tint: Theme.brightGold }
                    Seal { name: "来客图"; anchors.centerIn: parent; size: 240; details: false }
                }
            }
            Label { name: "T抽到的英雄name"; width: parent.width; height: 60; centred: true; size: Theme.titleText }
            Stack {
                name: "活动提示板"; shown: false; spacing: 8

                Heading { text: "活动加赠"; size: Theme.text }
                Label { name: "T活动抽卡结果"; width: parent.width; height: 48; centred: true }
            }
            Actions {
                height: Theme.touch

                Button { name: "万能按钮"; label: "转为万能魂魄"; quiet: true; call: "点击转化为万能魂魄按钮" }
                Button { name: "关闭按钮"; label: "收下"; call: "点击奖励关闭按钮" }
            }
        }
    }
    Later { holds: "小酌奖励提示"; Guests { word: "小酌"; grades: ["乙", "丙"] } }
    Later { holds: "豪饮痛饮奖励提示"; Guests { word: "豪饮痛饮"; grades: ["甲", "乙"]; firstOdds: "T甲弟子概率"; secondOdds: "T乙弟子概率" } }

}
