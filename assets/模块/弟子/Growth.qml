import QtQuick
import "../../kit"

Medallion { tag: "UI二级功能按钮"; size: 130; width: 220; face: Theme.jade }
