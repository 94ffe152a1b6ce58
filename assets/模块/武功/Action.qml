import QtQuick
import "../../kit"

Panel { x: 821; y: 61; width: 164; height: Theme.touch }
