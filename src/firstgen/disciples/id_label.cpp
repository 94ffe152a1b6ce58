#include "firstgen/disciples/id_label.h"

#include "data/art_table.h"
#include "firstgen/disciples/local_disciple_store.h"

engine::Routine ID转nameC::convert() {
  co_await engine::nextFrame();  // Whoever showed the text fills it in the same frame.
  const auto 文本 = node().text();
  const auto id = engine::tryParseInt(文本.get());
  if (!id) co_return;

  const auto 类型 = static_cast<转化类型>(node().setting<int>("转化类型_"));
  if (类型 == 转化类型::武功) 文本.set(武功Config::查看元数据(*id).武功名字);
  else if (类型 == 转化类型::弟子) 文本.set(弟子数据C::get弟子元Data(*id).名字);
}
