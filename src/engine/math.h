/*
 * Plain values for positions, colours and rectangles, with the arithmetic and blends used on them.
 * They own nothing and are passed by value. The vector and colour blends all go through the float
 * Lerp, so its clamping and exact ends hold for each channel.
 */
#pragma once
// Small value types shared by the whole engine.
#include <cmath>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr Vec2 xy() const { return {x, y}; }
};

// Moves `from` towards `to` by at most `maxStep`, never overshooting.
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float len = d.Length();
    // Covers arrival and a zero distance, which a negative maxStep would otherwise let through to
    // the division. From (0,0,0) to (10,0,0) with maxStep 4, the next line adds 4/10 of the way
    // and gives (4,0,0).
    if (len <= maxStep || len == 0.0f) return to;
    return from + d * (maxStep / len);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    // White with no alpha rather than black, so a blend between this and White() changes only the
    // alpha.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    // From 0xRRGGBB.
    static constexpr Color Hex(unsigned rgb, float a = 1) {
        // Bits above the low 24 are ignored. 0xFF8000 gives r = 1, g = 128/255, about 0.502, and b
        // = 0.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
    }
};

// Axis-aligned rectangle; x, y is the top-left corner in screen space.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 Center() const { return {x + w / 2, y + h / 2}; }
};

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Straight-line blends with t clamped to [0, 1]; the ends and a flat stretch come out exactly.
inline float Lerp(float a, float b, float t) { return t <= 0 ? a : (t >= 1 ? b : a + (b - a) * t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
inline Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace eng
