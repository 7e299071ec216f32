// The birth, nursery and guardian lists: the pregnancy dates, the midwife's checks in their order, the
// nursery's rows, the children to take back read group by group, and the child commands each choice sends.
#include "features/lists/birth_lists.h"

#include "actors/directories/party_manager.h"
#include "actors/own/own_person_link.h"
#include "common/format.h"
#include "features/lists/server_list_fixture.h"
#include "platform/exceptions.h"
#include "services/companion_services.h"
#include "services/special_services.h"
#include "support/child_list_bodies.h"
#include "support/null_companion_services.h"
#include "support/null_own_person_link.h"
#include "support/null_special_services.h"
#include "ui/buttons.h"

namespace {

// Opens lists by the two numbers the server sends, picks rows as a player would, and compares
// notices, queued bytes and list fields with the expected ones. The stub services stand in for the
// party, the child and the password window, and a test changes their fields before it opens a
// list. SentHex empties the queue it reads, while notices pile up until a test clears them.
constexpr int32_t kSpouse = 70002;
constexpr int16_t kParty = 12;

class PartyLink : public TNullOwnPersonLink {
 public:
  // 0 stands for no party; the Party helper sets this together with the party table.
  uint16_t PartyId() override { return party; }
  uint16_t party = 0;
};

class OwnChild : public TNullCompanionServices {
 public:
  bool OwnChildPresent() override { return present; }
  int32_t OwnChildGuardianId() override { return guardian; }
  bool present = false;
  int32_t guardian = 0;
};

class PasswordWindow : public TNullSpecialFunctionServices {
 public:
  void OpenFeatureWindow(TFeatureWindow window, const std::vector<int32_t>& args) override {
    // Records just the role deletion window, by its first argument; -1 marks an opening without
    // arguments.
    if (window == TFeatureWindow::DeleteRole) actions.push_back(args.empty() ? -1 : args[0]);
  }
  std::vector<int32_t> actions;
};

class BirthListsTest : public ServerListTest {
 protected:
  BirthListsTest() {
    role.OwnId = 70001;
    role.Spouse = kSpouse;
  }
  // A woman in her pregnancy with the money for the delivery.
  void Pregnant() {
    role.Sex = 2;
    role.PregnancyStart = 38051.0;
    // The smallest sum the delivery accepts; 499999 is refused below.
    role.Money = 500000;
  }
  // The own party with the members in order (none: no party).
  void Party(const std::vector<int32_t>& members) {
    // Drops the party of the previous case first, so that its members cannot count in the next
    // one.
    parties.RemoveParty(kParty);
    link.party = 0;
    if (members.empty()) return;
    Tqo_Party* party = parties.GetParty(parties.AddParty(kParty));
    for (int32_t member : members) party->AddMember(member);
    link.party = kParty;
  }
  void Midwife(int32_t row) {
    ShowServerChoiceList(255, 110, "");
    Choose(row);
  }

  Tqo_PartyManager parties;
  PartyLink link;
  OwnChild child;
  PasswordWindow passwords;
  // Members are destroyed in reverse order, so these slots go before the objects they point at.
  // Keep them declared after those objects.
  ScopedGlobal<Tqo_PartyManager> partySlot{qo_PartyManager, &parties};
  ScopedGlobal<TOwnPersonLink> linkSlot{OwnPersonLink, &link};
  ScopedGlobal<TCompanionServices> childSlot{CompanionServices, &child};
  ScopedGlobal<TSpecialFunctionServices> specialSlot{SpecialFunctionServices, &passwords};
};

TEST_F(BirthListsTest, PregnancyDatesShowBothMomentsFromTheirWholeBytes) {
  // The payload is two doubles that count days, with the time of day as the fraction: 38051.0 is
  // midnight on 5 March 2004, and 38319.5 is 268.5 days later, at noon.
  ShowServerChoiceList(191, 63, PregnancyDatesPayload(38051.0, 38319.5));
  EXPECT_EQ(Rows(), (std::vector<std::string>{GB("怀孕开始的时间_"), "2004/3/5 , 00:00:00", "", GB("预产期_"),
                                              "2004/11/28 , 12:00:00"}));
  EXPECT_EQ(list.FirstLineTop, 20);
  EXPECT_FALSE(list.HighlightHover);
  // Closed here so that the check after the failed opening shows that the short payload opened
  // nothing.
  list.CloseList();
  // Two doubles take 16 bytes; with 15 the second one is incomplete and the read throws.
  EXPECT_THROW(ShowServerChoiceList(191, 63, PregnancyDatesPayload(1, 2).substr(0, 15)), EReadError);
  EXPECT_FALSE(list.Showing);
}

TEST_F(BirthListsTest, TheGuardianIsChosenByRow) {
  ShowServerChoiceList(191, 64, "");
  EXPECT_EQ(Rows(), (std::vector<std::string>{GB("1.父亲"), GB("2.母亲"), GB("3.系统")}));
  EXPECT_FALSE(list.CloseBox->visible);
  // The row number itself is the last byte sent, so the order of the rows is part of the protocol.
  Choose(3);
  EXPECT_EQ(SentHex(), "A4 04 03");
}

TEST_F(BirthListsTest, TheDeliveryChecksInTheirOrder) {
  struct Case {
    const char* name;
    uint8_t sex;
    double pregnancy;
    uint32_t money;
    std::vector<int32_t> party;
    std::string notice;  // empty: child command 1 goes out
  };
  // Each refused row passes the checks before the one it names. The row short of money also has no
  // party, yet gets the money notice, so money is checked first. Three members are refused even
  // with the husband first, so the count is checked apart from the first member.
  const Case cases[] = {
      {"a man", 1, 38051, 900000, {kSpouse}, GB("别闹了！")},
      {"not pregnant", 2, 0, 900000, {kSpouse}, GB("目前没有怀孕")},
      {"short of money before any party check", 2, 38051, 499999, {}, GB("生育教养费用不足")},
      {"no party", 2, 38051, 500000, {}, GB("必须跟老公一起组队陪产")},
      {"three in the party", 2, 38051, 500000, {kSpouse, 5, 6}, GB("太多人陪产")},
      {"another first member", 2, 38051, 500000, {5, kSpouse}, GB("必须跟老公一起组队陪产")},
      {"with the husband", 2, 38051, 500000, {kSpouse, 70001}, ""},
  };
  for (const Case& c : cases) {
    role.Sex = c.sex;
    role.PregnancyStart = c.pregnancy;
    role.Money = c.money;
    Party(c.party);
    // Notices are not emptied by reading, so without this a case would also see those of the cases
    // before it.
    notices.texts.clear();
    Midwife(1);
    EXPECT_EQ(notices.texts,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice})
        << c.name;
    EXPECT_EQ(SentHex(), c.notice.empty() ? "A4 01" : "") << c.name;
  }
}

