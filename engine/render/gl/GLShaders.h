/*
 * Holds the GLSL text for the surface, sky, particle, interface and sun-ray programs, plus the
 * empty fragment stage of the shadow map. The strings carry no #version line, so that line and the
 * variant #defines have to go in front of them before they are compiled. Stages are linked by
 * equal output and input names, so defines that add such a pair, as SHADOWS and LIGHTMAP do, have
 * to reach both stages. The passes look uniforms up by name, so a rename here must be matched in
 * the C++ code.
 */
#pragma once
// GLSL sources of the renderer's program family. Variants are chosen with #defines.
namespace Engine::GL {

// The instance vectors at locations 5 to 8 are the columns of the model matrix, since mat4(a, b,
// c, d) fills columns. Texture coordinates are scaled, then shifted: 0.5 with scale 2 and offset
// 0.25 gives 1.25. The shadow position is used without a divide by w, so uShadowMatrix has to keep
// w at 1; times 0.5 plus 0.5 then turns -1..1 into 0..1. The length test guards normalize, whose
// result for a zero normal is undefined.
inline constexpr const char* kSceneVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec2 aUV2;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iColor;
layout(location = 10) in vec4 iEmission;
layout(location = 11) in vec4 iLightmapST;
uniform mat4 uViewProj;
uniform vec4 uMainTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
#ifdef LIGHTMAP
out vec2 vUV2;
#endif
out vec4 vColor;
out vec3 vEmission;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowNormalBias;
out vec3 vShadowPos;  // in the map: texture coordinates and depth, 0..1
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;  // non-uniform scale is rare here; normalised per fragment
    vUV = aUV * uMainTexST.xy + uMainTexST.zw;
#ifdef LIGHTMAP
    vUV2 = aUV2 * iLightmapST.xy + iLightmapST.zw;
#endif
    vColor = aColor * iColor;
    vEmission = iEmission.rgb;
#ifdef SHADOWS
    // Looked up a little off the surface, so that a face does not shadow itself.
    vec3 bent = length(vNormal) > 0.0 ? normalize(vNormal) : vec3(0.0);
    vShadowPos = (uShadowMatrix * vec4(vWorld + bent * uShadowNormalBias, 1.0)).xyz * 0.5 + 0.5;
#endif
    gl_Position = uViewProj * world;
}
)";

// Order matters: weather raises the alpha first, wetness and snow change the albedo before it is
// lit, and fog comes last so that it covers emission too. With LIGHTMAP the baked light replaces
// ambient and sun, so sunSeen then dims only the highlight; a texel of 0.5 means light 1.0. A
// point light of range 10 at distance 5 has att 0.5 and gives a quarter of its colour. In the
// windscreen mix the alpha is already the larger of glass and weather, so the ratio stays within
// 1: glass 0.8 and weather 0.4 mix by half.
inline constexpr const char* kSceneFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
#ifdef LIGHTMAP
in vec2 vUV2;
uniform sampler2D uLightmap;
#endif
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uMainTex;
uniform samplerCube uReflection;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;     // the way the light travels
uniform vec3 uLightColor;   // colour times intensity
uniform vec3 uAmbient;
#ifdef FLASH
uniform vec3 uFlashDir;
uniform vec3 uFlashColor;
#endif
uniform int uPointCount;
uniform vec4 uPointPos[4];  // xyz, range
uniform vec3 uPointColor[4];
uniform float uFogDensity;  // 0: no fog
uniform int uFogSquared;
uniform vec3 uFogColor;
uniform float uGlossiness;
uniform float uWetness;
#ifdef SNOW
uniform float uSnowAmount;
#endif
uniform float uReflectionIntensity;
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
out vec4 fragColor;

#ifdef SHADOWS
in vec3 vShadowPos;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;     // one texel of the map, in texture coordinates
uniform float uShadowDistance;  // from the camera: shadows are gone by here
uniform float uShadowStrength;

