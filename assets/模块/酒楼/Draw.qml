import QtQuick
import Engine
import "../../kit"

Button { y: 1104 - height / 2; width: 310; height: 110; size: Theme.largeText }
