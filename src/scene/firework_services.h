// What the fireworks message asks of the scene's festive effects: the firework bursts of the particle
// system and the ten text-firework slots with their character fireworks. The scene's fireworks install
// the live object; until then the defaults launch nothing and report every slot busy.
#pragma once

#include <cstdint>
#include <string>

class TFireworkServices {
 public:
  virtual ~TFireworkServices() = default;
  // The first free text-firework slot, 1..10; 0 when all ten are busy.
  virtual int32_t FreeTextFireworkSlot() = 0;
  // TParticleSystem.LaunchBurstGroup: `count` bursts of the size index at the map point.
  virtual void LaunchBurstGroup(int32_t /*x*/, int32_t /*y*/, int32_t /*sizeIndex*/, int32_t /*count*/) = 0;
  // Takes the free slot: it records the text's length, a TDox_LetCharFire numbered with the slot is
  // made, prepared as `kind` at the map point (TDox_LetCharFire.Prepare) and given the text in the
  // colour with the layout kind (TDox_LetCharFire.SetText), and the table's active flag is set.
  virtual void StartTextFirework(int32_t /*slot*/, int32_t /*kind*/, int32_t /*x*/, int32_t /*y*/,
                                 const std::string& /*text*/, int32_t /*colour*/, int32_t /*layout*/) = 0;
};

// The live fireworks, null while the scene has none.
extern TFireworkServices* FireworkServices;
