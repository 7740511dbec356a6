#pragma once
// What the stunt scripts reach in the running scene: the driven vehicle (the
// vehicle manager's choice) and its parts, the level controller, the main
// camera and the follow camera.

namespace busline {

class Camera;
class FollowCamera;
class GameObject;
class GameplayScript;
class HandleTyreGrip;
class RigidBody;
class Scene;
class VehicleController;

VehicleController* drivenVehicle(Scene& scene);
RigidBody* drivenBody(Scene& scene);
// Sets the driven vehicle's drag; skipped when there is none.
void setDrivenDrag(Scene& scene, float drag);
// Switches the driven vehicle's grip assist; skipped when it has none.
void setGripAssist(Scene& scene, bool enabled);
// The level controller of the scene: the live instance, or the first found.
GameplayScript* levelController(Scene& scene);
// The camera of the object tagged "MainCamera", and the follow camera on it.
Camera* mainCamera(Scene& scene);
FollowCamera* mainFollowCamera(Scene& scene);

}  // namespace busline
