#include "platform/physics/ramp_meshes.h"

namespace busline::physics {

MeshShape wedgeMesh(glm::vec3 size) {
  const float x = 0.5f * size.x;
  const float z = 0.5f * size.z;
  const float y = 0.5f * size.y;
  MeshShape mesh;
  mesh.vertices = {
      {-x, -y, -z}, {x, -y, -z},  // 0 1: the foot of the slope
      {-x, -y, z},  {x, -y, z},   // 2 3: the back, at the bottom
      {-x, y, z},   {x, y, z},    // 4 5: the top edge
  };
  mesh.indices = {
      0, 4, 1, 1, 4, 5,  // slope
      2, 3, 4, 3, 5, 4,  // back wall
      0, 1, 2, 1, 3, 2,  // floor
      0, 2, 4,           // left side
      1, 5, 3,           // right side
  };
  return mesh;
}

MeshShape planeMesh(glm::vec3 size) {
  const float x = 0.5f * size.x;
  const float z = 0.5f * size.z;
  MeshShape mesh;
  mesh.vertices = {{-x, 0, -z}, {x, 0, -z}, {-x, 0, z}, {x, 0, z}};
  mesh.indices = {0, 2, 1, 1, 2, 3};
  return mesh;
}

}  // namespace busline::physics
