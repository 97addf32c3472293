# Our own code builds with these warnings; third-party headers come in as SYSTEM. They
# are errors in development builds. The builds for players and for the distribution
# package (the play and package presets) turn that off, so that a newer compiler's new
# warning cannot stop them. On by default, so that a build directory made before the
# option existed keeps its errors.
option(KOBALWIG_WERROR "Treat warnings as errors (off in the play and package presets)" ON)

function(kobalwig_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
        -Wconversion -Wno-sign-conversion)
    if(KOBALWIG_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
