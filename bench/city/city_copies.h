#pragma once
// A bigger city for the benchmarks: Level1's static city (ground, streets,
// buildings, parked cars, trees, street lights) copied beside itself, far
// from the route, so a frame's cost can be seen against the size of the scene.

namespace busline {

class Scene;

// Adds cities - 1 copies (cities 1: the level as it is). Each copy is put
// together hidden at its place and then shown, as a level's own objects are.
void copyStaticCity(Scene& scene, int cities);

}  // namespace busline
