// One pair of shaders serves every kind of shading; the program is chosen with #defines. Colours leave premultiplied.
#pragma once

// `objectToView` takes locations 5 to 8, so `tint` starts at 9. Toon normals go through cross
// products of the matrix's columns, which keeps them upright on the surface under uneven scale: a
// scale of (2, 1, 1) multiplies them by (1, 2, 2) before normalizing. Shade turns white into
// (0.88, 0.80, 0.96). Toon fog takes the sky's colour at the same height on the screen, so far
// things melt into it; the other kinds, but for the sky, fade to transparent instead. The sky
// ignores both matrices: corners at 0.5 double to 1, and z equal to w puts it on the far plane.
inline constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in float textured;
layout(location = 5) in mat4 objectToView;
layout(location = 9) in vec4 tint;
layout(location = 10) in vec4 uvRect;
layout(location = 11) in vec4 shape;

uniform mat4 projection;
uniform vec4 _Diffuse, _SelfShadowColor;
uniform vec3 skyTop, skyBottom;
uniform vec2 fog; // start, and one over the range

out vec4 vColor;
#if defined(TEXTURED) || defined(SHAPE)
out vec3 vUv;
#endif
#ifdef TOON
out vec3 vNormal, vShade;
out vec4 vFog;
#endif
#if defined(SHAPE) || defined(DISTANCE)
flat out vec4 vShape;
#endif

// More saturated and toward violet, never grey.
vec3 Shade(vec3 lit)
{
    return lit * (0.42 + 0.58 * lit) * vec3(0.86, 0.80, 0.90) + vec3(0.02, 0.0, 0.06);
}

void main()
{
    vec4 seen = objectToView * vec4(position, 1.0);
    gl_Position = projection * seen;
    vColor = color * tint * _Diffuse;
    float haze = clamp((seen.z - fog.x) * fog.y, 0.0, 1.0);
#if defined(TEXTURED) || defined(SHAPE)
    vUv = vec3(uvRect.xy + uv * uvRect.zw, textured);
#endif
#if defined(SHAPE) || defined(DISTANCE)
    vShape = shape;
#endif
#if defined(TOON)
    mat3 m = mat3(objectToView);
    vNormal = normalize(mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * normal);
    vShade = Shade(color.rgb * tint.rgb * _SelfShadowColor.rgb);
    float height = clamp(gl_Position.y / max(gl_Position.w, 0.01) * 0.5 + 0.5, 0.0, 1.0);
    vFog = vec4(mix(skyBottom, skyTop, height) * haze, 1.0 - haze);
#elif defined(SKY)
    gl_Position = vec4(position.xy * 2.0, 1.0, 1.0);
    vColor = vec4(mix(skyBottom, skyTop, uv.y), 1.0);
#else
    vColor = vec4(vColor.rgb, 1.0) * vColor.a * (1.0 - haze);
#endif
}
)";

// Toon light is part step, part ramp: a `facing` of 0.3 gives 0.62 + 0.38 * 0.375 = 0.7625 of the
// lit colour. For SHAPE, `vShape` holds half the size, the corner radius and the border width, 0
// meaning filled; `edge` is negative inside. With half size (50, 20) and radius 8, the point (49,
// 0) gives 7 - 8 = -1. A border of 4 makes that |-1 + 2| - 2 = -1, still painted, while -10
// becomes 6 and stays clear. Dividing by fwidth turns units into pixels, so edges fade over about
// one pixel at any scale.
inline constexpr const char* kFragmentShader = R"(
precision highp float;

uniform sampler2D _MainTex;
uniform vec4 _SelfShadowColor;
uniform float _FillAmount, gloss;

in vec4 vColor;
#if defined(TEXTURED) || defined(SHAPE)
in vec3 vUv;
#endif
#ifdef TOON
in vec3 vNormal, vShade;
in vec4 vFog;
#endif
#if defined(SHAPE) || defined(DISTANCE)
flat in vec4 vShape;
#endif
out vec4 pixel;

// In view space, from the upper left front.
const vec3 kLight = vec3(-0.46, 0.62, -0.635);
const vec3 kHighlight = vec3(-0.42, 0.55, -0.722);

void main()
{
#if defined(TOON)
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    float facing = dot(n, kLight);
    vec3 rgb = mix(vShade, vColor.rgb, 0.62 * smoothstep(0.0, 0.3, facing) + 0.38 * clamp(facing * 1.25, 0.0, 1.0));
    float rim = 1.0 - abs(n.z);
    rgb = mix(rgb, vec3(1.0), gloss * (0.6 * smoothstep(0.972, 0.986, dot(n, kHighlight)) + 0.16 * rim * rim * rim));
#ifdef TEXTURED
    vec4 decal = texture(_MainTex, vUv.xy) * clamp(vUv.z * 4.0, 0.0, 1.0) * step(vUv.y, _FillAmount);
    rgb = rgb * (1.0 - decal.a) + decal.rgb * (0.87 + 0.13 * facing);
#endif
    pixel = vec4(rgb * vFog.a + vFog.rgb, 1.0) * vColor.a;
#elif defined(SKY) && defined(TEXTURED)
    vec4 pattern = texture(_MainTex, vUv.xy);
    pixel = vColor * (1.0 - pattern.a) + pattern;
#elif defined(SHAPE)
    vec2 corner = abs(vUv.xy) - vShape.xy + vShape.z;
    float edge = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    edge = vShape.w > 0.0 ? abs(edge + vShape.w * 0.5) - vShape.w * 0.5 : edge;
    pixel = vColor * clamp(0.5 - edge / fwidth(vUv.y), 0.0, 1.0);
#elif defined(DISTANCE)
    float inside = texture(_MainTex, vUv.xy).r - vShape.x;
    pixel = vColor * clamp(0.5 + inside / (fwidth(vUv.y) * vShape.y), 0.0, 1.0);
#elif defined(TEXTURED)
    vec4 picture = texture(_MainTex, vUv.xy);
    pixel = vColor * (vUv.y > _FillAmount ? vec4(_SelfShadowColor.rgb, 1.0) * picture.a : picture);
#else
    pixel = vColor;
#endif
}
)";

// One triangle that covers the view.
inline constexpr const char* kEdgeFilterVertexShader = R"(
out vec2 vUv;

void main()
{
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finds the way an edge runs from the brightness at the pixel's corners, and blurs along it only.
inline constexpr const char* kEdgeFilterFragmentShader = R"(
precision highp float;

uniform sampler2D picture;
in vec2 vUv;
out vec4 pixel;

vec4 At(vec2 offset)
{
    return textureLod(picture, vUv + offset / vec2(textureSize(picture, 0)), 0.0);
}

float Brightness(float x, float y)
{
    return dot(At(vec2(x, y)).rgb, vec3(0.3, 0.5, 0.2));
}

void main()
{
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, rising + falling);

    // The nearer an edge is to level or upright, the longer its steps.
    float contrast = length(along);
    along /= contrast + 0.02;
    along *= min(0.45 / (min(abs(along.x), abs(along.y)) + 0.12), 1.4);
    pixel = (At(along) + At(-along)) * 0.5;
}
)";
