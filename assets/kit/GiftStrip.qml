import QtQuick
import Engine

// A centred row of gifts, for 礼品::陈列.
Cells {
    id: strip
    property int size: 120

    spacing: 12

    Prototype { Gift { name: "礼品"; shown: false; size: strip.size } }
}
