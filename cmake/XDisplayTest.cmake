# A test run on an X display of its own (Xvfb, through xvfb-run), where the offscreen platform cannot show
# what a desktop brings: its themes, its selection, its windows.
# (Not in a Windows build: its tests run under Wine, without X.)
function(add_x_display_test name target)
    if(WIN32)
        return()
    endif()
    add_test(NAME ${name}
             COMMAND xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" $<TARGET_FILE:${target}>)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=xcb" TIMEOUT 120)
endfunction()
