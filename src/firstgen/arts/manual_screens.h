// The manual slots of one art, and the composing of manuals from their pages.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/older/older_screen.h"
#include "equipment/arts/art_record.h"
#include "equipment/manuals/older_manual_table.h"

namespace 旧版武功 {

// The wording, then the stored percent and "%", or "+" and the flat value.
std::string 秘诀加成文字(const 秘诀Config::秘诀data& r);
// Every owned manual as a table record, with its unique id and the art that carries it.
std::vector<秘诀Config::秘诀data> 返回可装备的秘诀List();

}  // namespace 旧版武功

class 武功秘诀UIBaseNew : public UIBase {
 protected:
  void created() override;
  void 初始化(const std::string& info) override;
  void 点击按钮(engine::Button btn) override;

 private:
  static constexpr int 槽位数 = 3, 装备行数 = 6;

  void 刷新秘诀槽();
  void 点击秘诀(int i);
  void 点击装备秘诀(int j);
  void 确定回收();

  engine::Node 秘诀页();

  engine::Node 武功秘诀页obj;  // Taken when the page is first opened.
  std::array<engine::Button, 槽位数> BTN点击秘诀;
  std::array<engine::Button, 装备行数> BTN秘诀装备;
  std::array<engine::Node, 槽位数> 装备显示obj;
  std::array<engine::Text, 槽位数> T当前状态, T秘诀名字, T秘诀品质, T秘诀描述;
  engine::Text T武功名字, T武功品质, T武功精研等级;
  int id武功获得 = 0;
  std::shared_ptr<武功运行Data> data武功 = std::make_shared<武功运行Data>();  // The store's own record.
  int 点击当前index = -1;
  std::vector<秘诀Config::秘诀data> 可装备秘诀;
};

class 秘诀合成UIBaseNew : public UIBase {
 protected:
  void 初始化() override;
  void 刷新列表() override;
  void 点击按钮(engine::Button btn) override;

 private:
  void 合成武功秘诀(int id);

  int id合成当前残本 = 0;
};
