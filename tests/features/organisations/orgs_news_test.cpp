// The organisation war news window: the game-time text (no padding, empty for 0), the war row seen from
// each side with its pieces kept within their columns and its continuation rows, the allies, records cut
// short or with length bytes past their fields, scrolling with the thumb, the row selection, and one
// window refilled by a second news message.
#include "features/organisations/orgs_news.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "actors/directories/org_manager.h"
#include "actors/own/own_person_link.h"
#include "actors/own/own_role.h"
#include "common/format.h"
#include "common/language.h"
#include "support/given_record.h"
#include "support/null_own_person_link.h"
#include "support/scoped_global.h"
#include "ui/scroll_bars.h"
#include "ui/window_manager.h"

namespace {

// SetUp names the organisation of this id "Own". The news record carries names and no ids, so a
// case picks the own side by writing that name.
constexpr uint16_t kNewsGuild = 30;

TEST(OrgsNewsTime, MonthDayDoubleHourAndQuarterWithoutPadding) {
  const auto text = [](int month, int day, const char* hour, int quarter) {
    return std::to_string(month) + GB("月") + std::to_string(day) + GB("日") + Utf8ToGb(hour) + GB("时") +
           std::to_string(quarter) + GB("刻");
  };
  // The value counts quarters: 8 to a double hour, 96 to a day, 2880 to a month, 34560 to a year.
  // 3000 less one month leaves 120, less one day leaves 24, which is double hour 3 (卯) and quarter
  // 0 of 2/2. A full year wraps to the first day and still gives a text; the empty text belongs to
  // 0 alone. The largest value leaves 23295, which holds only if it is taken as unsigned.
  const std::vector<std::pair<uint32_t, std::string>> cases = {
      {0, ""},
      {1, text(1, 1, "子", 1)},
      {3000, text(2, 2, "卯", 0)},
      {34560, text(1, 1, "子", 0)},
      {34560 - 1, text(12, 30, "亥", 7)},
      {4294967295u, text(9, 3, "未", 7)},
  };
  for (const auto& [quarters, expected] : cases)
    EXPECT_EQ(TDox_OrgsNews::GameTimeText(quarters), expected) << quarters;
}

// A 703-byte news body.
class NewsBody {
 public:
  NewsBody() : bytes_(sizeof(WarNewsRecord), '\0') {}
  // Thirty ally fields of 21 bytes (a length byte and 20 of name) fill 0 to 629; the three war
  // names take 23 bytes each from 630, and the end time the last four.
  NewsBody& Ally(int index, const std::string& name) { return Text(index * 21, name); }
  NewsBody& Declaring(const std::string& name) { return Text(630, name); }
  NewsBody& DeclaredOn(const std::string& name) { return Text(653, name); }
  NewsBody& Helper(const std::string& name) { return Text(676, name); }
  NewsBody& End(uint32_t quarters) {
    std::memcpy(&bytes_[699], &quarters, 4);
    return *this;
  }
  NewsBody& Byte(size_t at, uint8_t value) {
    bytes_[at] = static_cast<char>(value);
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }

 private:
  // No length is checked: a name over 20 bytes for an ally, or 22 for a war name, would spill into
  // the next field.
  NewsBody& Text(size_t at, const std::string& name) {
    bytes_[at] = static_cast<char>(name.size());
    bytes_.replace(at + 1, name.size(), name);
    return *this;
  }
  std::string bytes_;
};

class OwnNewsLink : public TNullOwnPersonLink {
 public:
  uint16_t GuildId() override { return kNewsGuild; }
};

class OrgsNewsTest : public ::testing::Test {
 protected:
  void SetUp() override { Given(guilds.GetOrganization(guilds.AddOrganization(kNewsGuild))).SetName("Own"); }
  void TearDown() override {
    delete Dox_OrgsNews;
    manager.FlushQueues();
  }
  // While a window exists the same one is refilled, so references from earlier calls stay valid
  // and leftovers of an earlier body would show.
  TDox_OrgsNews& Open(const std::string& body) {
    OpenOrgsNewsWindow(body);
    EXPECT_NE(Dox_OrgsNews, nullptr);
    return *Dox_OrgsNews;
  }
  static std::string EndText(const std::string& time) { return GB("，战争结束时间：") + time; }

