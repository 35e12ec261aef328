# The Debian package, built with `cpack -G DEB` in the build folder after a build.
set(CPACK_PACKAGE_NAME transformatory)
set(CPACK_PACKAGE_VENDOR "Transformatory")
set(CPACK_PACKAGE_CONTACT "Transformatory <transformatory@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Obliczanie transformatorów dla konstruktorów wzmacniaczy lampowych")
set(CPACK_PACKAGE_DESCRIPTION
    "Zestaw narzędzi dla hobbystów, którzy budują lampowe stopnie końcowe i zasilacze oraz sami nawijają\
 transformatory: transformator sieciowy i wyjściowy, nomogram, tabela drutu nawojowego, kod kolorowy oporników.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY transformatory)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries come from dpkg-shlibdeps; the font that the windows are drawn with is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, fonts-liberation, qt6-translations-l10n")
# "Kalkulator" starts the first of these that it finds; without one it says so and the program goes on.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | kcalc | mate-calc | galculator | qalculate-gtk | x11-apps")
include(CPack)
