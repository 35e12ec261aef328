# The release that is being built: project(VERSION) says its version, the newest entry of the changelog
# (assets/debian/changelog, which the Debian package carries) its date. The AppStream file and the manual
# pages show both; the program and the package show the version.
set(release_changelog ${PROJECT_SOURCE_DIR}/assets/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${release_changelog})
file(STRINGS ${release_changelog} newest_heading LIMIT_COUNT 1)
file(STRINGS ${release_changelog} newest_trailer REGEX "^ -- " LIMIT_COUNT 1)

if(NOT newest_heading MATCHES "^transformatory \\(([^)]+)\\) ")
    message(FATAL_ERROR "${release_changelog} does not start with an entry: ${newest_heading}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "The newest entry of ${release_changelog} is version ${CMAKE_MATCH_1}, but "
                        "project(VERSION) says ${PROJECT_VERSION}: write the entry for ${PROJECT_VERSION}.")
endif()

# " -- Name <address>  Wed, 16 Dec 2026 22:29:24 +0000" gives 2026-12-16.
if(NOT newest_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${release_changelog}: the newest entry has no date: ${newest_trailer}")
endif()
set(release_day ${CMAKE_MATCH_1})
set(release_year ${CMAKE_MATCH_3})
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${CMAKE_MATCH_2} release_month)
math(EXPR release_month "${release_month} + 1")
foreach(part release_day release_month)
    string(LENGTH "${${part}}" length)
    if(length EQUAL 1)
        set(${part} 0${${part}})
    endif()
endforeach()
set(RELEASE_DATE ${release_year}-${release_month}-${release_day})
