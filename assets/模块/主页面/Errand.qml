import QtQuick
import "../../kit"

Medallion {
    property alias dot: redDot.name
    size: 100
    RedDot { id: redDot; tag: name === "红点" ? "" : "UI面板"; x: parent.width - 28; y: 0 }
}
