# The Debian package, built with `cpack -G DEB` in the build folder after a build. Besides the program and
# its desktop files it carries the manual pages (assets/man) and, from assets/debian, the copyright file,
# the changelog and lintian's overrides. Its version is project(VERSION).
set(CPACK_PACKAGE_NAME transformatory)
set(CPACK_PACKAGE_VENDOR "Transformatory")
# No person or address answers for the program yet, so the field names the program alone; lintian's
# objection to that is overridden, with the reason, in assets/debian/lintian-overrides.
set(CPACK_PACKAGE_CONTACT "Transformatory")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Obliczanie transformatorów dla konstruktorów wzmacniaczy lampowych")
# One line of the description per line here: lintian wants them within 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Zestaw narzędzi dla hobbystów, którzy budują lampowe stopnie końcowe"
    "i zasilacze oraz sami nawijają transformatory: transformator sieciowy"
    "i wyjściowy, nomogram, tabela drutu nawojowego, kod kolorowy oporników.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY transformatory)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The shared libraries, Qt's among them, come from dpkg-shlibdeps; what the program needs beyond them:
set(package_dependencies
    fonts-liberation # the font that the windows are drawn with
    qt6-translations-l10n # Qt's own texts (context menus, standard buttons) in Polish
)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN package_dependencies ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# "Kalkulator" starts the first of these that it finds; without one it says so and the program goes on.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-calculator | kcalc | mate-calc | galculator | qalculate-gtk | x11-apps")
include(CPack)
