/*
 * Draws the floor units' sprite sets from shapes. For each of 24 actions times 8 frames, PoseOf
 * turns the action and frame into a facing, bob, leg swing, lunge and weapon reach. One of four
 * body painters draws that pose around the feet point, then Outline rims the figure. Encode packs
 * the 192 frames with the game palette into k12 bytes. Heroes take their colours from HeroLookOf;
 * all other sets derive colour, and for monsters shape and scale, from the set number.
 */
#include "tools/datakit/dungeon_sprites.h"

#include <cmath>

#include "tools/datakit/hero_portraits.h"
#include "tools/datakit/kit_picture.h"
#include "tools/datakit/kit_shapes.h"
#include "tools/datakit/palette.h"

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 96;
constexpr double kFeetX = 64, kFeetY = 74;
constexpr double kPi = 3.14159265358979;

// The screen step of each direction (0 up, clockwise), as the game moves units.
const int kScreenDx[8] = {0, 24, 48, 24, 0, -24, -48, -24};
const int kScreenDy[8] = {-24, -12, 0, 12, 24, 12, 0, -12};

struct Pose {
  double fx, fy;  // facing on the ground plane, unit length (fy down the screen)
  double bob;     // body lift
  double swing;   // leg swing -1..1
  double lunge;   // forward shift of the body
  double reach;   // weapon reach
  int frame;
};

Pose PoseOf(int action, int frame) {
  // The low three bits give the direction and action / 8 the kind. Actions 0..7 stand, 8..15 step,
  // and 16..23 attack.
  const int d = action & 7;
  const double gx = kScreenDx[d], gy = kScreenDy[d] * 2.0;
  // Direction 1: gx 24, gy -24, length 33.94, so the facing is (0.707, -0.707). Direction 2 gives
  // (1, 0).
  const double length = std::hypot(gx, gy);
  Pose p{gx / length, gy / length, 0, 0, 0, 12, frame};
  const int kind = action / 8;
  if (kind == 0) {
    // Standing: a one-pixel lift on frames 2, 3, 6 and 7.
    p.bob = frame % 4 < 2 ? 0 : 1;
  } else if (kind == 1) {
    // One sine period spans the 8 frames. The bob takes its absolute value, so the body rises
    // twice per cycle, while the swing changes sign to alternate the legs.
    p.bob = 2 * std::abs(std::sin(frame * kPi / 4));
    p.swing = std::sin(frame * kPi / 4);
  } else {
    // t is 0 on frames 0, 1 and 7, 0.5 on 2 and 6, and 1 on 3..5. Frame 4 thus lunges 5 pixels
    // with reach 24.
    const double t = frame >= 3 && frame <= 5 ? 1.0 : (frame == 2 || frame == 6 ? 0.5 : 0.0);
    p.lunge = 5 * t;
    p.reach = 12 + 12 * t;
  }
  return p;
}

// A dark outline around every opaque pixel, so that units read against any floor.
void Outline(KitFrame& f) {
  // Reads neighbours from the copy, so pixels inked in this pass never count as opaque and the
  // outline stays one pixel thick.
  const KitFrame copy = f;
  const int ink = RampColour(kRampGrey, 1);
  // The outermost ring of pixels is skipped so that every neighbour read stays inside the frame.
  for (int y = 1; y + 1 < f.height; ++y) {
    for (int x = 1; x + 1 < f.width; ++x) {
      if (copy.At(x, y) != kTransparent) continue;
      if (copy.At(x - 1, y) != kTransparent || copy.At(x + 1, y) != kTransparent || copy.At(x, y - 1) != kTransparent ||
          copy.At(x, y + 1) != kTransparent)
        f.At(x, y) = ink;
    }
  }
}

void Weapon(KitFrame& f, const Pose& p, double cx, double cy, int colour) {
  const double hx = cx + p.fx * 6, hy = cy + p.fy * 3;
  // The tip's y is halved for the ground squash and lifted 4 pixels, so the weapon is held
  // slightly raised.
  KitLine(f, hx, hy, hx + p.fx * p.reach, hy + p.fy * p.reach * 0.5 - 4, 2, colour);
}

// How a fighter looks: the ramps of its body and hair, and whether its hair falls to the shoulders.
struct Figure {
  int ramp, hairRamp;
  bool longHair;
};

