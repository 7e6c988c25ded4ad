# The libraries of the browser build, as the targets the desktop build finds on the system:
# static WebAssembly libraries from Debian's sources, built by tools/web/build_deps.sh, which
# writes where each one is into web-deps.cmake.
set(LOVEDROPS_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/web-deps.cmake" CACHE FILEPATH
    "Where tools/web/build_deps.sh wrote the places of the browser build's libraries")
if(NOT EXISTS "${LOVEDROPS_WEB_DEPS}")
    message(FATAL_ERROR "${LOVEDROPS_WEB_DEPS} is missing: run tools/web/build_deps.sh first "
                        "(tools/web.sh build does)")
endif()
include("${LOVEDROPS_WEB_DEPS}")

# web_library(TARGET INCLUDE_DIRS LIBRARIES): an imported target of headers and static libraries.
function(web_library target include_dirs libraries)
    add_library(${target} INTERFACE IMPORTED)
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include_dirs}"
                                               INTERFACE_LINK_LIBRARIES "${libraries}")
endfunction()

web_library(nlohmann_json::nlohmann_json "${LOVEDROPS_WEB_NLOHMANN_JSON}/include" "")
web_library(SQLite::SQLite3 "${LOVEDROPS_WEB_SQLITE}/include"
            "${LOVEDROPS_WEB_SQLITE}/lib/libsqlite3.a")
web_library(SDL2::SDL2 "${LOVEDROPS_WEB_SDL2}/include/SDL2" "${LOVEDROPS_WEB_SDL2}/lib/libSDL2.a")
# The SDL2 add-ons and what they need, in link order.
web_library(PkgConfig::SDL2_EXTRA
    "${LOVEDROPS_WEB_SDL2_IMAGE}/include/SDL2;${LOVEDROPS_WEB_SDL2_TTF}/include/SDL2;${LOVEDROPS_WEB_SDL2_MIXER}/include/SDL2"
    "${LOVEDROPS_WEB_SDL2_MIXER}/lib/libSDL2_mixer.a;${LOVEDROPS_WEB_SDL2_TTF}/lib/libSDL2_ttf.a;${LOVEDROPS_WEB_SDL2_IMAGE}/lib/libSDL2_image.a;${LOVEDROPS_WEB_FREETYPE}/lib/libfreetype.a;${LOVEDROPS_WEB_LIBPNG}/lib/libpng16.a;${LOVEDROPS_WEB_ZLIB}/lib/libz.a;SDL2::SDL2")

# Debian's Emscripten 3.1.6 has the coroutine library only under std::experimental (see
# compat/coroutine), which its clang accepts with a warning. EM_ASM's JavaScript names its
# arguments $0, $1, ..., which -Wpedantic takes for identifiers.
include_directories(SYSTEM BEFORE ${CMAKE_CURRENT_LIST_DIR}/compat)
# (lovedrops_warnings adds these after its own.)
set(LOVEDROPS_WEB_WARNING_EXCEPTIONS -Wno-deprecated-experimental-coroutine
    -Wno-dollar-in-identifier-extension
    # What else the desktop's libraries have and Emscripten's lack (see the file).
    "SHELL:-include ${CMAKE_CURRENT_LIST_DIR}/compat/missing_library_parts.h")
