import QtQuick
import "../../../kit"
import "../effects"

// The name of the skill being cast. It sweeps in from the left for the player's side, from the right for the other.
Timeline {
    id: banner
    property bool own
    property int skill
    readonly property var look: Skills.look(skill)

    opacity: span(0, 0.08) * (1 - span(0.82, 1))

    Ribbon { height: 110; hue: banner.own ? Theme.cinnabar : Qt.darker(Theme.violet, 1.4) }
    Row {
        anchors { centerIn: parent; horizontalCenterOffset: (banner.own ? 1 : -1) * (500 * banner.eased(0, 0.16) + 40 * banner.progress - 520) }
        spacing: Theme.gap

        Icon { anchors.verticalCenter: parent.verticalCenter; icon: banner.look.figure; size: 84 }
        GradientLabel { name: "文字"; size: Theme.hugeText }
    }
}
