import QtQuick
import "../../kit"

Button { tag: "UI大功能按钮"; quiet: true; width: 240 }
