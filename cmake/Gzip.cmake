# Compresses files of the build folder as Debian's policy wants manual pages and changelogs: gzip -9n, the
# best compression and no name or time in the header, so that the same text always gives the same bytes.
# Each FILE gets FILE.gz beside it; the target builds them all.
function(add_gzipped_files target)
    set(compressed "")
    foreach(file IN LISTS ARGN)
        add_custom_command(OUTPUT ${file}.gz COMMAND gzip -9nkf ${file} DEPENDS ${file} VERBATIM)
        list(APPEND compressed ${file}.gz)
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${compressed})
endfunction()
