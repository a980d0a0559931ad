# Generated sound content: voices from content/voices/<Language>.tsv (or the
# recordings in content/voices/recorded), caption texts, effects
# and music from content/sounds/effects.tsv. brumo_soundgen (app/tools) writes
# them under the build tree; they are build outputs, never committed. It uses
# espeak-ng when that is on PATH (BRUMO_NO_ESPEAK=1 turns it off), tone
# placeholders otherwise.
pkg_check_modules(BRUMO_VORBISENC REQUIRED IMPORTED_TARGET vorbisenc vorbis ogg)
pkg_check_modules(BRUMO_EBUR128 REQUIRED IMPORTED_TARGET libebur128)
file(GLOB BRUMO_SOUND_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.cpp)
add_library(brumo_sound_content STATIC ${BRUMO_SOUND_SOURCES})
target_include_directories(brumo_sound_content PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(brumo_sound_content PUBLIC brumo_platform PRIVATE PkgConfig::BRUMO_VORBISENC PkgConfig::BRUMO_EBUR128)
target_link_libraries(brumo_content PUBLIC brumo_sound_content)

set(BRUMO_GENERATED_RESOURCES_DIR ${CMAKE_BINARY_DIR}/generated/resources)
# Tests read them here; the game finds them beside its binary (app/run.cpp).
target_compile_definitions(brumo_source_resources
  INTERFACE BRUMO_GENERATED_RESOURCES_DIR="${BRUMO_GENERATED_RESOURCES_DIR}")

file(GLOB BRUMO_VOICE_TABLES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/voices/*.tsv)
# Recorded lines replace generated ones (voices/recorded/README.md).
file(GLOB_RECURSE BRUMO_RECORDED_VOICES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/voices/recorded/*.wav ${CMAKE_CURRENT_SOURCE_DIR}/voices/recorded/*.ogg)
set(BRUMO_EFFECT_TABLE ${CMAKE_CURRENT_SOURCE_DIR}/sounds/effects.tsv)
set(BRUMO_SOUNDS_STAMP ${CMAKE_BINARY_DIR}/generated/sounds.stamp)
add_custom_command(
  OUTPUT ${BRUMO_SOUNDS_STAMP}
  COMMAND brumo_soundgen
    --voices ${CMAKE_CURRENT_SOURCE_DIR}/voices
    --recorded ${CMAKE_CURRENT_SOURCE_DIR}/voices/recorded
    --effects ${BRUMO_EFFECT_TABLE}
    --out ${BRUMO_GENERATED_RESOURCES_DIR}
    --scratch ${CMAKE_BINARY_DIR}/generated/espeak-home
  COMMAND ${CMAKE_COMMAND} -E touch ${BRUMO_SOUNDS_STAMP}
  DEPENDS brumo_soundgen ${BRUMO_VOICE_TABLES} ${BRUMO_RECORDED_VOICES} ${BRUMO_EFFECT_TABLE}
  COMMENT "Generating voices, effects and music"
  VERBATIM)
add_custom_target(brumo_sounds ALL DEPENDS ${BRUMO_SOUNDS_STAMP})