// How much of the sun reaches the fragment. The comparison filters 2x2 texels per fetch; the
// soft variant spreads four fetches over 4x4 texels for wider edges (more would cost a software
// rasteriser dearly for little).
float SunShadow() {
    vec3 p = vec3(vShadowPos.xy, vShadowPos.z - 0.0002);
#ifdef SOFT_SHADOWS
    vec2 o = vec2(uShadowTexel, -uShadowTexel);
    float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + o.xx, p.z)) + texture(uShadowMap, vec3(p.xy + o.xy, p.z)) +
                        texture(uShadowMap, vec3(p.xy + o.yx, p.z)) + texture(uShadowMap, vec3(p.xy + o.yy, p.z)));
#else
    float lit = texture(uShadowMap, p);
#endif
    // Faded out towards the distance, so the map's end draws no line.
    float fade = smoothstep(uShadowDistance * 0.8, uShadowDistance, length(uCameraPos - vWorld));
    return mix(1.0, lit, uShadowStrength * (1.0 - fade));
}
#endif

#ifdef CLOUD_SHADOWS
uniform sampler2D uCloudNoise;  // the sky's tiling noise, one octave per channel
uniform vec2 uCloudOffset;      // the wind's drift, in tiles
uniform float uCloudTile;       // tiles per world unit
uniform float uCloudCoverage;
uniform float uCloudDarkness;

// The share of the sun that the clouds overhead let through.
float CloudShade() {
    float n = dot(texture(uCloudNoise, vWorld.xz * uCloudTile + uCloudOffset), vec4(0.571, 0.286, 0.143, 0.0));
    float t = 0.75 - 0.5 * uCloudCoverage;
    return 1.0 - uCloudDarkness * smoothstep(t - 0.08, t + 0.12, n);
}
#endif

#ifdef WINDSCREEN
uniform float uRain;          // drops and streaks, 0..1
uniform float uSnow;
uniform float uWiperOpacity;  // how strongly the flipbook's sweep shows
uniform float uMist;
uniform float uCleaned;       // the area the wipers have cleared, 0..1
uniform float uDirt;
uniform float uWiperFrame;    // 0..36 over a stroke out and back
uniform sampler2D uFlipbook;  // 6 x 6 frames
uniform int uHasFlipbook;
uniform sampler2D uGlassPattern;  // r drop shape, g the drop's chance, b streaks, a snow cover / 1.8

// The weather on the glass as a colour and its cover. The windscreen's UVs run 0..1 from the
// bottom left; other panes take UVs outside that range and get no wiper arc.
vec4 Windscreen(vec2 uv) {
    float onScreen = step(0.0, uv.x) * step(uv.x, 1.0) * step(0.0, uv.y) * step(uv.y, 1.0);
    vec2 d = vec2(uv.x - 0.5, uv.y * 1.2);
    float r = length(d);
    float arc = onScreen * smoothstep(0.08, 0.14, r) * (1.0 - smoothstep(0.92, 1.0, r));
    float clean = arc * clamp(uCleaned, 0.0, 1.0) * 0.6;
    if (uHasFlipbook == 1) {
        float f = clamp(floor(uWiperFrame), 0.0, 35.0);
        vec2 cell = vec2(mod(f, 6.0), 5.0 - floor(f / 6.0));
        vec2 fuv = (cell + clamp(uv, 0.002, 0.998)) / 6.0;
        clean = max(clean, texture(uFlipbook, fuv).r * clamp(uWiperOpacity, 0.0, 1.0) * onScreen);
    }
    // The drops, streaks and flakes depend on the glass position alone: drawn once, looked up here.
    vec4 pattern = texture(uGlassPattern, uv);
    float drop = pattern.r * step(1.0 - uRain * 0.8, pattern.g);
    float streak = pattern.b * uRain;
    float snow = clamp(uSnow * pattern.a * 1.8, 0.0, 1.0);
    float keep = 1.0 - clean;
    float wet = clamp(drop * 0.75 + streak * 0.45, 0.0, 1.0) * keep;
    float mist = clamp(uMist, 0.0, 1.0) * 0.8 * keep;
    snow *= keep;
    float dirt = clamp(uDirt, 0.0, 1.0) * 0.6 * keep;
    vec3 c = mix(vec3(0.72, 0.77, 0.82), vec3(0.97), snow);
    c = mix(c, vec3(0.35, 0.3, 0.24), dirt);
    return vec4(c, clamp(max(max(wet, mist), max(snow, dirt)), 0.0, 0.95));
}
#endif

