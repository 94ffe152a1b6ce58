import "../../kit"

Notice {
    title: "版本需要更新"
    icon: "scroll-unfurled"
    text: "江湖已有新气象。\n请安装最新版本后再来。"

    Button { name: "退出游戏按钮"; call: "退出游戏"; label: "退出游戏" }
}