// A fighter: legs, body in the set's colour, head, and the weapon held toward the facing.
void Humanoid(KitFrame& f, const Pose& p, const Figure& look, double scale) {
  const int ramp = look.ramp;
  const double cx = kFeetX + p.fx * p.lunge, feet = kFeetY + p.fy * p.lunge * 0.5;
  const double hip = feet - 12 * scale - p.bob;
  // Directions 0, 1 and 7 (fy -1 or -0.707) face away. Their weapon is drawn first so the body
  // covers it, and no eyes are drawn.
  const bool away = p.fy < -0.2;
  const int steel = RampColour(kRampSteel, 14);
  if (away) Weapon(f, p, cx, hip - 8 * scale, steel);
  const double side = -p.fy * 0.5;  // legs spread across the facing
  for (int leg = -1; leg <= 1; leg += 2) {
    const double lx = cx + leg * 3 * scale + p.fx * p.swing * leg * 3;
    KitLine(f, cx + leg * 3 * scale, hip, lx + side, feet - 1, 3 * scale, RampColour(ramp, 4));
  }
  KitEllipse(f, cx, hip - 8 * scale, 7 * scale, 10 * scale, RampColour(ramp, 9));
  KitEllipse(f, cx + p.fx * 2, hip - 10 * scale, 4 * scale, 6 * scale, RampColour(ramp, 12));
  const double hy = hip - 22 * scale;
  const int hair = RampColour(look.hairRamp, 7);
  if (look.longHair) {
    // Hair down to the shoulders: behind the head, and beside the face.
    KitEllipse(f, cx - p.fx * 4, hy + 2 * scale, 5 * scale, 6 * scale, hair);
    for (int lock = -1; lock <= 1; lock += 2) {
      KitEllipse(f, cx + lock * 5.5 * scale, hy + 4 * scale, 2 * scale, 5 * scale, hair);
    }
  }
  KitEllipse(f, cx, hy, 6 * scale, 6 * scale, RampColour(kRampSkin, 11));
  KitEllipse(f, cx - p.fx * 2, hy - 3 * scale, 6 * scale, 4 * scale, hair);
  // Facing away, long hair covers the whole back of the head.
  if (look.longHair && away) KitEllipse(f, cx, hy + 1 * scale, 6 * scale, 6 * scale, hair);
  if (!away) {
    for (int eye = -1; eye <= 1; eye += 2)
      KitDot(f, static_cast<int>(cx + p.fx * 3 + eye * 2 * std::abs(p.fy)), static_cast<int>(hy), RampColour(kRampGrey, 1));
    Weapon(f, p, cx, hip - 8 * scale, steel);
  }
}

void Blob(KitFrame& f, const Pose& p, int ramp, double scale) {
  // Dividing the width and multiplying the height by the same factor makes the blob squash and
  // stretch over 8 frames.
  const double squash = 1 + 0.15 * std::sin(p.frame * kPi / 4);
  const double cx = kFeetX + p.fx * (p.lunge + 2), cy = kFeetY - 9 * scale * squash - p.bob;
  KitEllipse(f, cx, cy, 13 * scale / squash, 10 * scale * squash, RampColour(ramp, 8));
  KitEllipse(f, cx - 3, cy - 4 * scale, 5 * scale, 3 * scale, RampColour(ramp, 13));
  if (p.fy > -0.2)
    for (int eye = -1; eye <= 1; eye += 2)
      KitEllipse(f, cx + p.fx * 5 + eye * 4, cy - 1, 1.6, 2.2, RampColour(kRampGrey, 1));
}

void Beast(KitFrame& f, const Pose& p, int ramp, double scale) {
  const double cx = kFeetX + p.fx * p.lunge, feet = kFeetY + p.fy * p.lunge * 0.5;
  const double bodyY = feet - 11 * scale - p.bob;
  for (int leg = 0; leg < 4; ++leg) {
    const double along = (leg < 2 ? 1 : -1) * 7 * scale, across = (leg % 2 ? 1 : -1) * 3;
    // Each leg sits front or back along the facing and left or right across it, with the y offset
    // halved for the ground squash.
    const double lx = cx + p.fx * along - p.fy * across, ly = bodyY + (p.fy * along + p.fx * across) * 0.5;
    KitLine(f, lx, ly, lx + p.fx * p.swing * 3 * (leg % 2 ? 1 : -1), feet - 1 + (p.fy * along) * 0.5, 3 * scale,
            RampColour(ramp, 4));
  }
  KitEllipse(f, cx, bodyY, (9 + 5 * std::abs(p.fx)) * scale, 7 * scale, RampColour(ramp, 8));
  const double hx = cx + p.fx * 12 * scale, hy = bodyY - 5 * scale + p.fy * 4 * scale;
  KitEllipse(f, hx, hy, 6 * scale, 5 * scale, RampColour(ramp, 10));
  KitLine(f, hx - 3, hy - 4 * scale, hx - 4, hy - 9 * scale, 2, RampColour(ramp, 13));
  KitLine(f, hx + 3, hy - 4 * scale, hx + 4, hy - 9 * scale, 2, RampColour(ramp, 13));
  // Reach exceeds 12 only on attack frames 2..6, which show the red mouth.
  if (p.reach > 12) KitEllipse(f, hx + p.fx * 5, hy + 2, 3, 2, RampColour(kRampRed, 12));
}

