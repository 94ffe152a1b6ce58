import QtQuick
import Engine

// A one-line field. `limit`, `allowed` (such as "0-9") and `masked` hold for typing and pasting alike.
InputNode {
    id: field
    property alias hint: hint.text

    tag: "UIinput"
    implicitWidth: parent?.width ?? 0
    implicitHeight: 96

    Well { anchors.fill: parent; border { width: 2; color: editor.activeFocus ? Theme.brightGold : Theme.hairline } }
    Caption { id: hint; visible: !editor.displayText; anchors { fill: parent; leftMargin: 24; rightMargin: 24 } opacity: 0.7 }
    TextInput {
        id: editor
        anchors.fill: parent
        leftPadding: 24
        rightPadding: 24
        clip: true
        text: field.text
        color: Theme.paper
        selectionColor: Theme.jade
        selectByMouse: true
        font { family: Theme.typeface; pixelSize: Theme.largeText }
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.masked ? TextInput.Password : TextInput.Normal
        passwordCharacter: "●"
        activeFocusOnTab: true
        onVisibleChanged: if (!visible) focus = false
        onTextEdited: {
            field.text = text
            if (text !== field.text) text = Qt.binding(() => field.text)
            field.report()
        }
    }
}
