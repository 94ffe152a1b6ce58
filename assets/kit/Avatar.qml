import QtQuick

import Engine
// A player's face, which 玩家头像C puts together from the pictures in pic/脸/.
Group {
    id: avatar
    property int size: 140
    // How many variants each part has, in the order of drawing.
    readonly property var variants: ({ 脸型: 3, 眼睛: 5, 眉毛: 4, 鼻子: 6, 嘴巴: 6, 头发: 8, 胡子: 6 })

    // Only hair and beards (for women, ornaments) differ by sex.
    function picture(sex, part, variant) {
        return "pic/脸/" + (part === "头发" || part === "胡子" ? sex : "") + part + "/" + variant
    }

    name: "玩家头像"
    tag: "UI不检查"
    components: "玩家头像C"
    implicitWidth: size
    implicitHeight: size

    // One body for each sex, with every variant of every part; the female one is built when a face first needs it.
    component Body: Picture {
        id: body
        property string sex
        name: sex + "身体"; size: avatar.size; source: "pic/脸/" + name
        Repeater {
            model: Object.keys(avatar.variants)
            Group {
                id: group
                readonly property string part: modelData
                name: body.sex + part + "组"
                Repeater {
                    model: avatar.variants[group.part]
                    Picture { name: "样式" + index; size: avatar.size; source: avatar.picture(body.sex, group.part, index); shown: index === 0 }
                }
            }
        }
    }

    Box { anchors.fill: parent; radius: Theme.smallRadius; color: Qt.darker(Theme.paper, 1.15) }
    Body { sex: "男" }
    Later { Body { sex: "女"; shown: false } }
    Box { anchors.fill: parent; radius: Theme.smallRadius; color: "transparent"; border { width: Theme.edge; color: Theme.gold } }
}