// Choices that are the same for a whole draw are variants, not branches: a software rasteriser
// runs both sides of a branch for every fragment (a cube fetch, two pow) even when none takes it.
vec3 Reflected(vec3 r) {
#ifdef REFLECTION_CUBE
    return texture(uReflection, r).rgb;
#else
    return mix(uSkyHorizon, uSkyZenith, clamp(r.y, 0.0, 1.0));
#endif
}

void main() {
#ifdef UNTEXTURED
    vec4 albedo = vColor;  // white texture: the fetch would change nothing
#else
    vec4 albedo = texture(uMainTex, vUV) * vColor;
#endif
#ifdef WINDSCREEN
    vec4 weather = Windscreen(vUV);
    albedo.a = max(albedo.a, weather.a);
#endif
#ifdef TRANSPARENT
    if (albedo.a < 0.003) discard;
#endif
    vec3 col;
#ifdef UNLIT
    col = albedo.rgb;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uCameraPos - vWorld);
    float wet = 0.0;
#ifdef ROAD
    wet = clamp(uWetness, 0.0, 1.0);
    albedo.rgb *= 1.0 - 0.5 * wet;
#endif
#ifdef SNOW
    // Snow settles on what faces up, thinning out towards the steep sides; it is dry.
    float snow = clamp(uSnowAmount, 0.0, 1.0) * smoothstep(0.35, 0.85, n.y);
    albedo.rgb = mix(albedo.rgb, vec3(0.9, 0.92, 0.96), snow);
    wet *= 1.0 - snow;
#endif
    float sunSeen = 1.0;  // what shadows leave of the sun's light
#ifdef SHADOWS
    sunSeen *= SunShadow();
#endif
#ifdef CLOUD_SHADOWS
    sunSeen *= CloudShade();
#endif
#ifdef LIGHTMAP
    vec3 light = texture(uLightmap, vUV2).rgb * 2.0;
#else
    vec3 light = uAmbient + max(dot(n, -uLightDir), 0.0) * sunSeen * uLightColor;
#endif
#ifdef FLASH
    // A lightning flash lights what faces it, baked light or not.
    light += max(dot(n, -uFlashDir), 0.0) * uFlashColor;
#endif
#ifdef POINT_LIGHTS
    for (int i = 0; i < 4; ++i) {
        if (i >= uPointCount) break;
        vec3 d = uPointPos[i].xyz - vWorld;
        float dist = length(d);
        float att = clamp(1.0 - dist / max(uPointPos[i].w, 0.001), 0.0, 1.0);
        light += max(dot(n, d / max(dist, 0.0001)), 0.0) * att * att * uPointColor[i];
    }
#endif
    col = albedo.rgb * light;
#if defined(HIGH) && defined(GLOSSY)
    float gloss = max(uGlossiness, wet * 0.9);
    vec3 h = normalize(v - uLightDir);
    float spec = pow(max(dot(n, h), 0.0), 8.0 + gloss * 120.0) * gloss;
    col += spec * sunSeen * uLightColor;
    float rim = 1.0 - max(dot(n, v), 0.0);
    float rim2 = rim * rim;
    float fres = 0.04 + 0.96 * (rim2 * rim2 * rim);
    col += Reflected(reflect(-v, n)) * uReflectionIntensity * gloss * mix(0.25, 1.0, fres);
#endif
#endif
#ifdef WINDSCREEN
    // Water and mist scatter the daylight: they read light from inside the cabin too.
    col = mix(col, weather.rgb * max(uAmbient + 0.6 * uLightColor, vec3(0.3)), weather.a / max(albedo.a, 0.001));
#endif
    col += vEmission;
    if (uFogDensity > 0.0) {
        float dist = length(uCameraPos - vWorld) * uFogDensity;
        float f = exp(-(uFogSquared == 1 ? dist * dist : dist));
        col = mix(uFogColor, col, clamp(f, 0.0, 1.0));
    }
#ifdef TRANSPARENT
    fragColor = vec4(col, albedo.a);
