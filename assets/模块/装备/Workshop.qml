import QtQuick
import "../../kit"

Medallion { tag: "UI二级功能按钮"; size: 100; face: Theme.jade }
