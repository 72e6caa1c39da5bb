# The libraries of the web build under the names the desktop build gives them, built by
# scripts/build-web into TOWNCAT_WEB_PREFIX (SDL2, Bullet, Recast/Detour; the header-only
# GLM, nlohmann/json and stb are copied there from Debian's packages). OpenAL and WebGL 2
# come with emscripten; fontconfig and libepoxy have no part on the web.
if(NOT TOWNCAT_WEB_PREFIX)
  message(FATAL_ERROR "the web build is made by scripts/build-web (TOWNCAT_WEB_PREFIX is not set)")
endif()
set(prefix "${TOWNCAT_WEB_PREFIX}")

function(web_library name)
  cmake_parse_arguments(ARG "" "" "INCLUDES;LIBS;LINK" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  list(TRANSFORM ARG_LIBS PREPEND "${prefix}/lib/lib")
  list(TRANSFORM ARG_LIBS APPEND ".a")
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARG_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${ARG_LIBS};${ARG_LINK}")
endfunction()

web_library(nlohmann_json::nlohmann_json INCLUDES "${prefix}/include")
web_library(glm::glm INCLUDES "${prefix}/include")
web_library(PkgConfig::STB INCLUDES "${prefix}/include/stb" LINK -lstb_image)  # emscripten ships stb_image built
web_library(PkgConfig::SDL2 INCLUDES "${prefix}/include/SDL2" LIBS SDL2)
web_library(PkgConfig::BULLET INCLUDES "${prefix}/include/bullet" LIBS BulletDynamics BulletCollision LinearMath)
web_library(PkgConfig::OPENAL LINK -lopenal)
web_library(PkgConfig::EPOXY)
web_library(PkgConfig::FONTCONFIG)
web_library(Recast LIBS Recast)
web_library(Detour LIBS Detour)
web_library(DetourCrowd LIBS DetourCrowd)
set(RECAST_INCLUDE_DIR "${prefix}/include/recastnavigation")

# What emscripten's standard library and OpenAL headers lack (web/compat/README.md).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/compat")