TEST_F(BirthListsTest, TheOtherMidwifeServices) {
  role.Sex = 1;
  // For a man both rows end in the refusal, before any question is asked or byte queued.
  for (int32_t row : {3, 4}) Midwife(row);
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("别闹了！"), GB("别闹了！")}));
  EXPECT_EQ(SentHex(), "");

  Pregnant();
  Midwife(3);
  EXPECT_EQ(question.text, GB("确定取消怀孕状态？"));
  // Declining the question leaves the pregnancy alone: nothing is queued.
  Answer(false);
  EXPECT_EQ(SentHex(), "");
  Midwife(3);
  Answer(true);
  // Row 4 sends without a question. Its bytes join those of the confirmed row 3 in one queue,
  // which is why both appear in the next check.
  Midwife(4);
  EXPECT_EQ(SentHex(), "A4 02 | A4 03");

  // Row 2 sends nothing itself but opens the nursery list in the same window.
  Midwife(2);
  EXPECT_TRUE(list.Showing);
  EXPECT_EQ(list.Title, GB("育婴中心"));

  notices.texts.clear();
  // The three attempts walk through the checks: no child present, then a child whose guardian is
  // 70003, then one whose guardian is the character, 70001.
  Midwife(5);
  child.present = true;
  child.guardian = 70003;
  Midwife(5);
  EXPECT_EQ(notices.texts, (std::vector<std::string>{GB("小孩必须带在身边"), GB("你不是监护人")}));
  child.guardian = 70001;
  Midwife(5);
  Answer(true);
  EXPECT_EQ(passwords.actions, std::vector<int32_t>{7}) << "the password window for giving the child away";
  // Agreeing only opens the password window; no command is queued at this point.
  EXPECT_EQ(SentHex(), "");
}

TEST_F(BirthListsTest, TheNurseryKeepsOneChildWithTheCharacter) {
  struct Case {
    bool childPresent;
    int32_t row;
    const char* sent;
    std::string notice;
    int32_t value1;
  };
  // Row 2 needs the child to be away, row 3 needs it present, and row 1 goes out even with a child
  // present. Rows 1 and 2 send the same bytes and differ in Value1, which keeps the row; the other
  // outcomes leave it 0.
  const Case cases[] = {
      {true, 1, "A4 06", "", 1}, {true, 2, "", GB("一次只能带一个"), 0},    {false, 2, "A4 06", "", 2},
      {true, 3, "A4 18", "", 0}, {false, 3, "", GB("小孩必须带在身边"), 0},
  };
  for (const Case& c : cases) {
    child.present = c.childPresent;
    notices.texts.clear();
    ShowServerChoiceList(255, 116, "");
    Choose(c.row);
    EXPECT_EQ(SentHex(), c.sent) << c.row << c.childPresent;
    EXPECT_EQ(notices.texts,
              c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    EXPECT_EQ(list.Value1, c.value1) << c.row << c.childPresent;
  }
}

TEST_F(BirthListsTest, ChildrenToTakeBackAreReadGroupByGroup) {
  // The first 3 bytes are skipped; the last group lacks its row and is dropped.
  ShowServerChoiceList(255, 117, "abc1@#@7@#@Alpha@#@65536@#@258@#@Beta@#@3@#@9");
  // Fields come in threes split by @#@. After the skipped bytes these are 1, 7, Alpha and 65536,
  // 258, Beta; the rest, 3 and 9, is no full group.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(list.DataList1, (std::vector<int32_t>{7, 258}));
  // The first field of a group is kept as text. 65536 comes out as 0, since its low 16 bits are
  // zero.
  EXPECT_EQ(list.DataStrings, (std::vector<std::string>{"1", "0"}));
  // Alpha's first field is 1, so choosing it gives a notice and sends nothing.
  Choose(1);
  EXPECT_EQ(notices.texts, std::vector<std::string>{"Alpha" + GB("已被接回")});
  EXPECT_EQ(SentHex(), "");
  ShowServerChoiceList(255, 117, "abc1@#@7@#@Alpha@#@65536@#@258@#@Beta");
  Choose(2);
  // Beta's 258 is 0x0102 and goes out low byte first, as 02 01.
  EXPECT_EQ(SentHex(), "A4 07 02 01");
}

}  // namespace
