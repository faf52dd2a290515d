// Passes the trigger contacts of its object to whoever subscribed.
#pragma once

#include <functional>

#include "platform/core/component.hpp"

namespace sw {

class Collider;

// Lets a script that does not sit on the object hear its enter, stay and exit contacts.
class TriggerObjectManager : public Component {
 public:
  // Each is called with the other object's collider, when set.
  std::function<void(Collider&)> OnObjectEnterCollider;
  std::function<void(Collider&)> OnObjectStayCollider;
  std::function<void(Collider&)> OnObjectExitCollider;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace sw
