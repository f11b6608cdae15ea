/*
 * Defines the function pointers and fills them in list order, stopping at the first one the loader
 * can't supply.
 */
#include "engine/render/gl/GLApi.h"

namespace Engine::GL {

#define ROADVEX_GL_DEFINE(type, name) type name = nullptr;
ROADVEX_GL_FUNCTIONS(ROADVEX_GL_DEFINE)
#undef ROADVEX_GL_DEFINE

bool Load(ProcLoader loader, const char** missing) {
// The # operator restores the prefix: Enable is looked up as "glEnable". Pointers after a failed
// one stay null on a first load.
#define ROADVEX_GL_LOAD(type, name)                                            \
    name = reinterpret_cast<type>(loader("gl" #name));                         \
    if (!name) {                                                               \
        if (missing) *missing = "gl" #name;                                    \
        return false;                                                          \
    }
    ROADVEX_GL_FUNCTIONS(ROADVEX_GL_LOAD)
#undef ROADVEX_GL_LOAD
    return true;
}

} // namespace Engine::GL
