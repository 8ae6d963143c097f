#pragma once

#include <cstdint>

// Display (sRGB) values from 0 to 1, with straight alpha. White unless told otherwise.
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Brighter above 1, darker below; alpha stays.
    constexpr Color Scaled(float k) const { return {r * k, g * k, b * k, a}; }

    constexpr bool operator==(const Color&) const = default;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }

    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

// From 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1.0f)
{
    return {float(hex >> 16 & 0xFF) / 255.0f, float(hex >> 8 & 0xFF) / 255.0f, float(hex & 0xFF) / 255.0f, alpha};
}
