# The program's libraries lie in layers, each linking only the ones beneath it (ui_controls links Qt alone):
#   core <- ui_design <--+
#                        +-- ui_toolkit <- ui_shared <- ui_windows <- app
#          ui_controls <-+
# and beside the windows' layers, over Qt Core alone: core <- project_files <- ui_windows.
# A library's headers are found through an include root of its own, which holds its folder alone (a link
# to it), so "ui/toolkit/window.h" is found only by what links ui_toolkit, and an include of a higher
# layer's header fails to build.
function(add_layer_include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
