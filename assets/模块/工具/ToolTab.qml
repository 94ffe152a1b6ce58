import QtQuick
import Engine
import "../../kit"

// One tab of the tools' page: the whole canvas below the tabs, so that its dialogs stay its own.
Node {
    default property alias content: column.data

    tag: "UI面板"
    stage: true
    holder: column
    width: Theme.canvasWidth
    height: Theme.canvasHeight

    Column { id: column; x: Theme.margin; y: 150; width: parent.width - 2 * x; spacing: Theme.gap }
}
