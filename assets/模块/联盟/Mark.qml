import QtQuick
import Engine
import "../../kit"

Panel {
    property alias text: badge.text
    property alias face: badge.color

    // Marked by the round reached once the brackets are read; an unread bracket shows none.
    shown: false
    width: badge.width
    height: badge.height

    Badge { id: badge; edged: false; textColor: Theme.paper }
}
