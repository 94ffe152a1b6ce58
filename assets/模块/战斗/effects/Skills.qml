pragma Singleton
import QtQuick
import "../../../kit"

// What each talent art looks like: how it moves, its hue, its figure and its motes.
QtObject {
    readonly property int count: 95
    readonly property int fallback: 45

    function look(skill) {
        const [motion, hue, figure, mote] = table[skill] ?? table[fallback]
        return { motion, hue, figure, mote, seed: skill }
    }

    readonly property var table: ({
        0: ["Swirl", Hues.spirit, "fox-tail", "small-fire"], // 妖异狐火
        1: ["Rise", Hues.fire, "flamer", "small-fire"], // 天火焚世
        2: ["Burst", Hues.sun, "sun-radiations", "small-fire"], // 万丈金火
        3: ["Waves", Hues.jade, "dragon-spiral", "musical-notes"], // 龙族音律
        4: ["Bolt", Hues.thunder, "charging-bull", "power-lightning"], // 天雷猛冲
        5: ["Devour", Hues.shadow, "eclipse", "moon"], // 天狗食月
        6: ["Waves", Hues.water, "turtle-shell", "bubbles"], // 天地龟息
        7: ["Rain", Hues.fire, "fire-ring", "burning-meteor"], // 漫天火雨
        8: ["Waves", Hues.sun, "spiked-dragon-head", "polar-star"], // 龙之威严
        9: ["Smash", Hues.sun, "scales", "polar-star"], // 秉公而断
        10: ["Burst", Hues.blossom, "bright-explosion", "sparkles"], // 烟火猛击
        11: ["Waves", Hues.earth, "ringing-bell", "musical-notes"], // 洪钟之鸣
        12: ["Rise", Hues.water, "big-wave", "drop"], // 驱邪避火
        13: ["Swirl", Hues.steel, "scroll-unfurled", "quill-ink"], // 智慧斯文
        14: ["Smash", Hues.steel, "stone-tablet", "rock"], // 神龟驼碑
        15: ["Rise", Hues.jade, "sea-dragon", "small-fire"], // 青龙吐息
        16: ["Rain", Hues.blood, "raven", "feather"], // 九头连啄
        17: ["Smash", Hues.water, "sperm-whale", "drop"], // 鲲撞
        18: ["Slash", Hues.blood, "horn-internal", "polar-star"], // 狰
        19: ["Devour", Hues.earth, "boar-tusks", "rock"], // 梼杌
        20: ["Devour", Hues.spirit, "fangs", "fluffy-swirl"], // 混沌恶犬
        21: ["Smash", Hues.sun, "eagle-emblem", "feather"], // 大鹏冲击
        32: ["Slash", Hues.sun, "earth-crack", "rock"], // 天地崩裂爪
        41: ["Devour", Hues.blood, "black-hole-bolas", "rock"], // 吞噬天地
        42: ["Slash", Hues.jade, "claw-slashes", "linden-leaf"], // 疾风爪
        43: ["Slash", Hues.spirit, "wind-hole", "crystal-shine"], // 真空撕裂
        44: ["Burst", Hues.thunder, "dragon-head", "polar-star"], // 龙之冲击
        45: ["Slash", Hues.fire, "flame", "small-fire"], // 火焰撕裂
        46: ["Slash", Hues.frost, "snowflake-2", "snowflake-1"], // 暴雪爪
        47: ["Waves", Hues.fire, "sun", "small-fire"], // 天下大旱
        48: ["Rain", Hues.jade, "raining", "drop"], // 呼风唤雨
        49: ["Swirl", Hues.shadow, "yin-yang", "polar-star"], // 天地变异
        50: ["Rain", Hues.steel, "crossed-swords", "plain-dagger"], // 剑雨
        51: ["Rain", Hues.earth, "meteor-impact", "rock"], // 天崩
        52: ["Swirl", Hues.fire, "dragon-spiral", "small-fire"], // 火龙
        53: ["Swirl", Hues.jade, "wind-slap", "linden-leaf"], // 悲悯清风
        54: ["Swirl", Hues.blossom, "lotus", "butterfly"], // 奇迹乱舞
        55: ["Burst", Hues.frost, "shattered-glass", "crystal-shine"], // 破碎一击
        56: ["Smash", Hues.shadow, "hoof", "crystal-shine"], // 踏碎虚空
        57: ["Smash", Hues.earth, "thor-hammer", "rock"], // 猛锤地面
        58: ["Rise", Hues.sun, "feathered-wing", "feather"], // 凌霄冲撞
        59: ["Waves", Hues.water, "wave-crest", "drop"], // 大海啸
        60: ["Bolt", Hues.sun, "triple-claws", "power-lightning"], // 雷神爪
        61: ["Waves", Hues.thunder, "dragon-head", "musical-notes"], // 龙吟
        62: ["Waves", Hues.steel, "wolf-howl", "fluffy-swirl"], // 大声呼啸
        63: ["Burst", Hues.earth, "falling-rocks", "rock"], // 碎石攻击
        64: ["Smash", Hues.blood, "bird-claw", "feather"], // 猛啄
        65: ["Rain", Hues.water, "heavy-rain", "drop"], // 下暴雨
        66: ["Slash", Hues.earth, "grasping-claws", "rock"], // 大地爪
        67: ["Slash", Hues.shadow, "triple-scratches", "bat"], // 暗黑爪
        68: ["Burst", Hues.fire, "claws", "spiky-explosion"], // 爆裂爪
        69: ["Slash", Hues.water, "water-splash", "drop"], // 海破爪
        70: ["Rise", Hues.frost, "water-splash", "bubbles"], // 喷水
        71: ["Burst", Hues.water, "water-splash", "drop"], // 水炮
        72: ["Bolt", Hues.spirit, "lightning-helix", "power-lightning"], // 天雷袭
        73: ["Swirl", Hues.earth, "sandstorm", "rock"], // 沙尘暴
        74: ["Waves", Hues.blossom, "g-clef", "musical-notes"], // 精灵之歌
        75: ["Swirl", Hues.water, "big-wave", "bubbles"], // 海之波动
        76: ["Waves", Hues.frost, "sonic-boom", "crystal-shine"], // 真空波
        77: ["Swirl", Hues.frost, "whirlwind", "maple-leaf"], // 狂风
        78: ["Swirl", Hues.thunder, "tornado", "linden-leaf"], // 飓风
        79: ["Rise", Hues.jade, "pine-tree", "linden-leaf"], // 森罗万象
        80: ["Rise", Hues.blood, "fireball", "small-fire"], // 阳火克命
        81: ["Devour", Hues.sun, "carnivore-mouth", "polar-star"], // 贪婪吞噬
        82: ["Rain", Hues.spirit, "bird-claw", "feather"], // 九头争啄
        83: ["Slash", Hues.steel, "claw-slashes", "polar-star"], // 利爪
        84: ["Smash", Hues.frost, "sperm-whale", "bubbles"], // 巨鲲撞击
        85: ["Burst", Hues.blood, "charging-bull", "rock"], // 野蛮冲撞
        86: ["Rise", Hues.steel, "tornado", "maple-leaf"], // 龙卷风
        87: ["Bolt", Hues.blood, "claws", "polar-star"], // 屠神爪
        88: ["Devour", Hues.steel, "shark-jaws", "fluffy-swirl"], // 巨吞
        89: ["Smash", Hues.fire, "hoof", "rock"], // 强力兽蹄
        90: ["Burst", Hues.steel, "bull-horns", "polar-star"], // 冲撞
        91: ["Waves", Hues.jade, "turtle-shell", "bubbles"], // 龟息
        92: ["Smash", Hues.jade, "hoof", "linden-leaf"], // 兽蹄
        93: ["Devour", Hues.fire, "shark-jaws", "small-fire"], // 强力巨吞
        94: ["Waves", Hues.sun, "hummingbird", "musical-notes"], // 鸟鸣
    })
}
