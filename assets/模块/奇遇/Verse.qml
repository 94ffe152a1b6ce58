import QtQuick
import "../../kit"

Label { width: parent.width; centred: true; size: Theme.largeText; color: Theme.paper; rimmed: true }
