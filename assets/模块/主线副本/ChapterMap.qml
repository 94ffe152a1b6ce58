import QtQuick
import Engine
import "../../kit"

// A trail that winds from peak to peak. The peaks not yet reached stand in mist.
// The tutorial's arrow points at the first one, so that must stay where it is.
// Each chapter is a clone of the prototype, one pitch below the one before, drawing beyond its own height.
ScrollView {
    id: map

    readonly property int chapters: 31
    readonly property int pitch: 215

    function centreX(index) { return index % 2 ? 748 : 260 }

    spacing: 0
    endPadding: 242

    Prototype {
        Group {
            id: place

            property int chapter: 0

            name: "章"
            tag: ""
            shown: false
            width: map.width
            height: map.pitch

            Item {
                x: map.centreX(place.chapter)
                y: 242

                Repeater {
                    model: place.chapter + 1 < map.chapters ? 7 : 0

                    Box {
                        readonly property real along: 0.29 + index * 0.07

                        x: along * (map.centreX(place.chapter + 1) - map.centreX(place.chapter)) - radius
                        y: 60 + 215 * along * along * (3 - 2 * along)
                        width: 14
                        height: width
                        radius: width / 2
                        color: Theme.stone
                        opacity: peak.shown ? 0.9 : 0.35
                    }
                }
                Picture { x: -220; y: -190; width: 440; height: 300; source: "pic/主线副本/山"; opacity: peak.shown ? 1 : 0.4 }
                Icon { visible: !peak.shown; anchors.centerIn: parent; icon: "padlock"; tint: Theme.shade }
                Pressable {
                    id: peak

                    name: "峰"
                    tag: ""
                    call: "选择副本"
                    argument: place.chapter + 1
                    anchors.centerIn: parent
                    width: 300
                    height: 320

                    Picture { name: "当前进度"; tag: ""; anchors.centerIn: parent; size: 280; source: "pic/主线副本/光晕" }
                    Seal { name: "守山灵兽"; tag: ""; anchors.centerIn: parent; details: false }
                    Item {
                        y: 226
                        width: parent.width
                        height: 104

                        Lacquer {}
                        Label { name: "地图名字"; tag: ""; y: 8; width: parent.width; centred: true; color: Theme.brightGold }
                        Stars { name: "大关卡星"; tag: ""; y: 56; size: 36; anchors.horizontalCenter: parent.horizontalCenter }
                        Badge { x: -16; y: -14; text: place.chapter + 1 }
                    }
                    RedDot { x: 196; y: 86 }
                }
            }
        }
    }
}
