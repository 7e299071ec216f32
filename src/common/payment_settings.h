// Where the payment pages live: the payment site is configuration ([Payment] Host of GameSetting.ini),
// never part of the program. With no host set, payment is not set up and no payment page opens.
#pragma once

#include <string>
#include <string_view>

// The site's address root ("https://pay.example.org"); empty while payment is not set up.
extern std::string PaymentHost;

// Reads [Payment] Host of the settings file: blanks around it and trailing slashes are dropped, and a
// host given without a scheme is reached over https. A missing file, key or empty value leaves payment
// not set up.
void ReadPaymentSettings(std::string_view settingsFile);

bool PaymentConfigured();
// The page of the payment site at the path (which starts with "/"); empty while payment is not set up.
std::string PaymentAddress(std::string_view path);
