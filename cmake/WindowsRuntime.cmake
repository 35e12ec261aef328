# What a Windows build of the program needs beside its .exe: the Qt and MinGW runtime DLLs, the platform
# plugin and Qt's Polish texts. They are copied into the build's bin/ folder, where the program and its tests
# are built and run, and installed beside the program.
include(GNUInstallDirs)
find_package(Qt6 REQUIRED COMPONENTS Core)

get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin_dir ${qt_core_dll} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin_dir} DIRECTORY)

set(qt_dlls ${qt_bin_dir}/Qt6Core.dll ${qt_bin_dir}/Qt6Gui.dll ${qt_bin_dir}/Qt6Widgets.dll)
set(qt_test_dlls ${qt_bin_dir}/Qt6Test.dll)

set(mingw_dlls)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll} OUTPUT_VARIABLE path
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The MinGW runtime ${dll} was not found beside ${CMAKE_CXX_COMPILER}")
    endif()
    list(APPEND mingw_dlls ${path})
endforeach()

# Qt's own texts (context menus, standard buttons) in Polish, from Debian's qt6-translations-l10n.
find_file(qtbase_pl qtbase_pl.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)

set(runtime_dir ${PROJECT_BINARY_DIR}/bin)
file(COPY ${qt_dlls} ${qt_test_dlls} ${mingw_dlls} DESTINATION ${runtime_dir})
file(COPY ${qt_prefix}/plugins/platforms/qwindows.dll ${qt_prefix}/plugins/platforms/qoffscreen.dll
     DESTINATION ${runtime_dir}/platforms)
if(qtbase_pl)
    file(COPY ${qtbase_pl} DESTINATION ${runtime_dir}/translations)
endif()
# The DLLs as built carry their debugging symbols (libstdc++ alone some 20 MB): the copies go without them.
file(GLOB runtime_dlls ${runtime_dir}/*.dll ${runtime_dir}/platforms/*.dll)
execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded ${runtime_dlls} COMMAND_ERROR_IS_FATAL ANY)

# Qt looks for its plugins and translations beside the program, not in the folder it was built in.
file(WRITE ${runtime_dir}/qt.conf "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")

list(TRANSFORM qt_dlls REPLACE "^.*/" ${runtime_dir}/)
list(TRANSFORM mingw_dlls REPLACE "^.*/" ${runtime_dir}/)
install(FILES ${qt_dlls} ${mingw_dlls} ${runtime_dir}/qt.conf DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${runtime_dir}/platforms/qwindows.dll DESTINATION ${CMAKE_INSTALL_BINDIR}/platforms)
if(qtbase_pl)
    install(FILES ${runtime_dir}/translations/qtbase_pl.qm DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
endif()
