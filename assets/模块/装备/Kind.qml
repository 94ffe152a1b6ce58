import QtQuick
import "../../kit"

Tab {
    width: 240
    selected: mark.shown
    Group { id: mark; name: "选中"; shown: false }
}