  Tqo_MenuHandler manager;
  Tqo_Role role;
  Tqo_OrgManager guilds;
  OwnNewsLink link;
  ScopedGlobal<Tqo_MenuHandler> managerScope{qo_MenuHandler, &manager};
  ScopedGlobal<Tqo_Role> roleScope{qo_Role, &role};
  ScopedGlobal<Tqo_OrgManager> guildScope{qo_OrgManager, &guilds};
  ScopedGlobal<TOwnPersonLink> linkScope{OwnPersonLink, &link};
};

TEST_F(OrgsNewsTest, TheWarRowSeenFromEachSide) {
  struct Case {
    std::string name;
    NewsBody body;
    std::vector<std::string> orgs;
    std::vector<std::string> statuses;
  };
  const std::string time = TDox_OrgsNews::GameTimeText(3000);
  // An empty string stands for a continuation row of the status, which keeps both columns equally
  // long. The war row comes before the allies, and unused ally slots leave no gaps.
  const std::vector<Case> cases = {
      {"allies only",
       NewsBody().Ally(0, "A1").Ally(4, "A2").Ally(29, "A3"),
       {"A1", "A2", "A3"},
       {GB("结盟"), GB("结盟"), GB("结盟")}},
      {"own declared, nobody helps",
       NewsBody().Declaring("Own").DeclaredOn("Foe").End(3000),
       {"Foe" + GB("(被宣战)"), ""},
       {GB("本组织向") + "Foe" + GB("宣战") + EndText(time), ""}},
      {"own declared on, asking Pal",
       NewsBody().Declaring("Foe").DeclaredOn("Own").Helper("Pal"),
       {"Foe" + GB("(宣战)"), ""},
       {"Foe" + GB("向我方宣战_本组织向") + "Pal" + GB("求援") + EndText(""), ""}},
      {"own asked for help",
       NewsBody().Declaring("Foe").DeclaredOn("Bad").Helper("Own").Ally(1, "A1"),
       {"Foe" + GB("(求援)"), "", "A1"},
       {"Foe" + GB("向") + "Bad" + GB("宣战_") + "Bad" + GB("向我方求援") + EndText(""), "", GB("结盟")}},
      {"a war of others", NewsBody().Declaring("Foe").DeclaredOn("Bad"), {}, {}},
      {"no declaring side", NewsBody().DeclaredOn("Own"), {}, {}},
  };
  for (const Case& c : cases) {
    TDox_OrgsNews& window = Open(c.body.Bytes());
    EXPECT_EQ(window.orgColumn, c.orgs) << c.name;
    EXPECT_EQ(window.statusColumn, c.statuses) << c.name;
    EXPECT_EQ(window.rowCount, static_cast<int32_t>(c.orgs.size())) << c.name;
    EXPECT_EQ(window.visibleRows, window.rowCount) << c.name;
  }
}

TEST_F(OrgsNewsTest, ColumnsKeepTheirLengthsAndLongStatusesGetContinuationRows) {
  // Status = 28 bytes + B: B of 20 bytes gives 48 bytes (384 pixels, one continuation row), 21 bytes two.
  for (const auto& [foe, rows] :
       std::vector<std::pair<std::string, size_t>>{{std::string(20, 'f'), 2}, {std::string(21, 'f'), 3}}) {
    // The 28 bytes are 8 for the opening words, 4 for the declaration and 16 for the end-time
    // label, whose time is empty because no end is set.
    TDox_OrgsNews& window = Open(NewsBody().Declaring("Own").DeclaredOn(foe).Bytes());
    EXPECT_EQ(window.statusColumn.size(), rows) << foe.size();
  }
  // The organisation column keeps 26 bytes of whole characters; the status 81 before the time.
  const std::string foe(22, 'f');
  const std::string pal(22, 'p');
  TDox_OrgsNews& window = Open(NewsBody().Declaring("Own").DeclaredOn(foe).Helper(pal).Bytes());
  EXPECT_EQ(window.orgColumn[0], foe + "(" + GB("被") + ")");
  // The pieces before the last name take 8 + 22 + 7 + 22 + 2 = 61 bytes, so 20 of its 22 bytes fit
  // into 81. The end-time label is added after that cut and stays whole.
  EXPECT_EQ(window.statusColumn[0],
            GB("本组织向") + foe + GB("宣战_而") + foe + GB("向") + std::string(20, 'p') + EndText(""));
  EXPECT_EQ(window.statusColumn.size(), 4u);  // at most three continuation rows
}

TEST_F(OrgsNewsTest, ShortBodiesAndOverlongLengthBytesStayInTheirFields) {
  // Ten bytes end inside the first ally field; the second ally starts at byte 21 and is lost.
  TDox_OrgsNews& window = Open(NewsBody().Ally(0, "abc").Ally(1, "de").Bytes().substr(0, 10));
  EXPECT_EQ(window.orgColumn, std::vector<std::string>{"abc"});
  NewsBody body = NewsBody().Ally(0, std::string(20, 'a')).Ally(1, "b");
  // A length of 200 is held to the 20 bytes of the field; reading on would take in the next length
  // byte and "b".
  body.Byte(0, 200).Byte(630, 255);
  Open(body.Bytes() + "tail");
  EXPECT_EQ(window.orgColumn, (std::vector<std::string>{std::string(20, 'a'), "b"}));
}

TEST_F(OrgsNewsTest, ScrollingSelectionAndOneWindowRefilled) {
  NewsBody body;
  for (int i = 0; i < 12; ++i) body.Ally(i, Format("G%d", i));
  TDox_OrgsNews& window = Open(body.Bytes());
  EXPECT_EQ(manager.modalWindow, &window);
  EXPECT_EQ(window.visibleRows, 11);
  window.ScrollDown();
  window.ScrollDown();
  // Twelve rows with 11 visible leave one step, so the second call changes nothing and the thumb
  // covers its whole way, 100 to 305, at once.
  EXPECT_EQ(window.topRow, 1);
  EXPECT_EQ(window.thumb->top, 305);
  window.ScrollUp();
  window.ScrollUp();
  EXPECT_EQ(window.topRow, 0);
  EXPECT_EQ(window.thumb->top, 100);
  window.thumb->top = 305;
  window.ThumbMoved();
  EXPECT_EQ(window.topRow, 1);
  // A click on the second visible row selects row 2; one in the track below the thumb scrolls down.
  window.MouseDown(0, window.left + 100, window.top + 135);
  // The selection is an index into all rows: top row 1 plus offset 1.
  EXPECT_EQ(window.selectedRow, 2);
  window.topRow = 0;
  // Setting topRow does not move the thumb. Left at the bottom of its way, it would not be above
  // the next click, which has to land below it.
  window.PlaceThumb();
  window.MouseDown(0, window.left + 525, window.top + 200);
  EXPECT_EQ(window.topRow, 1);
  EXPECT_EQ(window.selectedRow, 2);
  // A second news message refills the one window.
  TDox_OrgsNews& again = Open(NewsBody().Ally(3, "Only").Bytes());
  EXPECT_EQ(&again, &window);
  EXPECT_EQ(manager.WindowCount(), 1);
  EXPECT_EQ(window.orgColumn, std::vector<std::string>{"Only"});
  EXPECT_EQ(window.selectedRow, -1);
  EXPECT_EQ(window.topRow, 0);
  // Close clears the global at once, while the window count is read only after the queues have
  // run.
  window.Close();
  EXPECT_EQ(Dox_OrgsNews, nullptr);
  manager.FlushQueues();
  EXPECT_EQ(manager.WindowCount(), 0);
}

}  // namespace
