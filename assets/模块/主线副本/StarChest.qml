import QtQuick
import "../../kit"

// A chest above the stars that it takes: dim until earned, aglow until claimed.
Pressable {
    id: chest

    property int number
    property string colour
    property bool earned: false

    name: "星星宝箱" + number
    width: 150
    height: 196

    Picture { visible: chest.earned && !claimed.shown; anchors.centerIn: figure; size: 200; source: "pic/主线副本/光晕" }
    Picture { id: figure; x: 15; y: 10; size: 120; source: `pic/主线副本/${chest.colour}宝箱图/${claimed.shown ? 1 : 0}`; opacity: chest.earned ? 1 : 0.5 }
    Group { id: claimed; name: "宝箱已领取"; shown: false; anchors.centerIn: figure; Badge { anchors.centerIn: parent; text: "已领取" } }
    Chip { x: 15; y: 144; width: 120; height: 50; color: Theme.ink; source: "icon/round-star"; name: "T宝箱星" + chest.number }
}
