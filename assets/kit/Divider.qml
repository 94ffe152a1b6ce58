import QtQuick

Rectangle {
    implicitWidth: parent.width
    height: 2
    color: Theme.hairline
}
