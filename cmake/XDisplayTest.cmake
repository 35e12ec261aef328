# A test run on an X display of its own (Xvfb, through tools/x-display.sh), where the offscreen platform
# cannot show what a desktop brings: its themes, its selection, its windows. With WINDOW_MANAGER, openbox
# manages the display's windows.
# (Not in a Windows build: its tests run under Wine, without X.)
function(add_x_display_test name target)
    if(WIN32)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 2 arg "WINDOW_MANAGER" "" "")
    set(window_manager)
    if(arg_WINDOW_MANAGER)
        set(window_manager --window-manager)
    endif()
    add_test(NAME ${name}
             COMMAND bash ${PROJECT_SOURCE_DIR}/tools/x-display.sh ${window_manager} $<TARGET_FILE:${target}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 120)
endfunction()
