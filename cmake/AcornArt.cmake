# acorn_bake_art(<target> SOURCE <art dir> OUTPUT <dir> CACHE <dir>)
#
# Adds <target>, built by default, that bakes each group folder under SOURCE with acorn-bake into
# OUTPUT/<Group>.json and its pages. Each group is its own build step that depends on the group's
# files, so a change re-bakes that group alone. A file added or removed re-runs the configure step.
function(acorn_bake_art target)
  cmake_parse_arguments(ART "" "SOURCE;OUTPUT;CACHE" "" ${ARGN})
  set(indexes)
  file(GLOB groups LIST_DIRECTORIES true CONFIGURE_DEPENDS ${ART_SOURCE}/*)
  foreach(dir ${groups})
    if(NOT IS_DIRECTORY ${dir})
      continue()
    endif()
    get_filename_component(group ${dir} NAME)
    file(GLOB inputs CONFIGURE_DEPENDS ${dir}/*.svg ${dir}/bake.json)
    set(index ${ART_OUTPUT}/${group}.json)
    add_custom_command(
      OUTPUT ${index}
      COMMAND acorn-bake ${dir} --out ${ART_OUTPUT} --cache ${ART_CACHE}/${group}
      DEPENDS acorn-bake ${inputs}
      COMMENT "Baking art group ${group}"
      VERBATIM)
    list(APPEND indexes ${index})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${indexes})
endfunction()
