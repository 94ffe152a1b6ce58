import QtQuick
import Engine
import "../../../kit"
import "../effects"

// One fighter. The item itself is a point at its feet, and the seal's centre is `lift` above that.
Group {
    id: unit
    property real 方位: -1
    readonly property color side: 方位 < 0 ? Hues.jade : Hues.blood
    readonly property int lift: 140

    // The game runs each of these between 0 and 1.
    property real fallen
    property real charge
    property real lunge
    property real heading // of the lunge, in radians from straight up

    readonly property real flinch: hit.shown ? hit.swell(0, 0.7) : 0

    components: "战斗单位C"
    shown: false

    Timeline {
        name: "败北"
        id: remains
        shown: false

        SpriteNode { source: seal.source; variant: "round"; size: 170; dy: -110; tint: Theme.stone; opacity: 0.55 }
        SpriteNode { source: portrait.source; size: 120; dy: -110; rotation: 70 * unit.方位; opacity: 0.3 }
        Word { text: "败"; size: 52; dx: 56; dy: -56; from: Theme.muted; to: Theme.muted; opacity: 0.8 * remains.span(0, 0.3) }
        SpriteNode { source: portrait.source; size: 150; dy: -120 - 190 * remains.eased(0, 1); tint: Hues.frost; opacity: 0.7 * (1 - remains.progress) }
    }

    SpriteNode { source: "battle/glow"; fit: "stretch"; width: 300; height: 110; dy: -26; tint: Hues.dark; opacity: 0.8 }

    Item {
        y: -unit.lift
        rotation: unit.heading * 180 / Math.PI
        opacity: unit.lunge

        SpriteNode { source: "battle/glow"; fit: "stretch"; width: 230; height: 560; dy: 190; tint: unit.side }
        Repeater {
            model: [-70, 0, 70]
            SpriteNode { source: "battle/streak"; fit: "stretch"; width: 380; height: 18; rotation: 90; dx: modelData; dy: modelData ? 210 : 280 }
        }
    }
    Item {
        y: -unit.lift
        opacity: unit.charge < 1 ? Math.min(1, 2 * Math.sin(Math.PI * unit.charge)) : 0

        SpriteNode { source: "battle/glow"; fit: "stretch"; size: 440; tint: Hues.sun }
        SpriteNode { source: "battle/circle"; fit: "stretch"; size: 350; tint: Hues.sun; rotation: 120 * unit.charge; scale: 0.85 + 0.25 * unit.charge }
    }

    SpriteNode {
        id: seal
        name: "左头像"
        variant: "round"
        size: 216
        dy: -unit.lift + 30 * unit.fallen + 16 * unit.flinch * -unit.方位
        rotation: unit.方位 * (70 * unit.fallen + 12 * unit.flinch)
        scale: 1 - 0.22 * unit.fallen - 0.08 * unit.flinch
        opacity: 1 - 0.55 * unit.fallen

        SpriteNode { id: portrait; name: "角色"; size: 150 }
    }
    SpriteNode { name: "护盾tx"; shown: false; source: "battle/bubble"; fit: "stretch"; size: 280; dy: -unit.lift; tint: Hues.frost; opacity: 0.6 }
    Group {
        name: "名字底"
        x: -width / 2
        y: -52
        width: 190
        height: 42

        Box { anchors.fill: parent; radius: Theme.smallRadius; color: Theme.ink; border { width: 2; color: Theme.hairline } }
        Label { name: "怪物名"; width: parent.width; height: parent.height; centred: true; size: Theme.captionText }
    }
    Group {
        name: "血量bg"
        x: -width / 2
        y: -4
        width: 248
        height: 36

        Box { anchors.fill: parent; radius: height / 2; color: Hues.dark; border { width: 2; color: Theme.hairline } }
        SpriteNode { name: "残血"; source: "battle/bar"; fit: "stretch"; width: 240; height: 28; tint: Hues.sun }
        SpriteNode { name: "血量"; source: "battle/bar"; fit: "stretch"; width: 240; height: 28; tint: unit.方位 < 0 ? Qt.lighter(Theme.jade, 1.2) : Qt.lighter(Theme.cinnabar, 1.1) }
    }
    Label { name: "T血量"; x: -120; y: -4; width: 240; height: 36; centred: true; rimmed: true; size: Theme.smallText }

    Timeline {
        id: hit
        name: "受击"
        shown: false
        y: -unit.lift

        SpriteNode { source: "battle/ring"; fit: "stretch"; size: 340; tint: Hues.sun; scale: 0.4 + 0.6 * hit.eased(0, 1); opacity: 1 - hit.progress }
        SpriteNode { source: "battle/spark"; fit: "stretch"; size: 320; tint: Hues.sun; scale: 0.5 + 0.6 * hit.eased(0, 0.5); opacity: 1 - hit.span(0.2, 0.7) }
        SpriteNode { source: "battle/streak"; fit: "stretch"; width: 400; height: 30; rotation: -38; scale: 0.5 + 0.5 * hit.eased(0, 0.4); opacity: 1 - hit.span(0.3, 0.9) }
    }
    Group {
        name: "格挡tx"
        shown: false
        y: -unit.lift

        SpriteNode { source: "battle/ring"; fit: "stretch"; size: 230; tint: Hues.water }
        SpriteNode { source: "icon/bordered-shield"; size: 130; tint: Hues.frost }
    }
    Timeline {
        id: nirvana
        name: "涅槃"
        shown: false
        y: -unit.lift

        SpriteNode { source: "battle/rays"; fit: "stretch"; size: 620; tint: Hues.sun; rotation: 60 * nirvana.progress }
        SpriteNode { source: "battle/glow"; fit: "stretch"; size: 460; tint: Hues.fire }
        SpriteNode { source: "icon/condor-emblem"; size: 280; tint: Hues.sun; dy: 10 - 70 * nirvana.progress }
        Word { text: "涅槃重生"; dy: 90; to: Hues.fire }
    }
    Group {
        name: "格挡反击拳头tx"
        shown: false

        SpriteNode { source: "battle/glow"; fit: "stretch"; width: 340; height: 220; dy: -unit.lift; tint: Hues.fire }
        SpriteNode { source: "icon/punch-blast"; size: 170; dy: -unit.lift }
    }
    Word { name: "连击字"; shown: false; text: "连击"; size: 68; dx: -90; dy: -240; to: Hues.water }

    Group {
        name: "特效位置父物体"

        Repeater {
            model: [[0, -100], [0, 116], [0, 0], [0, 58], [0, -50]]
            Group { name: "位置" + index; x: modelData[0]; y: modelData[1] }
        }
    }

    Group {
        name: "浮字"

        Group { name: "闪字位" }
        Word { name: "T普伤字"; shown: false; size: 76; dy: -120; from: Hues.flash; to: unit.方位 < 0 ? Hues.blood : Theme.paper }
        Word { name: "T暴击字"; shown: false; size: 104; dy: -120; from: Hues.sun; to: Qt.lighter(Hues.fire, 1.15) }
        Group {
            name: "暴字"
            shown: false
            x: 84
            y: -56

            SpriteNode { source: "battle/spark"; fit: "stretch"; width: 230; height: 170; tint: Hues.blood }
            Word { text: "暴击"; size: 50; rotation: -10; to: Hues.sun }
        }
        Word { name: "挡字"; shown: false; text: "格挡"; size: 64; dy: -50; to: Hues.water }
        Word { name: "透击tx"; shown: false; text: "透击"; size: 46; dx: -84; dy: -70; to: Hues.spirit }
        Timeline {
            id: healing
            name: "Relive"
            shown: false
            y: -110

            Word { text: "回命"; size: 84; to: Hues.jade }
            Repeater {
                model: [[-130, -30], [-70, -110], [60, -120], [135, -20], [0, 70]]
                SpriteNode { source: "icon/health-normal"; size: 56; tint: Hues.jade; dx: modelData[0]; dy: modelData[1] - 30 * healing.span(0, 0.3); opacity: healing.during(0, 1) }
            }
        }
        Group {
            name: "Talk"
            components: "Onenbale控制"
            shown: false
            // It opens towards the middle of the field, and never leaves the canvas.
            x: Math.max(Theme.margin - unit.x, Math.min(-width / 2, Theme.canvasWidth - Theme.margin - width - unit.x))
            y: unit.方位 < 0 ? -280 - height : 66
            width: 640
            height: 150

            Rectangle { x: -parent.x - 20; y: (unit.方位 < 0 ? parent.height : 0) - 20; width: 40; height: 40; rotation: 45; color: Theme.paper }
            Box { anchors.fill: parent; radius: Theme.radius; color: Theme.paper }
            Label { name: "对白"; x: Theme.padding; width: parent.width - 2 * x; height: parent.height; wrap: true; centred: true; onDark: false; color: Theme.ink; size: Theme.largeText }
        }
    }
}
