# quarrow_library(<folder> [USES <folder>...] [LINKS <outside library>...])
#
# Makes one library of all the sources in and below src/<folder>, named like the folder with "_" for
# "/". It may include its own headers and those of the folders it uses, directly or not; any other
# include of ours stops the build.
function(quarrow_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;LINKS")
  string(REPLACE "/" "_" name ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)

  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${arg_LINKS})

  set(visible ${folder})
  foreach(used IN LISTS arg_USES)
    string(REPLACE "/" "_" used ${used})
    target_link_libraries(${name} PUBLIC ${used})
    get_target_property(inherited ${used} VISIBLE_FOLDERS)
    list(APPEND visible ${inherited})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")

  list(JOIN visible "|" allowed)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^#include \"")
    list(FILTER includes EXCLUDE REGEX "\"(${allowed})/")
    if(includes)
      message(SEND_ERROR "${source} reaches outside what ${folder} uses: ${includes}")
    endif()
  endforeach()
endfunction()
