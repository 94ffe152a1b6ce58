import QtQuick

// One skill's effect on one target.
Timeline {
    id: effect
    property int skill: -1
    readonly property int skillCount: Skills.count

    components: "技能特效"

    Loader {
        readonly property var look: Skills.look(effect.skill)
        readonly property real progress: effect.progress

        source: effect.skill < 0 ? "" : look.motion + ".qml"
    }
}
