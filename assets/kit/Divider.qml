import QtQuick

Rectangle {
    implicitWidth: parent?.width ?? 0
    height: 2
    color: Theme.hairline
}
