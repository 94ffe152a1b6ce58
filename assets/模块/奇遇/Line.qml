import QtQuick
import "../../kit"
import "../阵容"

Label { width: parent.width; centred: true }
