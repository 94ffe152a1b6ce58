import QtQuick
import "../../kit"

Stat { label: "强度"; visible: children[1].shown }
