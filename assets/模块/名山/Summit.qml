import QtQuick
import "../../kit"

// Whoever holds the mountain, before its peaks, and what they have to say.
Plate {
    id: summit

    height: 600

    Picture { x: 20; y: 170; width: 400; height: 260; fit: "stretch"; source: "pic/主线副本/山"; opacity: 0.35 }
    Picture { x: summit.width - 420; y: 170; width: 400; height: 260; fit: "stretch"; source: "pic/主线副本/山"; opacity: 0.35 }
    Picture { anchors.centerIn: figure; size: 420; source: "pic/主线副本/光晕"; opacity: 0.6 }
    Picture { id: figure; name: "boss图"; x: (summit.width - width) / 2; y: 110; size: 290 }
    Heading { name: "Tboss名字"; y: 24; size: Theme.titleText }
    Well {
        x: Theme.padding
        y: 430
        width: summit.width - 2 * x
        height: 142

        Label { name: "T对话boss名字"; x: 24; y: 16; size: Theme.captionText; color: Theme.brightGold }
        Label { id: words; name: "T对话内容"; x: 24; y: 70; width: parent.width - 2 * x }
        Caption { visible: !words.text; x: 24; y: 72; text: "守卫横剑拦在山道上,一言不发。" }
    }
}
