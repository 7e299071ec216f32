// Message 177, the festive effects other players set off: fire shows on the map, text fireworks (bursts
// that then write a line in the sky) and the map-wide festive shows.
#include <cstdint>
#include <string>

#include "actors/persons/man.h"
#include "actors/persons/man_manager.h"
#include "actors/view/map_ctrl.h"
#include "common/random_numbers.h"
#include "handlers/body_reader.h"
#include "handlers/message_handlers.h"
#include "scene/firework_services.h"
#include "shell/stage_ctrl.h"

namespace {

// The festive show kind of a fire show; it lies past the end of the show stream, so no stream starts.
constexpr int16_t kFireShowFestiveKind = 1000;
// Bursts of a text firework at a map point (kind 2).
constexpr int32_t kPointBursts = 8;
// Layout of a text firework at a map point (kind 2) and above the own person (kind 3).
constexpr int32_t kPointLayout = 1;
constexpr int32_t kOverheadLayout = 2;
constexpr int32_t kOverheadColour = 5;

// Bursts of a text firework above the own person, by the text's length in bytes.
int32_t OverheadBursts(size_t textLength) {
  if (textLength < 32) return 8;
  if (textLength < 64) return 16;
  if (textLength < 96) return 24;
  return 32;
}

void RequestFestiveShow(int16_t kind) {
  if (qo_MapCtrl == nullptr) return;
  qo_MapCtrl->FireShowCounter = kind;
  qo_MapCtrl->FireShowRunning = 1;
}

// A text firework of the kind (1 at a map point, 2 above the own person) in the first free slot; nothing
// when every slot is busy.
void LaunchTextFirework(int32_t kind, int32_t x, int32_t y, int32_t bursts, const std::string& text,
                        int32_t colour, int32_t layout) {
  if (FireworkServices == nullptr) return;
  const int32_t slot = FireworkServices->FreeTextFireworkSlot();
  if (slot < 1 || slot > 10) return;
  FireworkServices->LaunchBurstGroup(x, y, 0, bursts);
  FireworkServices->StartTextFirework(slot, kind, x, y, text, colour, layout);
}

}  // namespace

void HandleFireworks(THandlerContext& /*ctx*/, std::string& body) {
  TBodyReader reader(body);
  const uint8_t kind = reader.Byte();
  if (qo_MapCtrl != nullptr) qo_MapCtrl->FireShowTheme = 0;
  switch (kind) {
    case 1: {
      const int32_t x = reader.Long();
      const int32_t y = reader.Long();
      const uint8_t colour = reader.Byte();
      const uint8_t variant = reader.Byte();
      if (qo_MapCtrl == nullptr) return;
      RequestFestiveShow(kFireShowFestiveKind);
      qo_MapCtrl->StartFireShow(x - qo_MapCtrl->ViewX, y - qo_MapCtrl->ViewY, colour, variant);
      return;
    }
    case 2: {
      const int32_t x = reader.Long();
      const int32_t y = reader.Long();
      const uint8_t colour = reader.Byte();
      reader.Byte();  // the variant, unused by text fireworks
      const std::string text = reader.Rest();
      LaunchTextFirework(1, x, y, kPointBursts, text, colour, kPointLayout);
      return;
    }
    case 3: {
      const std::string text = reader.Rest();
      const Tqo_Man* ownPerson = OwnPersonOrNull();
      if (ownPerson == nullptr) return;
      LaunchTextFirework(2, ownPerson->GetX(), ownPerson->GetY(), OverheadBursts(text.size()), text,
                         kOverheadColour, kOverheadLayout);
      return;
    }
    case 4:
      RequestFestiveShow(0);
      return;
    case 5: {
      reader.Long();
      reader.Long();
      reader.Byte();
      const uint8_t variant = reader.Byte();
      RequestFestiveShow(0);
      if (qo_MapCtrl != nullptr) qo_MapCtrl->FireShowTheme = variant;
      return;
    }
    case 6:
      RequestFestiveShow(0);
      if (qo_MapCtrl != nullptr) qo_MapCtrl->FireShowTheme = static_cast<uint8_t>(Random(3) + 1);
      return;
    default:
      return;
  }
}
