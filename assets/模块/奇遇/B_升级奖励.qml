import QtQuick
import "../../kit"

// No tab of the hub leads here, so it stands on its own, with a way back.
Page {
    id: page
    title: "升级奖励"

    Card { Paragraph { align: Text.AlignHCenter; text: "宗门每到一个新的等级，都可领取一份灵石贺礼，每份仅可领取一次。" } }
    ScrollView {
        name: "领奖父物体"
        height: page.bodyHeight - 140
        spacing: 14

        Repeater {
            // The sect's level, and the 灵石 that it brings.
            model: [[3, 50], [5, 50], [10, 100], [15, 100], [20, 150], [25, 150], [30, 200], [35, 200], [40, 250],
                [45, 250], [50, 300], [55, 300], [60, 400], [65, 400], [70, 500], [75, 500], [80, 600], [85, 600],
                [90, 800]]
            Plate {
                required property var modelData
                required property int index

                name: "等级" + modelData[0]
                tag: ""
                width: page.width - 2 * Theme.margin
                height: 150

                Seal { x: 24; y: 20; size: 110; details: false; components: []; figure: "pic/yuanbao" }
                Label { x: 160; y: 26; text: "宗门等级达到" + modelData[0] + "级"; size: Theme.largeText }
                Caption { x: 160; y: 86; text: "紫灵石 ×" + modelData[1] }
                Button {
                    id: claim
                    name: "领取奖励"
                    tag: ""
                    call: "领取奖励方法"
                    argument: index
                    label: "领取"
                    x: parent.width - width - 28
                    y: (parent.height - height) / 2
                    width: 220
                }
                Picture {
                    id: mark
                    name: "已领取"
                    tag: ""
                    shown: false
                    x: parent.width - width - 60
                    y: (parent.height - height) / 2
                    size: 130
                    rotation: -12
                    source: "pic/侠客行/已领取"
                }
                Caption {
                    visible: !claim.shown && !mark.shown
                    x: parent.width - width - 60
                    y: (parent.height - height) / 2
                    text: "未达成"
                }
            }
        }
    }
}
