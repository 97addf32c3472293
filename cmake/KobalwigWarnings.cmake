# Our own code builds with warnings as errors; third-party headers come in as SYSTEM.
function(kobalwig_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
        -Wconversion -Wno-sign-conversion -Werror)
endfunction()
