// Schedules the plugin's local notifications once per run of the game, when the first of these starts.
#pragma once

#include "platform/core/component.hpp"

namespace sw {

class NotificationManager : public Component {
 public:
  // Hours of the day; nothing reads them and the scheduling call passes no time.
  static inline int HOUR_8 = 8, HOUR_11 = 11, HOUR_17 = 17, HOUR_20 = 20;
  static inline bool firstplay = true;

  static void setNotificationIOS();
  static void setupIOSAlarm(int /*hour*/) {}

 protected:
  void OnStart() override;
};

}  // namespace sw
