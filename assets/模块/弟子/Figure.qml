import QtQuick
import Engine
import "../../kit"

Label { width: 104; height: 102; centred: true }
