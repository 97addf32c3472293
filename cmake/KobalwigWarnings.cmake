# Our own code builds with these warnings; third-party headers come in as SYSTEM. The
# development presets make them errors. A build for players or a distribution does not,
# so that a newer compiler's new warning cannot stop it.
option(KOBALWIG_WERROR "Treat warnings as errors (the development presets)" OFF)

function(kobalwig_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
        -Wconversion -Wno-sign-conversion)
    if(KOBALWIG_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()
