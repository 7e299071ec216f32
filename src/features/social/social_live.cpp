// The running client's family and friends service: the one instance and its installation.
#include "features/social/social_live.h"

TSocialLive& SocialLive() {
  static TSocialLive live;
  return live;
}

void InstallSocialServices() {
  GmToolServices = &SocialLive();
}
