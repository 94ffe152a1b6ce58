import QtQuick

// A chest that is earned at `goal`, ever finer from `grade` 1 to 5. Its children are "已领取" and "红点".
Pressable {
    id: chest
    property int grade: 1
    property alias goal: goal.text
    property int size: 104

    tag: "UI图"
    width: size
    height: size + 32

    Picture { size: chest.size; source: `图集/宝箱${chest.grade}图/${taken.shown ? 2 : dot.shown ? 1 : 0}` }
    Caption { id: goal; y: chest.size - 4; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.smallText }
    Group {
        id: taken
        name: "已领取"
        shown: false
        width: chest.size
        height: chest.size

        Badge { anchors.centerIn: parent; rotation: -12; color: Theme.jade; text: "已领" }
    }
    RedDot { id: dot; x: chest.size - width; y: 4 }
}
