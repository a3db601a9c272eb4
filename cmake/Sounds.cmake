# The sounds are made at build time, from the recipes in content/Sounds.

# The synthesiser works through millions of samples in every build, so it is optimised in every preset.
target_compile_options(synth PRIVATE -O2)

block()
  set(folder ${PROJECT_BINARY_DIR}/generated/Sounds)
  set(instruments ${PROJECT_SOURCE_DIR}/content/Sounds/Setup/Instruments.yaml)
  file(GLOB recipes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/Sounds/*.yaml)
  list(TRANSFORM recipes REPLACE "^.*/(.*)\\.yaml$" "${folder}/\\1.wav" OUTPUT_VARIABLE clips)

  add_custom_command(OUTPUT ${clips}
                     COMMAND quarrow-synth ${folder} ${instruments} ${recipes}
                     DEPENDS quarrow-synth ${instruments} ${recipes}
                     COMMENT "Synthesising the sounds"
                     VERBATIM)
  add_custom_target(sounds ALL DEPENDS ${clips})
endblock()

# Every program that sets the game up needs them.
add_library(shipped_sounds INTERFACE)
add_dependencies(shipped_sounds sounds)
target_link_libraries(game_setup INTERFACE shipped_sounds)
