#pragma once
// The eleven mode bodies after the cube, and the moush's pointer marker.
namespace isles {

class KindRegistry;

void register_mode_bodies(KindRegistry& k);

}  // namespace isles
