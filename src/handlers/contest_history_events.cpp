// The contest history pop-up and the flash pictures on persons (message 50, sub-codes 86 and 130). Both
// read leniently: a field the body no longer holds reads as 0 (a text as what is left), so a body cut
// short still shows what it carries.
#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/events/choice_pop.h"
#include "common/errors.h"
#include "common/format.h"
#include "common/message_fields.h"
#include "handlers/contest_entry_routines.h"
#include "handlers/server_event_rows.h"
#include "scene/flash_pics.h"
#include "services/ticker.h"

namespace {

// Fields from the front of a payload; a field wider than what is left reads as 0 and takes nothing.
class THistoryCursor {
 public:
  explicit THistoryCursor(std::string_view bytes) : rest_(bytes) {}
  bool AtEnd() const { return rest_.empty(); }
  uint8_t Byte() { return static_cast<uint8_t>(Field(1)); }
  uint16_t Word() { return static_cast<uint16_t>(Field(2)); }
  double Double() { return std::bit_cast<double>(Field(8)); }
  // A length byte, then that many bytes of text (what is left when fewer remain).
  std::string CountedText() {
    const size_t length = Byte();
    const std::string text(rest_.substr(0, length));
    rest_.remove_prefix(text.size());
    return text;
  }
  std::string Rest() {
    const std::string text(rest_);
    rest_ = {};
    return text;
  }

 private:
  uint64_t Field(size_t width) {
    if (rest_.size() < width) return 0;
    uint64_t value = 0;
    std::memcpy(&value, rest_.data(), width);
    rest_.remove_prefix(width);
    return value;
  }
  std::string_view rest_;
};

// 86: the answers of the ranking queries reopen the pop-up (an open one is reused, a task question
// included) in the large layout for kinds 1..3 (purposes 252..254) and fill it. A body without its kind
// is dropped, and so is a kind outside 1..3 (it names no display); a date outside the calendar shows an
// empty time.
void ShowContestHistory(TBodyReader& reader) {
  const uint8_t mode = reader.Named("mode").Byte();
  if (mode < 1 || mode > 3) return;
  THistoryCursor payload(reader.RestView());
  Tzeb_Pop_5& pop = OpenChoicePop(0, static_cast<uint8_t>(Tzeb_Pop_5::kTokenPurpose + mode));
  switch (mode) {
    case 1: {
      const std::string time = ContestDateText(payload.Double());
      pop.ShowNextMatch(time, payload.Rest());
      break;
    }
    case 2: {
      std::vector<std::string> lines;
      while (!payload.AtEnd()) lines.push_back(payload.CountedText());
      pop.ShowResultLines(lines);
      break;
    }
    case 3: {
      const uint16_t held = payload.Word();
      const uint16_t queried = payload.Word();
      std::vector<std::string> lines;
      while (!payload.AtEnd()) lines.push_back(payload.CountedText());
      pop.ShowEditionResults(held, queried, lines);
      break;
    }
    default:
      break;
  }
}

// The person a flash picture message names: the own person for the own id, else the person of the
// scene; null when absent.
Tqo_Man* FlashPerson(int32_t id) {
  if (qo_Role != nullptr && id == static_cast<int32_t>(qo_Role->OwnId)) return OwnPersonOrNull();
  return qo_ManManager != nullptr ? qo_ManManager->FindMan(id) : nullptr;
}

// The picture's name in the catalogue; false when the catalogue does not know it.
bool FlashPictureName(uint16_t picture, std::string& name) {
  const TFlashDefinition* definition =
      FlashPicManager != nullptr ? FlashPicManager->FindDefinition(picture) : nullptr;
  if (definition == nullptr) return false;
  name = definition->displayName.str();
  return true;
}

// A picture's value: a negative one ends the message (the reader raises ERangeError).
int32_t FlashValue(TNetCommon_Read& lenient) {
  return static_cast<int32_t>(lenient.ReadDWord());
}

// 130: flash pictures given to a person or taken away; mode 1 three at once, 2 one with a notice for the
// own person, 3 one removed (with a notice for the own person), 4 one without a notice.
void FlashPictures(TBodyReader& reader) {
  TNetCommon_Read lenient;
  lenient.SetText(std::string(reader.RestView()), 1);
  const uint8_t mode = lenient.ReadByte();
  if (mode < 1 || mode > 4) return;
  const int32_t id = lenient.ReadInteger();
  Tqo_Man* person = FlashPerson(id);
  const bool own = person != nullptr && person == OwnPersonOrNull();
  const int32_t pictures = mode == 1 ? 3 : 1;
  for (int32_t i = 0; i < pictures; ++i) {
    const uint16_t picture = lenient.ReadWord();
    const int32_t value = mode == 3 ? 0 : FlashValue(lenient);
    if (person == nullptr || picture == 0) continue;
    std::string name;
    if (mode == 3) {
      if (person->RemoveFlashPicture(picture) && own && FlashPictureName(picture, name))
        PostTicker(GB("你已删除光影[") + name + "]");
    } else if (person->AddFlashPicture(picture, value) && mode == 2 && own &&
               FlashPictureName(picture, name)) {
      PostTicker(GB("恭喜你！获得光影[") + name + "]");
    }
  }
}

constexpr TSubCodeRow kContestHistoryRows[] = {
    {86, "contest history", 1, AfterSubCode<ShowContestHistory>},
    {130, "flash pictures", 1, AfterSubCode<FlashPictures>},
};

}  // namespace

std::span<const TSubCodeRow> ContestHistoryRows() {
  return kContestHistoryRows;
}
