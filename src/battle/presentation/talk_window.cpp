// The talk window of scripted battles: its layout from the shown line and its drawing over the windows.
#include "battle/presentation/talk_window.h"

#include <algorithm>

#include "actors/own/own_role.h"
#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "battle/battle_director.h"
#include "battle/fight_state.h"
#include "common/format.h"
#include "common/ranges.h"
#include "media/figure_drawing.h"
#include "media/picture_store.h"
#include "media/picture_store_setup.h"
#include "media/role_drawing.h"
#include "platform/display_surfaces.h"
#include "scene/event_pack.h"
#include "scene/npc_data.h"
#include "ui/display_target.h"
#include "ui/interface_pictures.h"

namespace {

// The panel, the portrait places and the figure box, the text's place and look.
constexpr int32_t kTalkPanelY = 460;
constexpr int32_t kTalkHeadX = 0, kTalkHeadY = 400;
constexpr int32_t kTalkFigureX = 60, kTalkFigureY = 570;
// The box is 120 x 120, and the foot point (60, 570) lies in the middle of its width, 20 above its
// lower edge. Both kinds of figure, the own person's and an NPC's, are drawn with this same point
// and box.
constexpr TRect kTalkFigureBox{0, 470, 120, 590};
constexpr int32_t kTalkNameX = 220, kTalkTextY = 500;
constexpr int32_t kTalkTextKind = 2;  // the back surface, wrapping at 448
constexpr int32_t kTalkYellow = 0xFFE0;
constexpr int32_t kTalkLineHeight = 22;
// Used twice below: it cuts the name with its colon, and it caps the bytes counted when the line's
// start is worked out. The two uses must stay in step, or the text would start at a place that
// does not fit the name drawn.
constexpr int32_t kTalkNameBytes = 21;  // the name and its colon
constexpr int32_t kTalkAdvancePerNameByte = 10;
// The figures stand facing the viewer; the own person's is drawn grey.
constexpr int32_t kTalkFigurePose = 2, kTalkFigureDirection = 5;
constexpr int32_t kTalkOwnFigureTint = 7;
constexpr int32_t kTalkHeadPortraitSet = 3;

}  // namespace

bool TalkWindowShownIn(uint8_t warKind) {
  return warKind == 3 || warKind == 6 || warKind == 9 || warKind == 18 || warKind == 32;
}

std::string TalkLineText(int32_t textId) {
  std::string text;
  if (Lir_Event != nullptr) Lir_Event->LookupText(textId, text);
  return text;
}

TTalkWindowSources GameTalkWindowSources() {
  TTalkWindowSources sources;
  sources.Speaker = [](uint16_t npc) -> std::optional<TTalkSpeaker> {
    // Index 0 in the id map stands for an id without a record, so record 0 is never given out as a
    // speaker. The size check keeps a map entry that lies beyond the loaded records from being
    // read.
    const uint16_t index = NpcIndexOfId[npc];
    if (index == 0 || index >= NpcMainTable.Records.size()) return std::nullopt;
    const NpcRecord& record = NpcMainTable.Records[index];
    return TTalkSpeaker{.Name = record.name.str(), .HeadPicture = record.portrait, .Figure = record.figure};
  };
  sources.LineText = TalkLineText;
  return sources;
}

