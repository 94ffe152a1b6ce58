import "../../kit"

Notice {
    title: "账号已在别处登录"
    icon: "key"
    text: "您的账号刚刚在另一台设备上登录。\n如非本人操作，请尽快联系客服。"

    Button { name: "确定按钮"; label: "退出游戏" }
}
