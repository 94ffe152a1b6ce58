import QtQuick
import "../../kit"

// One pairing of a tournament round: the two contestants face each other across the round's crossed swords.
Plate {
    tag: "UI不检查"
    shown: false
    width: 952
    height: 330

    Side { s: "左"; x: 16 }
    Side { s: "右"; mirrored: true; x: 532 }
    Picture { name: "对阵徽记"; source: "pic/紫禁之巅/对阵"; size: 92; x: 430; y: 60 }
    Button { name: "回放"; label: "回放"; plain: true; shown: false; x: 422; y: 234; width: 108; size: Theme.captionText }
}
