import QtQuick
import Engine
import "../../kit"

Medallion {
    property alias countName: count.name

    size: 104

    Badge { id: count; x: 72; y: -6; color: Theme.cinnabar }
}
