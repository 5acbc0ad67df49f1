#pragma once
// Triggers: markers along a level whose fields the level room gives each placed instance and
// the player's contacts read. They compute nothing from their fields; the music trigger and
// the dash-end marker do a little by themselves at creation.
#include "platform/instance.h"

namespace isles {

// Every trigger shows (and is touched through) the picture made under its kind's name.
template <class Self>
class Trigger : public Behaviour<Self> {
 public:
  void on_create() override;
};

// tri_musica: stands at x 100 whatever its placed x, so the song starts with the level.
class TriMusica final : public Trigger<TriMusica> {
 public:
  void on_create() override;
};

// tri_zoom: the body's view size targets and easing step.
class TriZoom final : public Trigger<TriZoom> {
 public:
  double valor = 0;       // zoom size
  double velocidad = 0;   // easing step
  double distancia1 = 0;  // valor x 192, target width
  double distancia2 = 0;  // valor x 108, target height
  void fields(FieldVisitor& f) override;
};

// tri_color: the level colour's target and merge factor.
class TriColor final : public Trigger<TriColor> {
 public:
  double r = 0, g = 0, b = 0;
  double s = 0;  // rate number
  double v = 0;  // s / 25, the merge factor per frame
  void fields(FieldVisitor& f) override;
};

// tri_fly: whether the camera follows the player's height in every mode. `v` is the turn
// order of the menu's demonstration icon (1 right, 2 left, 0 none).
class TriFly final : public Trigger<TriFly> {
 public:
  int fly = 0;
  int v = 0;
  void fields(FieldVisitor& f) override;
};

// tri_rotacion: the view rotation code and its step in degrees per frame.
class TriRotacion final : public Trigger<TriRotacion> {
 public:
  double rota = 0;
  double velocidad = 0;
  void fields(FieldVisitor& f) override;
};

// tri_temblor: the view shake's largest jitter (pixels) and length (frames).
class TriTemblor final : public Trigger<TriTemblor> {
 public:
  int intensidad = 0;
  int tiempo = 0;
  void fields(FieldVisitor& f) override;
};

// tri_secuencia: which chase sequence the contact starts (1 or 2; 4 starts none).
class TriSecuencia final : public Trigger<TriSecuencia> {
 public:
  int secuencia = 0;
  void fields(FieldVisitor& f) override;
};

// tri_dash: a dash-end marker. On Windows a button release ends a dash, so the marker
// removes itself there.
class TriDash final : public Trigger<TriDash> {
 public:
  void on_create() override;
};

}  // namespace isles