#else
    fragColor = vec4(col, 1.0);
#endif
}
)";

// The sun's shadow map keeps depth only: the scene's plain vertex stage, and no colour.
inline constexpr const char* kShadowFragment = R"(
void main() {}
)";

// Makes one triangle from gl_VertexID alone: 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), which
// covers the whole viewport without a diagonal seam. z and w are both 1, so the depth after the
// divide is 1.0, the far plane. The depth test must therefore accept equal values, or the sky
// would fail against a buffer cleared to 1.0.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view direction is rebuilt per pixel by taking a far-plane point back to world space,
// dividing by w and subtracting the camera. Below the horizon the ground colour is complete at h =
// -0.25. Cloud coordinates divide by h + 0.08 so that they stay bounded near the horizon. Coverage
// 0.5 gives t = 0.5, so cover grows from noise 0.42 to 0.62; CloudShade in the scene shader
// repeats this threshold, and the two have to change together for shadows to agree with the sky.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform int uShowSun;
uniform vec3 uCloudColor;
uniform float uCoverage;
uniform float uOpacity;
uniform vec2 uCloudOffset;
uniform float uStars;
uniform float uContrast;
out vec4 fragColor;

// Stars and contrast are variants (see Reflected above): by day neither costs anything.
// Stars come from an integer hash; cloud noise from a tiling texture holding four octaves,
// one per channel: a single fetch where computed noise would cost a software rasteriser dearly.
uniform sampler2D uNoise;
uniform vec4 uOctaves;  // weight of each octave
float Hash3(vec3 p) {
    ivec3 i = ivec3(p);
    uint h = uint(i.x) * 0x9E3779B1u + uint(i.y) * 0x85EBCA77u + uint(i.z) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return float(h) * (1.0 / 4294967296.0);
}

void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPos);
    float h = dir.y;
    vec3 col = h >= 0.0 ? mix(uHorizon, uZenith, sqrt(h)) : mix(uHorizon, uGround, clamp(-h * 4.0, 0.0, 1.0));
    float sd = max(dot(dir, normalize(uSunDir)), 0.0);
    float sd2 = sd * sd, sd4 = sd2 * sd2, sd8 = sd4 * sd4;
    if (uShowSun == 1) col += uSunColor * (smoothstep(0.9994, 0.9997, sd) * 6.0 + sd8 * sd4 * 0.25);
#ifdef STARS
    if (h > 0.0) {
        vec3 cell = floor(dir * 220.0);
        float s = Hash3(cell);
        if (s > 0.9965) col += vec3(uStars * (0.5 + 8.0 * (s - 0.9965) / 0.0035));
    }
#endif
    if (h > 0.015 && uOpacity > 0.0 && uCoverage > 0.0) {
        vec2 uv = dir.xz / (h + 0.08) * 1.2 + uCloudOffset * 40.0;
        float n = dot(texture(uNoise, uv * 0.125), uOctaves);
        float t = 0.75 - 0.5 * uCoverage;
        float cover = smoothstep(t - 0.08, t + 0.12, n);
        float a = cover * uOpacity * smoothstep(0.015, 0.2, h);
        vec3 cc = uCloudColor * (0.7 + 0.3 * n) + uSunColor * (sd4 * sd2) * 0.3 * float(uShowSun);
        col = mix(col, cc, clamp(a, 0.0, 1.0));
    }
#ifdef CONTRAST
    col = pow(max(col, vec3(0.0)), vec3(uContrast));
#endif
    fragColor = vec4(col, 1.0);
}
)";

