import QtQuick
import "../../kit"

Icon { anchors.horizontalCenter: parent.horizontalCenter; size: 260; icon: "secret-book"; tint: Theme.gold }
