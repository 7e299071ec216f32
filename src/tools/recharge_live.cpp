// The running client's card-recharge service: the one instance and its installation.
#include "tools/recharge_live.h"

#include "tools/plug_in_batchrecharge.h"

TRechargeLive& RechargeLive() {
  static TRechargeLive live;
  return live;
}

void InstallRechargeServices() {
  RechargeServices = &RechargeLive();
  // The batch card recharge window is made at start and kept hidden until the panel's menu shows it.
  CreateForm4();
}
