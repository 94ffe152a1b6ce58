import QtQuick
import "../../kit"

Button { quiet: true; width: 120 }
