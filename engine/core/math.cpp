/*
 * Supplies the rotation and matrix arithmetic behind the transform hierarchy. Euler angles are
 * built into quaternions, and Affine::trs bakes a quaternion, a scale and a translation into one
 * matrix. In both products the right operand is applied first. Angles are degrees at the interface
 * and radians inside.
 */
#include "engine/core/math.h"

#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// fmod keeps the sign, so -90 becomes 270 and 725 becomes 5. Values within 1e-4 of a full turn
// become 0, which hides rounding noise and keeps 360 itself out of the result.
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}

// The axis must have unit length for the result to be a unit quaternion. 90 degrees about z gives
// z = w = 0.7071.
Quat axisAngle(float ax, float ay, float az, float degrees) {
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {ax * s, ay * s, az * s, std::cos(half)};
}

}  // namespace

// Not commutative: the result rotates by b, then by a.
Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::fromEuler(Vec3 degrees) {
    // z first, then x, then y: q = qy * qx * qz.
    return axisAngle(0, 1, 0, degrees.y) * axisAngle(1, 0, 0, degrees.x) *
           axisAngle(0, 0, 1, degrees.z);
}

Vec3 Quat::toEuler() const {
    // Inverse of fromEuler (YXZ decomposition).
    float sinX = 2.0f * (w * x - y * z);
    float ex;
    float ey;
    float ez;
    if (std::fabs(sinX) >= 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) / kDegToRad;
        ez = 0;
    } else {
        // The threshold above keeps the argument inside asin's domain, so rounding cannot produce
        // NaN here.
        ex = std::asin(sinX) / kDegToRad;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) / kDegToRad;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) / kDegToRad;
    }
    return {wrapDegrees(ex), wrapDegrees(ey), wrapDegrees(ez)};
}

// Computes q * v * q^-1 with v as a quaternion of zero w. inverse() only negates x, y and z, so
// this holds for unit quaternions.
Vec3 Quat::rotate(Vec3 v) const {
    Quat p{v.x, v.y, v.z, 0};
    Quat r = (*this) * p * inverse();
    return {r.x, r.y, r.z};
}

Affine Affine::trs(Vec3 translation, Quat rotation, Vec3 scale) {
    Affine a;
    // Column c is where the scaled axis c lands after rotation, so points are scaled, then
    // rotated, then moved.
    Vec3 columns[3] = {rotation.rotate({scale.x, 0, 0}), rotation.rotate({0, scale.y, 0}),
                       rotation.rotate({0, 0, scale.z})};
    for (int c = 0; c < 3; ++c) {
        a.m[0][c] = columns[c].x;
        a.m[1][c] = columns[c].y;
        a.m[2][c] = columns[c].z;
    }
    a.t = translation;
    return a;
}

// Leaves out the translation, as suits directions and offsets; apply adds it for points.
Vec3 Affine::applyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Vec3 Affine::apply(Vec3 p) const {
    return applyVector(p) + t;
}

Affine operator*(const Affine& a, const Affine& b) {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    // b's origin is carried through a, so that (a * b).apply(p) equals a.apply(b.apply(p)).
    r.t = a.apply(b.t);
    return r;
}

Affine Affine::inverse() const {
    // General 3x3 inverse; a degenerate matrix (zero scale) inverts to zero rather than NaN.
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) -
                a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r;
    float inv = std::fabs(det) < 1e-12f ? 0.0f : 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    // Undoing q = M * p + t gives p = M^-1 * q - M^-1 * t. With scale 2 and t.x = 10 the inverse
    // has scale 0.5 and t.x = -5, so 14 maps back to 2.
    Vec3 moved = r.applyVector(t);
    r.t = {-moved.x, -moved.y, -moved.z};
    return r;
}

}  // namespace engine
