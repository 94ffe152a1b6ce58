import QtQuick
import "../../kit"

Picture {
    property string beast
    source: "图集/抽卡品质框图/0/round"
    Picture { anchors.centerIn: parent; size: parent.size * 0.7; source: "pic/怪物/怪物_抠图/金色怪/" + parent.beast }
}
