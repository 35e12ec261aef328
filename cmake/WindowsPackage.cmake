# The Windows installer (NSIS) and the portable .zip, built with `cpack` in the build folder after a build.
# The installer is our own NSIS script (cmake/windows/NSIS.template.in), in Polish throughout.
list(PREPEND CMAKE_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_NAME Transformatory)
set(CPACK_PACKAGE_VENDOR "Transformatory")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Obliczanie transformatorów dla konstruktorów wzmacniaczy lampowych")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Transformatory)
set(CPACK_PACKAGE_FILE_NAME transformatory-${PROJECT_VERSION}-windows-x86_64)
set(CPACK_STRIP_FILES ON)
# The year of the copyright notice on the installer's first page: the release's.
set(CPACK_TRANSFORMATORY_COPYRIGHT_YEAR ${release_year})

set(CPACK_NSIS_PACKAGE_NAME Transformatory)
set(CPACK_NSIS_DISPLAY_NAME Transformatory)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\transformatory.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/assets/windows/transformatory.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/assets/windows/transformatory.ico)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
# A 64-bit installer for a 64-bit program (Debian's NSIS has the amd64 stubs).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
include(CPack)