void Winged(KitFrame& f, const Pose& p, int ramp, double scale) {
  // The flap repeats every 4 frames, so a step or attack cycle beats the wings twice.
  const double flap = std::sin(p.frame * kPi / 2);
  const double cx = kFeetX + p.fx * p.lunge, cy = kFeetY - 26 * scale - 2 * flap;
  for (int side = -1; side <= 1; side += 2)
    KitLine(f, cx, cy, cx + side * 16 * scale, cy - 8 * scale * flap - 2, 5 * scale, RampColour(ramp, 6));
  KitEllipse(f, cx, cy, 6 * scale, 8 * scale, RampColour(ramp, 10));
  KitEllipse(f, cx + p.fx * 4, cy - 8 * scale, 4 * scale, 4 * scale, RampColour(ramp, 12));
  if (p.fy > -0.2) KitDot(f, static_cast<int>(cx + p.fx * 5), static_cast<int>(cy - 8 * scale), RampColour(kRampYellow, 15));
  // The body floats 26 * scale above the feet, so this small ellipse marks its place on the floor.
  KitEllipse(f, cx, kFeetY - 1, 4, 1.5, RampColour(kRampGrey, 3));  // where it hovers
}

std::vector<u8> Encode(std::vector<KitFrame> frames) {
  KitPicture picture;
  picture.palettes.push_back(GamePalette());
  picture.frames = std::move(frames);
  return EncodeK12(picture);
}

}  // namespace

std::vector<u8> MakeCharacterSet(int set) {
  static const int kRamps[9] = {kRampBlue, kRampBlue, kRampRed, kRampGreen, kRampOrange,
                                kRampViolet, kRampCyan, kRampYellow, kRampMagenta};
  // Set % 9 indexes the nine ramps. Set 9 wraps back to the blue of set 0.
  Figure look{kRamps[set % 9], kRamps[set % 9], false};
  // Sets 1 and 2 are the two heroes' (a hero's set is the hero choice + 1).
  if (set == 1 || set == 2) {
    // Set 1 reads hero 0 and set 2 reads hero 1.
    const HeroLook& hero = HeroLookOf(set - 1);
    look = {hero.armourRamp, hero.hairRamp, hero.longHair};
  }
  std::vector<KitFrame> frames;
  for (int action = 0; action < 24; ++action) {
    for (int frame = 0; frame < 8; ++frame) {
      KitFrame f(kWidth, kHeight);
      Humanoid(f, PoseOf(action, frame), look, 1.0);
      Outline(f);
      frames.push_back(std::move(f));
    }
  }
  return Encode(std::move(frames));
}

std::vector<u8> MakeMonsterSet(int monster) {
  static const int kRamps[12] = {kRampRed,    kRampOrange, kRampYellow, kRampGreen, kRampCyan,  kRampBlue,
                                 kRampViolet, kRampMagenta, kRampBrown, kRampOlive, kRampLeaf, kRampSteel};
  const int ramp = kRamps[monster % 12];
  // Shape (monster % 4), colour (% 12) and size (% 5) cycle with different periods. For example,
  // monster 7 is a magenta Humanoid at 1.04 * 1.15 = 1.196.
  const double scale = 0.8 + (monster % 5) * 0.12;
  std::vector<KitFrame> frames;
  for (int action = 0; action < 24; ++action) {
    for (int frame = 0; frame < 8; ++frame) {
      KitFrame f(kWidth, kHeight);
      const Pose p = PoseOf(action, frame);
      switch (monster % 4) {
        case 0: Blob(f, p, ramp, scale); break;
        case 1: Beast(f, p, ramp, scale); break;
        case 2: Winged(f, p, ramp, scale); break;
        default: Humanoid(f, p, {ramp, ramp, false}, scale * 1.15); break;
      }
      Outline(f);
      frames.push_back(std::move(f));
    }
  }
  return Encode(std::move(frames));
}
