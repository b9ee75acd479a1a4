/*
 * Holds the GLSL sources of three vertex and fragment pairs: meshes, textured quads and the
 * background gradient. The mesh pair has no #version line, since text must go in front of it; the
 * other four sources carry theirs. What a vertex source puts out must match its fragment source by
 * name and type. The mesh vertex stage builds the model matrix from four attributes, takes opacity
 * from the tint's alpha and reads the vertex colour's alpha as shading. With LITE it also does the
 * lighting, using the same constants as the full fragment path, so change both together.
 */
#include "engine/render/shaders.h"

namespace eng::shaders {

// The mesh shaders come in variants, one program each (see MeshShading): a software rasteriser runs every branch
// of a shader for every pixel, so each kind of surface gets a program with only its own work. KIND and LITE are
// defined in front of the sources.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
layout(location = 7) in vec4 aTint;
uniform mat4 uViewProjection;
uniform float uOutline;  // pixels
uniform vec2 uViewport;
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec3 uKeyDirection;
uniform vec4 uVolume;
uniform float uShadows;
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out float vShade;
#if LITE
out vec3 vHalf;
out float vSpecular;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // The inverse transpose of a turned and scaled matrix, without inverting it.
    vec3 scale2 = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vNormal = normalize(m * (aNormal / scale2));
    vWorld = world.xyz;
    vColor = vec4(aColor.rgb * aTint.rgb, aTint.a);
    gl_Position = uViewProjection * world;
#if KIND == 3
    vec2 dir = (uViewProjection * vec4(vNormal, 0.0)).xy;
    gl_Position.xy += normalize(dir + vec2(1e-6)) * uOutline * 2.0 / uViewport * gl_Position.w;
#endif
    vShade = aColor.a;
#if LITE
    // The lowest quality lights each corner and leaves only the highlight to the pixels: the light changes
    // little across a toy that is a few dozen pixels wide.
    vec3 n = vNormal;
    vec3 v = normalize(uEye - vWorld);
    float facing = max(dot(n, v), 0.0);
    float sky = n.y * 0.5 + 0.5;
    vec3 ambient = mix(vec3(0.36, 0.33, 0.50), vec3(0.78, 0.84, 1.0), sky);
    float wrap = 0.4;
    float key = max((dot(n, uKeyDirection) + wrap) / (1.0 + wrap), 0.0);
    float open = mix(1.0, vShade, uShadows);
    vec3 color = vColor.rgb * (ambient * 0.5 + vec3(1.0, 0.97, 0.92) * key * 0.72) * open;
    float rim = 1.0 - facing;
    color += vec3(0.75, 0.85, 1.0) * rim * rim * rim * 0.35 * sky;
    float dark = 1.0;
    if (uVolume.w > 0.0) dark = 1.0 - 0.65 * smoothstep(-0.6, 0.9, dot(vWorld - uVolume.xyz, uForward) / uVolume.w);
    vColor.rgb = color * dark;
    vSpecular = 0.85 * open * dark;
    vHalf = uKeyDirection + v;
#endif
}
)";

// KIND 3 fills with the outline colour, 2 shows the colour unlit, 1 is glass, and other values get
// full lighting; LITE is tested after 3 and 2 but before 1. The normal is turned round on back
// faces so that both sides are lit. The wrap lets key light reach past the edge: a surface at
// right angles to the light still gets 0.4 / 1.4, about 0.29, and it fades to 0 at a dot product
// of -0.4. Volume darkening runs from none at depth -0.6 to 0.35 of the light at 0.9; radius 0
// skips it and its division.
const char* const kMeshFragment = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in float vShade;
#if LITE
in vec3 vHalf;
in float vSpecular;
#endif
uniform vec3 uEye;
uniform vec3 uForward;
uniform vec3 uKeyDirection;  // towards the key light
uniform vec4 uVolume;        // centre and radius of the glass that toys sit in; radius 0: none
uniform float uShadows;
uniform vec4 uRimColor;
uniform vec4 uOutlineColor;
out vec4 fragColor;
void main() {
#if KIND == 3
    fragColor = uOutlineColor;
#elif KIND == 2
    fragColor = vColor;
#elif LITE
    // The highlight alone, as crisp as the full one: x^96 by squaring.
    float s = max(dot(normalize(vNormal), normalize(vHalf)), 0.0);
    float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4, s16 = s8 * s8, s32 = s16 * s16;
    fragColor = vec4(vColor.rgb + vSpecular * smoothstep(0.25, 0.6, s32 * s32 * s32), vColor.a);
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(uEye - vWorld);
    vec3 h = normalize(uKeyDirection + v);
    float facing = max(dot(n, v), 0.0);
#if KIND == 1
    // Glass shows at its rim, plus one soft highlight.
    float rim = pow(1.0 - facing, 4.0);
    float spec = pow(max(dot(n, h), 0.0), 200.0) * 0.35;
    float alpha = clamp(rim * uRimColor.a + spec + 0.015, 0.0, 1.0);
    fragColor = vec4(mix(uRimColor.rgb, vec3(1.0), clamp(spec * 1.5, 0.0, 1.0)), alpha);
#else
    float sky = n.y * 0.5 + 0.5;
    vec3 ambient = mix(vec3(0.36, 0.33, 0.50), vec3(0.78, 0.84, 1.0), sky);
    float wrap = 0.4;
    float key = max((dot(n, uKeyDirection) + wrap) / (1.0 + wrap), 0.0);
    float open = mix(1.0, vShade, uShadows);
    vec3 albedo = vColor.rgb;
    vec3 color = albedo * (ambient * 0.5 + vec3(1.0, 0.97, 0.92) * key * 0.72) * open;
    float spec = pow(max(dot(n, h), 0.0), 96.0);
    color += vec3(0.85) * smoothstep(0.25, 0.6, spec) * open;
    color += vec3(0.75, 0.85, 1.0) * pow(1.0 - facing, 3.0) * 0.35 * sky;
    if (uVolume.w > 0.0) {
        // Deeper in the ball (farther from its front) is darker, so the front layer reads.
        float depth = dot(vWorld - uVolume.xyz, uForward) / uVolume.w;
        color *= 1.0 - 0.65 * smoothstep(-0.6, 0.9, depth);
    }
    fragColor = vec4(color, vColor.a);
#endif
#endif
}
)";

// There is no model matrix: positions must arrive in world space, as SpriteRenderer::Draw computes
// them.
const char* const kQuadVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The vertex colour multiplies the texel. One-channel textures read as white with their coverage
// in alpha (see Texture::GlName), so this shader serves them too.
const char* const kQuadFragment = R"(#version 300 es
precision mediump float;
// Full precision for the coordinates: a half float cannot tell the texels of a large atlas page apart.
in highp vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Needs no attributes: gl_VertexID 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one triangle
// that covers the whole viewport. z = w = 1 puts it on the far plane. vHeight is 0 at the bottom
// edge and 1 at the top, reaching 2 only at the corner outside the view.
const char* const kGradientVertex = R"(#version 300 es
out float vHeight;
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vHeight = p.y * 0.5 + 0.5;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Halfway up, vHeight is 0.5 and the two colours mix evenly; the clamp holds values interpolated
// just past an edge.
const char* const kGradientFragment = R"(#version 300 es
precision mediump float;
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColor;
void main() { fragColor = mix(uBottom, uTop, clamp(vHeight, 0.0, 1.0)); }
)";

}  // namespace eng::shaders
