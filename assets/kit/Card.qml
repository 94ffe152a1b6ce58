import QtQuick

// A lacquer card, as tall as the column of its content.
Plate {
    default property alias content: column.data
    property alias spacing: column.spacing

    holder: column
    implicitHeight: column.height + 2 * Theme.padding

    Column { id: column; x: Theme.padding; y: Theme.padding; width: parent.width - 2 * x; spacing: Theme.gap }
}
