import QtQuick
import "../../kit"

Tile { y: 0; width: 237; height: 160 }