std::optional<TTalkWindowLayout> LayOutTalkWindow(const TQM_Fight& fight, bool talkOn,
                                                  const TTalkWindowSources& sources) {
  if (!talkOn || !TalkWindowShownIn(fight.WarKind)) return std::nullopt;
  // The shown line is one of the script's entries (a byte; the script holds 65).
  if (fight.ShownLine >= TQM_Fight::kStoryEntries) return std::nullopt;
  const TQM_Fight::StoryEntry& line = fight.StoryScript[fight.ShownLine];
  // Speaker 0 is never looked up, and an unset Speaker function counts as no record, since calling
  // an empty std::function throws. Without a record the window still appears, with the own head
  // and the controlled fighter's name.
  const std::optional<TTalkSpeaker> speaker =
      line.Speaker != 0 && sources.Speaker ? sources.Speaker(line.Speaker) : std::nullopt;

  TTalkWindowLayout layout;
  // Only the portrait depends on the line number here: for the own-head line the portrait keeps
  // its default, OwnHead, while the name further down is still the speaker's. The double is tested
  // first because its record may carry a head picture, which must not win over the own person's
  // figure.
  if (speaker && line.TextId != kOwnHeadLine) {
    if (line.Speaker == kDoubleSpeaker) {
      layout.Portrait = TTalkPortrait::OwnFigure;
    } else if (speaker->HeadPicture != 0) {
      layout.Portrait = TTalkPortrait::HeadPicture;
      layout.Picture = speaker->HeadPicture;
    } else {
      layout.Portrait = TTalkPortrait::NpcFigure;
      layout.Picture = speaker->Figure;
    }
  }
  if (sources.LineText) layout.Text = sources.LineText(line.TextId);
  const std::string name =
      speaker && line.Speaker != kDoubleSpeaker ? speaker->Name : fight.CampOne[0].Name.str();
  // The colon is added before the cut, so a name of 21 bytes or more fills the whole limit and is
  // shown without one.
  layout.Name = (name + ":").substr(0, kTalkNameBytes);
  // The advance counts the bytes of the name without its colon, 10 pixels each: a name of 6 bytes
  // puts the line at 220 + 60 = 280, and from 21 bytes on it stays at 220 + 210 = 430.
  layout.TextX = kTalkNameX + kTalkAdvancePerNameByte *
                                  std::min<int32_t>(static_cast<int32_t>(name.size()), kTalkNameBytes);
  return layout;
}

int32_t OwnTalkHeadPictureId() {
  if (qo_Role == nullptr || qo_CachePicDB == nullptr || !Within(qo_Role->Sex, 1, 2)) return -1;
  // For sex 2 the face numbers 128 to 143 become 1 to 16, so both sexes pass the same range check.
  // The lookup then takes the sex counted from 0.
  const int32_t face = qo_Role->Sex == 2 ? qo_Role->HeadNumber - 127 : qo_Role->HeadNumber;
  if (!Within(face, 1, 16)) return -1;
  return qo_CachePicDB->GetHeadPictureId(qo_Role->Sex - 1, kTalkHeadPortraitSet, face);
}

void DrawTalkWindow(TMyImage& /*sheet*/, const TQM_Fight& fight, bool talkOn,
                    const TTalkWindowSources& sources) {
  const std::optional<TTalkWindowLayout> layout = LayOutTalkWindow(fight, talkOn, sources);
  if (!layout) return;
  // The panel goes first because the portrait and the texts overlap it; drawn later, it would lie
  // over them.
  DrawInterfacePicture(FindInterfacePictureId("TalkWin1"), 0, kTalkPanelY, true);
  switch (layout->Portrait) {
    case TTalkPortrait::OwnFigure:
      if (const Tqo_Man* own = OwnPersonOrNull(); own != nullptr && mainrole != nullptr && DXDraw != nullptr)
        DrawRoleInRect(*mainrole, kTalkFigureX, kTalkFigureY, nullptr, own->BodyModel(), kTalkFigurePose,
                       kTalkFigureDirection, 0, own->LookCodes(), *DXDraw, kTalkFigureBox, kTalkOwnFigureTint,
                       0);
      break;
    case TTalkPortrait::HeadPicture:
      // The picture is found by name: head picture 12 is looked up as "f12".
      DrawInterfacePicture(FindInterfacePictureId(Format("f%d", layout->Picture)), kTalkHeadX, kTalkHeadY,
                           true);
      break;
    case TTalkPortrait::NpcFigure:
      if (mainrole != nullptr && DXDraw != nullptr)
        DrawFigureInRect(*mainrole, kTalkFigureX, kTalkFigureY, nullptr, layout->Picture, kTalkFigurePose,
                         kTalkFigureDirection, 0, *DXDraw, kTalkFigureBox, 0);
      break;
    case TTalkPortrait::OwnHead:
      DrawInterfacePicture(OwnTalkHeadPictureId(), kTalkHeadX, kTalkHeadY, true);
      break;
  }
  TQM::DrawText(kTalkTextKind, kTalkNameX, kTalkTextY, layout->Name, kTalkLineHeight, kTalkYellow);
  TQM::DrawText(kTalkTextKind, layout->TextX, kTalkTextY, layout->Text, kTalkLineHeight, kTalkYellow);
}

void TQM::DrawTalkWindow() {
  const TQM_Fight* fight = Fight();
  // The drawing itself does not read this sheet, yet without it the method returns and no part of
  // the window is drawn.
  TMyImage* sheet = Picture("TalkWin2");
  if (fight == nullptr || sheet == nullptr) return;
  ::DrawTalkWindow(*sheet, *fight, TalkOn != 0, GameTalkWindowSources());
}
