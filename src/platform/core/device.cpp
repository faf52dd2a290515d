// Device facts from the environment and the network interfaces.
#include "platform/core/device.hpp"

#include <ifaddrs.h>
#include <net/if.h>

#include <cctype>
#include <cstdlib>

namespace sw {

// Answers questions about language, network and screen, where a value that was set takes
// precedence over what the system or render size gives.
std::string Device::LanguageOf(std::string_view locale) {
  // "vi_VN.UTF-8", "vi-VN" and "vi@latin" all name the language before the first separator.
  std::string code;
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // "C.UTF-8" stops at the dot and arrives here as "c".
  if (code.empty() || code == "c" || code == "posix") return "en";
  return code;
}

bool Device::AnyNetworkInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    unsigned flags = i->ifa_flags;
    // Loopback is left out because it can be up with no network at all.
    up = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  // The loop advances its own pointer, so `list` still heads the whole allocation.
  freeifaddrs(list);
  return up;
}

void Device::ChooseLanguage(std::string_view option) {
  if (!option.empty()) return SetLanguage(option);
  const char* lang = std::getenv("LANG");
  // An unset LANG becomes empty text, which LanguageOf turns into "en".
  SetLanguage(lang ? lang : "");
}

bool Device::internetReachable() const { return reachable_ ? *reachable_ : AnyNetworkInterfaceUp(); }

// Worked out on each call, so it follows the render size until an area is set.
Rect Device::safeArea() const { return safeArea_ ? *safeArea_ : Rect{0, 0, renderSize_.x, renderSize_.y}; }

}  // namespace sw
