// Four small test components of the developers, each attached to the tools' page by hand and worked from the
// keyboard. Their keys act only while no input field has the keyboard.
#pragma once

#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "core/net/frame.h"
#include "engine/component.h"

// Places pooled skill effects: Left and Right choose the number, Up and Down place one above and below.
class 技能测试脚本 : public engine::Component {
 public:
  int 当前序号 = 0;

 protected:
  void keyPressed(std::string_view key) override;

 private:
  void 放置(engine::Vec2 位置);
};

// K sends one test battle frame for the account of the save's first record.
class 测试战斗C : public engine::Component {
 public:
  void 开启测试战斗();

  // Command 100, then 4, then the account at bytes 2 to 9: nothing when the save holds no account.
  static std::optional<Frame> 测试战斗帧();

 protected:
  void keyPressed(std::string_view key) override;
};

// Collects the texts on show four times a second and on B; M writes them, in the order first seen, to 全文案.txt in
// the data folder. Input fields, and texts that read as whole numbers, are left out.
class 页面文本抓取工具 : public engine::Component {
 public:
  float 秒 = 0.25f;
  tsl::ordered_map<std::string, int> dic;

  void 抓取页面全文字();
  void 查看全列表();
  bool 写入文件(const std::string& text, const std::string& 标题);

  // What the collector takes: each text once, never a number.
  void 收集(const std::string& 文字);

 protected:
  void frame() override;
  void keyPressed(std::string_view key) override;
};

// Sends the two registration lines of the test account when it starts, once.
class 测试发消 : public engine::Component {
 public:
  void 发送注册();

 protected:
  void started() override { 发送注册(); }
};
