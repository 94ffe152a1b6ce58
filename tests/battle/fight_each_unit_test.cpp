/*
 * Plays hits on a single unit and looks at its node at chosen moments of the animation. BeHit
 * starts a reaction and returns; harness.wait then runs time forward, so checks before a wait see
 * the start and those after it the middle or the end. The waits depend on the animations' lengths,
 * and a changed duration can fail a test here.
 */
#include "battle/older_unit/fight_each_unit.h"

#include "support/game_test.h"

namespace {

class OlderUnit : public GameTest {
 protected:
  OlderUnit() { unit->HP = unit->HP_Original = 2000; }

  engine::Node part(std::string_view name) const { return node.child(name); }
  std::string text(std::string_view name) const { return part(name).text().get(); }

  // Declared before node, whose initializer passes it to show(); members are initialized in this
  // order.
  std::shared_ptr<FightEachUnit> unit = std::make_shared<FightEachUnit>();
  engine::Node node = show(R"qml(Group {
    Picture { name: "bottom" }
    Label { name: "hp" }
    Label { name: "damage"; shown: false }
    Label { name: "CritText"; shown: false }
    Group { name: "touji"; shown: false; Group { name: "touji1" } }
    Group { name: "dodge"; shown: false; Group { name: "Child" } }
    Group { name: "Relive"; Repeater { model: 2; Group { name: "+ (" + index + ")" } } }
    Repeater { model: ["lose", "crit", "格挡tx", "rebound"]; Group { name: modelData; shown: false } }
    Repeater { model: ["airwall", "AddDamage", "ReduceDamage"]; Group { name: modelData } }
  })qml",
                           unit);
};

TEST_F(OlderUnit, AHitKnocksItBackTakesHpAndEndsTheAction) {
  int ended = 0;
  unit->CallMainScriptFunc = [&] { ++ended; };
  const float home = node.position().x;
  unit->BeHit({.direction = 1, .hitValue = 300, .is_LastOne = true});
  // At 0.2 s the unit is still pushed back; by 0.6 s it is home and shows 2000 - 300 = 1700.
  harness.wait(0.2s);
  EXPECT_EQ(text("damage"), "-300");
  EXPECT_GT(node.position().x, home + 10);
  harness.wait(0.4s);
  EXPECT_EQ(text("hp"), "血1700");
  EXPECT_FALSE(part("damage").shown());
  EXPECT_NEAR(part("damage").position().y, 70, 0.01);
  EXPECT_NEAR(node.position().x, home, 0.01);
  // The action ends after the movement, between 0.6 s and 1 s; counting the calls also catches a
  // second one.
  EXPECT_EQ(ended, 0);
  harness.wait(0.4s);
  EXPECT_EQ(ended, 1);
}

TEST_F(OlderUnit, ASkillCountsUpByTenthsAndLeavesItWhereItStood) {
  const float home = node.position().x;
  unit->BeHit({.hitValue = 1000, .atkType = 2});
  // Three of ten steps of 100 have passed.
  harness.wait(0.25s);
  EXPECT_EQ(text("damage"), "-300");
  harness.wait(2s);
  EXPECT_EQ(text("damage"), "-1000");
  EXPECT_EQ(unit->HP, 1000);
  EXPECT_NEAR(node.position().x, home, 0.01);

  unit->BeHit({.hitValue = 7, .atkAll = true});
  harness.wait(0.25s);
  // Three exact tenths of 7 are 2.1, yet the text must read 3, so truncating the sum would fail
  // here.
  EXPECT_EQ(text("damage"), "-3");
}

TEST_F(OlderUnit, ItFallsIgnoresFurtherHitsAndRevives) {
  unit->BeHit({.HitIndex = 7, .hitValue = 2000, .Crit = true});
  harness.wait(1.5s);
  EXPECT_EQ(text("CritText"), "-2000");
  EXPECT_EQ(text("hp"), "血0");
  EXPECT_TRUE(part("lose").shown());

  // The unit has fallen at 0 HP, and a further hit must not even begin its effects.
  unit->BeHit({.hitValue = 5, .Block = true});
  EXPECT_FALSE(part("格挡tx").shown());
  EXPECT_FALSE(part("damage").shown());

  unit->ReLive();
  harness.wait(1s);
  EXPECT_EQ(text("hp"), "血2000");
  EXPECT_FALSE(part("lose").shown());
}

TEST_F(OlderUnit, ADodgeStillTakesHpUnlessItIsOfAnAttackOnAll) {
  unit->BeHit({.HitIndex = 6, .hitValue = 50, .Dodge = true});
  harness.wait(1s);
  EXPECT_EQ(unit->HP, 1950);
  EXPECT_EQ(text("damage"), "");
  // With atkAll the same 50 leaves HP at the 1950 of the first dodge.
  unit->BeHit({.HitIndex = 6, .hitValue = 50, .Dodge = true, .atkAll = true});
  harness.wait(3s);
  EXPECT_EQ(unit->HP, 1950);
}

TEST_F(OlderUnit, AnUnknownReactionPlaysOnlyTheWords) {
  unit->BeHit(
      {.HitIndex = 10, .hitValue = 9, .Crit = true, .Dodge = true, .Block = true, .Rebound = true, .beTouJi = true});
  for (const auto* word : {"touji", "crit", "dodge", "格挡tx", "rebound"}) EXPECT_TRUE(part(word).shown()) << word;
  harness.wait(2s);
  for (const auto* word : {"crit", "dodge", "rebound"}) EXPECT_FALSE(part(word).shown()) << word;
  // This one ends transparent rather than hidden, so its opacity is checked instead of shown().
  EXPECT_EQ(part("touji").opacity(), 0);
  EXPECT_NEAR(part("touji/touji1").position().x, -250, 0.01);
  EXPECT_EQ(unit->HP, 2000);
}

TEST_F(OlderUnit, MarkersFadeAndBloodthirstTints) {
  unit->AddAirWall();
  unit->AddDamage();
  unit->ReduceDamage();
  unit->AddLikeBlood();
  harness.wait(1.5s);
  // The wall settles at 0.89 and stays, while the two damage markers fade out.
  EXPECT_NEAR(part("airwall").opacity(), 0.89, 0.001);
  EXPECT_EQ(part("AddDamage").opacity(), 0);
  EXPECT_EQ(part("ReduceDamage").opacity(), 0);
  EXPECT_LT(part("bottom").image().tint().g, 0.9);
}

}  // namespace
