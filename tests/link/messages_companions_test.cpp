// Family 151 (Q-pets, mercenaries, pet trade, bank and life skills, the little devil) and the air
// light 152/1, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format.h"
#include "common/language.h"
#include "link/msg_sender.h"
#include "platform/exceptions.h"
#include "support/catalogue_test.h"

namespace {

using CompanionMessagesTest = CatalogueTest;

// Shop rows do not map straight to their byte: rows 1 and 4 go out unchanged, 5 and 6 one higher,
// 7 and 11 four higher (7 becomes 0B) and 12 five higher (11 hex). With first argument 2 and row
// -1 the row byte is left out altogether.
TEST_F(CompanionMessagesTest, Rows) {
  // A triple packs into five bytes: two for the item, two for the second value, one for the third.
  // 58205 is 0xE35D, so this one reads 5D E3 03 00 02.
  const ItemTriple pack{58205, 3, 2};
  // The second value needs both of its bytes here, so a builder that cut it to one, or swapped the
  // two, would show up: 02 01.
  const ItemTriple food{54001, 0x0102, 9};
  // The lambdas that use pack and food hold references to them, so the table has to be run inside
  // this function, while both still exist.
  const CatalogueRow rows[] = {
      {"151/1", [](Tqo_MsgSender& s) { s.SendMercenaryCmd1(10, "ok"); }, "97 01 0A 6F 6B"},
      {"151/2", [](Tqo_MsgSender& s) { s.SendMercenaryCmd2(); }, "97 02"},
      {"151/3", [](Tqo_MsgSender& s) { s.SendMercenaryCmd3(); }, "97 03"},
      {"151/4", [](Tqo_MsgSender& s) { s.SendMercenaryCmd4(3); }, "97 04 03"},
      {"151/5", [](Tqo_MsgSender& s) { s.SendMercenaryCmd5(2); }, "97 05 02"},
      {"151/6", [](Tqo_MsgSender& s) { s.SendMercenaryListCmd(0); }, "97 06 00"},
      {"151/7 NPC", [](Tqo_MsgSender& s) { s.SendQPetShopCmd(2, -1); }, "97 07 02"},
      {"151/7 row 1", [](Tqo_MsgSender& s) { s.SendQPetShopCmd(1, 1); }, "97 07 01 01"},
      {"151/7 row 4", [](Tqo_MsgSender& s) { s.SendQPetShopCmd(1, 4); }, "97 07 01 04"},
      {"151/7 row 5", [](Tqo_MsgSender& s) { s.SendQPetShopCmd(1, 5); }, "97 07 01 06"},
      {"151/7 row 6", [](Tqo_MsgSender& s) { s.SendQPetShopCmd(1, 6); }, "97 07 01 07"},
      {"151/7 row 7", [](Tqo_MsgSender& s) { s.SendQPetShopCmd(1, 7); }, "97 07 01 0B"},
      {"151/7 row 11", [](Tqo_MsgSender& s) { s.SendQPetShopCmd(1, 11); }, "97 07 01 0F"},
      {"151/7 row 12", [](Tqo_MsgSender& s) { s.SendQPetShopCmd(1, 12); }, "97 07 01 11"},
      {"151/8", [](Tqo_MsgSender& s) { s.SendRenameQPet("Bo"); }, "97 08 42 6F"},
      {"151/9", [](Tqo_MsgSender& s) { s.SendClaimQPet(); }, "97 09"},
      {"151/10", [](Tqo_MsgSender& s) { s.SendBoardQPet(); }, "97 0A"},
      {"151/11", [](Tqo_MsgSender& s) { s.SendQPetListCmd(4); }, "97 0B 04"},
      {"151/12", [](Tqo_MsgSender& s) { s.SendQPetCmd12(1); }, "97 0C 01"},
      {"151/13", [](Tqo_MsgSender& s) { s.SendQPetItemUse(54001); }, "97 0D F1 D2"},
      {"151/14", [](Tqo_MsgSender& s) { s.SendQPetCmd14(); }, "97 0E"},
      {"151/15", [](Tqo_MsgSender& s) { s.SendQPetCmd15(54009); }, "97 0F F9 D2"},
      {"151/16", [](Tqo_MsgSender& s) { s.SendPunishQPet(); }, "97 10"},
      {"151/17", [](Tqo_MsgSender& s) { s.SendScoldQPet(); }, "97 11"},
      {"151/18",
       [](Tqo_MsgSender& s) {
         // The pairs follow one another as single bytes with no count in front. An empty list is a
         // separate case that queues nothing, as the last test of this suite checks.
         s.SendQPetPoints({{1, 2}, {4, 10}});
       },
       "97 12 01 02 04 0A"},
      {"151/19", [](Tqo_MsgSender& s) { s.SendHealQPet(); }, "97 13"},
      {"151/20", [](Tqo_MsgSender& s) { s.SendRestQPet(); }, "97 14"},
      {"151/21", [](Tqo_MsgSender& s) { s.SendQPetLook(0x01020304); }, "97 15 04 03 02 01"},
      {"151/22", [](Tqo_MsgSender& s) { s.SendQPetTradeState(2); }, "97 16 02"},
      {"151/23",
       [&](Tqo_MsgSender& s) {
         // In the trade form every triple is followed by a 01, which makes six bytes per item. The
         // bank form below sends the same triples without it, so the two layouts can't share one
         // loop unchanged.
         s.SendQPetTradeItems(1, {pack, food});
       },
       "97 17 01 5D E3 03 00 02 01 F1 D2 02 01 09 01"},
      {"151/24", [](Tqo_MsgSender& s) { s.SendQPetCmd24(7); }, "97 18 07 00 00 00"},
      {"151/25", [](Tqo_MsgSender& s) { s.SendQPetInfoRequest(); }, "97 19"},
      {"151/26", [](Tqo_MsgSender& s) { s.SendMercenaryInfoRequest(); }, "97 1A"},
      {"151/27", [](Tqo_MsgSender& s) { s.SendTrainQPet(std::string(1, '\x06')); }, "97 1B 06"},
      {"151/28",
       [&](Tqo_MsgSender& s) {
         // The bank command has two overloads, chosen by the type of the second argument: 28 and
         // 29 take items, 31 and 32 a 32-bit amount, as in 100000 = 0x000186A0, sent as A0 86 01
         // 00. The life skill rows show a choice by mode instead: 2 sends only the items, 5 the
         // number 99 and the items, 6 only the number.
         s.SendQPetBankCmd(28, {pack, food});
       },
       "97 1C 5D E3 03 00 02 F1 D2 02 01 09"},
      {"151/29", [&](Tqo_MsgSender& s) { s.SendQPetBankCmd(29, {pack}); }, "97 1D 5D E3 03 00 02"},
      {"151/31", [](Tqo_MsgSender& s) { s.SendQPetBankCmd(31, 100000u); }, "97 1F A0 86 01 00"},
      {"151/32", [](Tqo_MsgSender& s) { s.SendQPetBankCmd(32, 1u); }, "97 20 01 00 00 00"},
      {"151/30 mode 2", [&](Tqo_MsgSender& s) { s.SendQPetLifeSkill(2, 99, {food}); },
       "97 1E 02 F1 D2 02 01 09"},
      {"151/30 mode 5", [&](Tqo_MsgSender& s) { s.SendQPetLifeSkill(5, 99, {food}); },
       "97 1E 05 63 00 00 00 F1 D2 02 01 09"},
      {"151/30 mode 6", [&](Tqo_MsgSender& s) { s.SendQPetLifeSkill(6, 99, {food}); },
       "97 1E 06 63 00 00 00"},
      {"151/33", [](Tqo_MsgSender& s) { s.SendQPetCmd33(); }, "97 21"},
      {"151/34", [](Tqo_MsgSender& s) { s.SendQPetArrived(); }, "97 22"},
      {"151/35", [](Tqo_MsgSender& s) { s.SendQPetCmd35(); }, "97 23"},
      {"151/40 ten bytes", [](Tqo_MsgSender& s) { s.SendDevilCmd(40, "0123456789"); },
       "97 28 30 31 32 33 34 35 36 37 38 39"},
      {"151/42", [](Tqo_MsgSender& s) { s.SendDevilCmd(42, "Bo"); }, "97 2A 42 6F"},
      {"151/41", [](Tqo_MsgSender& s) { s.SendQPetCmd(41); }, "97 29"},
      {"151/43", [&](Tqo_MsgSender& s) { s.SendDevilItem(food); }, "97 2B F1 D2 02 01 09"},
      {"151/44", [&](Tqo_MsgSender& s) { s.SendDevilSummon(44, food, 1, 2); }, "97 2C"},
      {"151/45",
       [](Tqo_MsgSender& s) {
         // Of the three summon codes only 45 carries the triple and the two bytes after it. 44 and
         // 46 are given real values as well, to show that these are dropped.
         s.SendDevilSummon(45, {58027, 0, 1}, 3, 4);
       },
       "97 2D AB E2 00 00 01 03 04"},
      {"151/46", [&](Tqo_MsgSender& s) { s.SendDevilSummon(46, food, 1, 2); }, "97 2E"},
      {"152/1 four bytes get four blanks", [](Tqo_MsgSender& s) { s.SendAirLight(9, 2, "Lamp"); },
       "98 01 09 00 00 00 02 00 4C 61 6D 70 20 20 20 20"},
      {"152/1 six bytes get two blanks", [](Tqo_MsgSender& s) { s.SendAirLight(9, 2, "Lights"); },
       "98 01 09 00 00 00 02 00 4C 69 67 68 74 73 20 20"},
      {"152/1 seven bytes get one blank", [](Tqo_MsgSender& s) { s.SendAirLight(9, 2, "Lantern"); },
       "98 01 09 00 00 00 02 00 4C 61 6E 74 65 72 6E 20"},
      {"152/1 eight bytes", [](Tqo_MsgSender& s) { s.SendAirLight(9, 2, "Lanterns"); },
       "98 01 09 00 00 00 02 00 4C 61 6E 74 65 72 6E 73"},
      {"152/1 empty", [](Tqo_MsgSender& s) { s.SendAirLight(9, 2, ""); },
       "98 01 09 00 00 00 02 00 20 20 20 20 20 20 20 20"},
  };
  ExpectRows(rows);
}

// The name is converted before it is padded: two bytes of character and two of "ab" leave four
// blanks to add, whichever encoding goes out.
TEST_F(CompanionMessagesTest, AirLightNameGoesOutInBig5UnderTheSimplifiedInterface) {
  // ChineseType is a global that other tests read too, so its value is kept here and put back
  // before this test ends.
  const int32_t savedChineseType = ChineseType;
  // 门 is C3 C5 in GB, 門 AA F9 in Big5; the blanks fill the eight bytes either way.
  const std::string name = GB("门") + "ab";
  // 0 selects the simplified interface, where the held GB bytes become Big5; with 1 the same text
  // goes out as it is held.
  ChineseType = 0;
  sender_.SendAirLight(9, 2, name);
  ChineseType = 1;
  sender_.SendAirLight(9, 2, name);
  ChineseType = savedChineseType;
  // Both messages are read together. SentHex joins them with a bar in the order they were sent, so
  // the converted form comes first.
  EXPECT_EQ(
      SentHex(),
      "98 01 09 00 00 00 02 00 AA F9 61 62 20 20 20 20 | 98 01 09 00 00 00 02 00 C3 C5 61 62 20 20 20 20");
}

TEST_F(CompanionMessagesTest, NothingOrARangeErrorForChoicesWithoutAMessage) {
  // These four calls return quietly, without a message or an exception. The limit is close by: the
  // list command with 0 is a real message, 97 06 00.
  sender_.SendMercenaryListCmd(-1);
  sender_.SendQPetShopCmd(1, 0);  // no shop row chosen
  sender_.SendQPetShopCmd(1, -1);
  sender_.SendQPetPoints({});
  EXPECT_TRUE(Sent().empty());
  // 30 belongs to the life skill builder, so the bank command refuses it. The vector type is
  // written out because bare braces could also initialise the unsigned amount and reach the other
  // overload.
  EXPECT_THROW(sender_.SendQPetBankCmd(30, std::vector<ItemTriple>{}), ERangeError);
  EXPECT_THROW(sender_.SendQPetBankCmd(31, std::vector<ItemTriple>{}), ERangeError);
  // 28 is a valid code, but only with items. Each overload checks against its own codes, so the
  // pairing matters and not just the number.
  EXPECT_THROW(sender_.SendQPetBankCmd(28, 5u), ERangeError);
  EXPECT_THROW(sender_.SendQPetBankCmd(33, 5u), ERangeError);
  // Modes 0 and 7 lie just outside the values the table shows being sent, of which 6 is the
  // highest.
  EXPECT_THROW(sender_.SendQPetLifeSkill(0, 1, {}), ERangeError);
  EXPECT_THROW(sender_.SendQPetLifeSkill(7, 1, {}), ERangeError);
  EXPECT_THROW(sender_.SendDevilSummon(47, {}, 0, 0), ERangeError);
  // Nine bytes are one more than the name field holds. The name is refused rather than cut, unlike
  // the table password of the game commands.
  EXPECT_THROW(sender_.SendAirLight(9, 2, "Lanterns!"), ERangeError);
  // The second look at the queue covers the throwing calls: none of them may leave a partly built
  // message behind.
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
