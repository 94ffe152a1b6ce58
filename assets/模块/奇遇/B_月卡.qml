import QtQuick
import Engine
import "../../kit"

HubPage {
    title: "月卡"

    MemberCard {
        key: "小月卡"
        title: "月卡"
        icon: "moon"
        motto: "三十日好礼,免看广告"
        packTitle: "本月礼包"
        helpName: "查看月卡说明按钮"
        owned: !buyMonthly.shown

        Label { name: "T月卡剩余时间"; anchors.fill: parent; centred: true; color: Theme.good }
        Button { id: buyMonthly; name: "激活小月卡按钮"; label: "发电激活"; anchors.fill: parent }
    }
    MemberCard {
        key: "终身卡"
        title: "终身卡"
        icon: "sun"
        motto: "一朝激活,终身受用"
        packTitle: "激活礼包"
        helpName: "查看大月卡说明按钮"
        owned: !buyLifetime.shown

        Label { visible: !buyLifetime.shown; anchors.fill: parent; centred: true; color: Theme.good; text: "永久有效" }
        Button { id: buyLifetime; name: "激活终身卡卡按钮"; label: "发电激活"; anchors.fill: parent }
    }
    Later {
        Dialog {
            name: "月卡说明详情"
            title: "月卡说明"
            closeName: "关闭月卡说明详情按钮"

            HelpText {
                text: "1. 激活后三十天内有效，到期可再次激活。\n2. 每日奖励须当天领取，过期不补。\n3. 每次激活另有一份礼包。\n"
                    + "4. 免看广告直接领奖，观影堂无需等待。\n5. 练气时每天可多「看广告跳过」一次。\n6. 澜墟中踩到传送法阵，可「稍后传送」，化作传送令留待日后。\n"
                    + "7. 发电在浏览器中完成，返回游戏即生效。"
            }
        }
    }
    Later {
        Dialog {
            name: "大月卡说明详情"
            title: "终身卡说明"
            closeName: "关闭大月卡说明详情按钮"

            HelpText {
                text: "1. 激活后永久有效，可与月卡同时持有。\n2. 每日奖励须当天领取，过期不补。\n3. 激活礼包仅可领取一次。\n"
                    + "4. 免看广告直接领奖，观影堂无需等待。\n5. 发电在浏览器中完成，返回游戏即生效。"
            }
        }
    }
}