// Positions are taken as world space, so there is no model matrix. vFog is the share of the
// particle's own colour that remains, not the amount of fog: density 0.01 at distance 100 gives
// exp(-1), about 0.37. With density 0 it is exactly 1, so the fragment stage needs no branch for a
// scene without fog.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraPos;
uniform float uFogDensity;
out vec2 vUV;
out vec4 vColor;
out float vFog;
void main() {
    vUV = aUV;
    vColor = aColor;
    // Per vertex: a particle is far smaller than the distance over which fog changes.
    vFog = uFogDensity > 0.0 ? clamp(exp(-length(aPos - uCameraPos) * uFogDensity), 0.0, 1.0) : 1.0;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// With ADDITIVE the colour is multiplied by alpha and fog share and so fades to black, because
// mixing in the fog colour would add light to the picture: colour 0.8, alpha 0.5 and vFog 0.5 add
// 0.2. Its alpha of 1 makes the source factors GL_ONE and GL_SRC_ALPHA give the same sum.
// Otherwise alpha is left for the blending to apply, so the define and the blend function have to
// be chosen together.
inline constexpr const char* kParticleFragment = R"(
in vec2 vUV;
in vec4 vColor;
in float vFog;
uniform sampler2D uMainTex;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(uMainTex, vUV) * vColor;
    float f = vFog;
#ifdef ADDITIVE
    fragColor = vec4(c.rgb * c.a * f, 1.0);
#else
    fragColor = vec4(mix(uFogColor, c.rgb, f), c.a);
#endif
}
)";

// Positions are in the units of uScreen, with the origin at the top left and y running down; y is
// flipped because clip space runs up. With uScreen 800 by 600, (0,0) becomes (-1,1), (400,300) the
// centre and (800,600) becomes (1,-1). Neither part of uScreen may be zero, as both are divisors.
// z is 0 for every vertex, so depth cannot decide what lies on top.
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = aUV;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// With uAlphaOnly at 1 the texture supplies coverage alone: the colour comes from the vertex, and
// texture alpha 0.5 with vertex alpha 0.8 gives 0.4. The coverage has to arrive in the alpha
// channel, since the other three are ignored. Neither way multiplies colour by alpha here.
inline constexpr const char* kUiFragment = R"(
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 t = texture(uMainTex, vUV);
    fragColor = uAlphaOnly == 1 ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
}
)";

// Sun rays, in three steps: at an eighth of the view's size keep the bright sky pixels, smear
// them towards the sun, then add the result over the view (one define picks the step).
inline constexpr const char* kSunRaysVertex = R"(
out vec2 vUV;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vUV = p * 0.5 + 0.5;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// A build with neither MASK nor BLUR is the add step. The mask scales horizontal distance by the
// aspect so that the kept area is round on screen. The blur takes 24 taps over the fraction
// uLength of the way to the sun: at distance 0.6 and length 0.5 a step is 0.0125, and the last tap
// lies 0.2875 along. Weights fall to about 0.39 by that tap, and dividing by their total keeps an
// evenly bright mask at its brightness.
inline constexpr const char* kSunRaysFragment = R"(
in vec2 vUV;
out vec4 fragColor;
uniform sampler2D uImage;  // MASK: the view; BLUR: the mask; ADD: the rays
uniform sampler2D uDepth;  // MASK: the view's depth
uniform vec2 uSun;         // the sun in the view, 0..1
uniform float uAspect;
uniform float uLength;
uniform vec3 uTint;
void main() {
#if defined(MASK)
    // Only the sky counts: the dome and the cleared background sit at the far plane.
    float sky = texture(uDepth, vUV).r >= 0.99999 ? 1.0 : 0.0;
    vec3 c = texture(uImage, vUV).rgb;
    float bright = smoothstep(0.72, 1.0, dot(c, vec3(0.3, 0.59, 0.11)));
    // Far from the sun a bright sky adds nothing: the rays stay around the sun.
    float near = 1.0 - smoothstep(0.05, 0.75, length((vUV - uSun) * vec2(uAspect, 1.0)));
    fragColor = vec4(c * (sky * bright * near), 1.0);
#elif defined(BLUR)
    const int kTaps = 24;
    vec2 stepUV = (uSun - vUV) * (uLength / float(kTaps));
    vec2 uv = vUV;
    vec3 sum = vec3(0.0);
    float w = 1.0, total = 0.0;
    for (int i = 0; i < kTaps; ++i) {
        sum += texture(uImage, uv).rgb * w;
        total += w;
        w *= 0.96;
        uv += stepUV;
    }
    fragColor = vec4(sum / total, 1.0);
#else
    fragColor = vec4(texture(uImage, vUV).rgb * uTint, 1.0);
#endif
}
)";

} // namespace Engine::GL
