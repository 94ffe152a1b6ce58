import QtQuick

// A centred row, usually of buttons.
Item {
    default property alias content: row.data
    property alias spacing: row.spacing

    implicitWidth: parent?.width ?? 0
    implicitHeight: row.height

    Row { id: row; anchors.centerIn: parent; spacing: 32 }
}
