/*
 * Turns a fixed barrier into a loose, tipped one on collision, using its tag to tell barriers that
 * still stand from those already hit.
 */
#include "stunt/break_barriers_script.h"

#include "platform/log.h"
#include "platform/object.h"
#include "platform/physics/rigid_body.h"
#include "platform/registry.h"

namespace busline {

void BreakBarriersScript::describe(ClassBuilder<BreakBarriersScript>& /*c*/) {}

void BreakBarriersScript::onCollisionEnter(const Collision& collision) {
  GameObject* barrier = collision.gameObject;
  if (!barrier || !barrier->compareTag("barrier")) return;
  auto* body = barrier->getComponent<RigidBody>();
  // Physics ignores forces on a kinematic body, so this comes before addForce().
  if (body) body->setIsKinematic(false);
  barrier->setLocalEulerAngles({kTipDegrees, 0.0f, 0.0f});
  if (body) body->addForce(gameObject().forward() * kPush);
  // Without the tag, later hits stop at the check above.
  barrier->setTag("Untagged");
  gameLog("breeeeaaaaaak");
}

}  // namespace busline
