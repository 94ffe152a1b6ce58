import QtQuick
import "../../kit"

Label { width: parent.width; centred: true }
